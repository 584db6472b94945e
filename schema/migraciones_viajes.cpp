// The statements that follow the header row of a saved sales document: the trips of transport
// delivery notes and their links, the counters of the automatic documents of an account, the drivers,
// and the state of an advance invoice.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// A link of a document to another (MV_APLICACION) names both keys also by point of sale, number and
// letter, and the account it belongs to. A trip (MV_VIAJES) records its date, vehicle, driver (code
// and name), seal, notes and the kilograms, packages and cubic metres it carries.
const char *const Viajes = R"(
ALTER TABLE MV_APLICACION ADD
  CUENTA varchar(15) NULL,
  SUCURSAL varchar(4) NULL,
  NUMERO varchar(8) NULL,
  LETRA varchar(1) NULL,
  SUCURSAL_ORIGEN varchar(4) NULL,
  NUMERO_ORIGEN varchar(8) NULL,
  LETRA_ORIGEN varchar(1) NULL
GO
ALTER TABLE MV_VIAJES ADD
  fecha datetime NULL,
  vehiculo varchar(50) NULL,
  chofer varchar(4) NULL,
  Nombre_chofer varchar(110) NULL,
  Precinto varchar(50) NULL,
  Observaciones varchar(200) NULL,
  Total_kilos money NULL,
  Total_bultos money NULL,
  Total_m3 money NULL
)";

// The automatic documents of an account: the date of the last one made (the instalment rows live in
// MA_CUENTAS_AUTOCPTESDET). The drivers, each with its vehicle.
const char *const CuentasYChoferes = R"(
CREATE TABLE MA_CUENTAS_AUTOCPTES (
  CUENTA varchar(15) NOT NULL,
  SucursalCuenta int NOT NULL DEFAULT 0,
  FECHAULTMOV datetime NULL,
  CONSTRAINT PK_MA_CUENTAS_AUTOCPTES PRIMARY KEY (CUENTA, SucursalCuenta))
GO
CREATE TABLE MA_CHOFERES (
  codigo varchar(4) NOT NULL,
  apellido varchar(50) NULL,
  Nombres varchar(50) NULL,
  VEHICULO varchar(50) NULL,
  CONSTRAINT PK_MA_CHOFERES PRIMARY KEY (codigo))
)";

// The advance state of an invoice holds 0 (none), 1 (an advance still to apply) or 2 (applied): a
// small number where it was a bit. The values stored are kept.
const char *const EstadoAnticipo = R"(
ALTER TABLE V_MV_CPTE ADD AnticipoAnterior tinyint NULL
GO
UPDATE V_MV_CPTE SET AnticipoAnterior = Anticipo
GO
ALTER TABLE V_MV_CPTE DROP COLUMN Anticipo
GO
ALTER TABLE V_MV_CPTE ADD Anticipo tinyint NULL DEFAULT 0
GO
UPDATE V_MV_CPTE SET Anticipo = AnticipoAnterior
GO
ALTER TABLE V_MV_CPTE DROP COLUMN AnticipoAnterior
)";

} // namespace

QString Sql::viajesYCuentasAutomaticas()
{
    return lotes({Viajes, CuentasYChoferes, EstadoAnticipo});
}

} // namespace Esquema
