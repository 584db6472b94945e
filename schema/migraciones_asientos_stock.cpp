// The schema migration of the stock accounting entry: the columns of an entry line, the register
// types (sub-journals) of the accounting document types, the cost-centre lines whose numbers count
// as taken, the accounting account of stock motives and of articles, and the index the entry
// numbering reads.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// One entry line: sequence, dates, description, fiscal period, register type, who and when it was
// recorded, currency, the entry's head (total, account, motive), business unit, cash desk and the
// document it comes from. The view over the table is made again so that it shows the new columns.
const char *const LineasDeAsiento = R"(
ALTER TABLE MV_ASIENTOS ADD
  Secuencia int NULL,
  Fecha datetime NULL,
  FechaSubDiario datetime NULL,
  Detalle varchar(255) NULL,
  PERIODO int NULL,
  Tipo_Reg varchar(4) NULL,
  FechaHora_Grabacion datetime NULL,
  USUARIO_LOGEADO varchar(50) NULL,
  Moneda varchar(4) NULL,
  Cotizacion float NULL,
  CABImporte money NULL,
  CABCuenta varchar(15) NULL,
  CABNombre varchar(50) NULL,
  Unegocio varchar(4) NULL,
  IdCajas varchar(4) NULL,
  TC_ORIGEN varchar(4) NULL,
  CPTE_ORIGEN varchar(13) NULL
GO
DROP VIEW SS_MV_ASIENTOS
GO
CREATE VIEW SS_MV_ASIENTOS AS SELECT * FROM MV_ASIENTOS
GO
CREATE INDEX IX_MV_ASIENTOS_NUMERO ON MV_ASIENTOS (Mes_Operativo, PERIODO, Tipo_Reg, [Numero Asiento])
)";

const char *const Subdiarios = R"(
CREATE TABLE MA_SUBDIARIOS (
  CODIGO varchar(4) NOT NULL,
  DESCRIPCION varchar(50) NULL,
  CONSTRAINT PK_MA_SUBDIARIOS PRIMARY KEY (CODIGO))
GO
CREATE TABLE MA_SUBDIARIOSCOMPROBANTES (
  TC varchar(4) NOT NULL,
  Subdiario varchar(4) NULL,
  CONSTRAINT PK_MA_SUBDIARIOSCOMPROBANTES PRIMARY KEY (TC))
)";

const char *const LineasCentrosDeCosto = R"(
CREATE TABLE MV_ASIENTOSCCOSTO (
  ID int IDENTITY(1,1) NOT NULL,
  MES_OPERATIVO smallint NULL,
  PERIODO int NULL,
  TIPO_REG varchar(4) NULL,
  [NUMERO ASIENTO] int NULL,
  CONSTRAINT PK_MV_ASIENTOSCCOSTO PRIMARY KEY (ID))
GO
CREATE INDEX IX_MV_ASIENTOSCCOSTO_NUMERO ON MV_ASIENTOSCCOSTO (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO])
)";

const char *const Cuentas = R"(
ALTER TABLE V_TA_MotivoStock ADD CUENTACONTABLE varchar(15) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD cuentacontableC varchar(15) NULL
)";

} // namespace

QString Sql::asientosDeStock()
{
    return lotes({LineasDeAsiento, Subdiarios, LineasCentrosDeCosto, Cuentas});
}

} // namespace Esquema
