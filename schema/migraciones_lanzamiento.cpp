// The schema migration of the sales form's launch modes and named documents: the lines of the
// automatic documents of an account, the warehouse preparations of orders and the preparation,
// lot and serial of each prepared line.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// One line of the automatic document of an account and branch: a one-off line (Cuotas 0 or empty)
// or an instalment plan whose next instalment is nroultimacuota.
const char *const LineasAutomaticas = R"(
CREATE TABLE MA_CUENTAS_AUTOCPTESDET (
  ID int IDENTITY(1,1) NOT NULL,
  CUENTA varchar(15) NOT NULL,
  SucursalCuenta int NOT NULL DEFAULT 0,
  Cuotas int NULL,
  nroultimacuota int NULL,
  Detalle varchar(255) NULL,
  Importe money NULL,
  CONSTRAINT PK_MA_CUENTAS_AUTOCPTESDET PRIMARY KEY (ID))
GO
CREATE INDEX IX_MA_CUENTAS_AUTOCPTESDET_CUENTA ON MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta)
)";

// A warehouse preparation (finished once fecha_finalizacion is set) and its prepared lines.
const char *const Preparaciones = R"(
CREATE TABLE MV_PREPARACION (
  idpreparacion int NOT NULL,
  fecha_finalizacion datetime NULL,
  CONSTRAINT PK_MV_PREPARACION PRIMARY KEY (idpreparacion))
GO
ALTER TABLE MV_PREPARACION_DETALLES ADD
  idpreparacion int NULL,
  nroserie varchar(50) NULL,
  nrolote varchar(50) NULL
)";

} // namespace

QString Sql::lanzamientoDeVentas()
{
    return lotes({LineasAutomaticas, Preparaciones});
}

} // namespace Esquema
