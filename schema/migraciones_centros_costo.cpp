// The schema migration of the cost-centre split of accounting entry lines: an account's distribution
// table and its use of cost centres (MA_CUENTAS), the fixed split of an account (MA_CUENTASCCOSTO, with
// the marks that it varies by business unit and whether it asks for confirmation), its split per
// business unit (MA_CUENTASCCOSTO_UNEG), the distribution tables (MA_CUENTAS_CCDIST: one row per table
// and cost centre), the heading mark of a cost centre (TA_CCOSTO) and the columns of one cost-centre
// row of an entry line (MV_ASIENTOSCCOSTO).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const CuentasCentrosDeCosto = R"(
ALTER TABLE MA_CUENTAS ADD
  CC_DIST varchar(4) NULL,
  USACCOSTOS bit NULL
GO
DROP VIEW SS_MA_CUENTAS
GO
CREATE VIEW SS_MA_CUENTAS AS SELECT * FROM MA_CUENTAS
GO
ALTER TABLE TA_CCOSTO ADD Titulo bit NULL
)";

const char *const RepartosCentrosDeCosto = R"(
CREATE TABLE MA_CUENTASCCOSTO (
  ID int IDENTITY(1,1) NOT NULL,
  CODIGO varchar(15) NOT NULL,
  CCOSTO varchar(4) NULL,
  PORCENTAJE money NULL,
  VARIABLEPORUD bit NULL,
  Pideconfirmacion bit NULL,
  CONSTRAINT PK_MA_CUENTASCCOSTO PRIMARY KEY (ID))
GO
CREATE INDEX IX_MA_CUENTASCCOSTO_CODIGO ON MA_CUENTASCCOSTO (CODIGO)
GO
CREATE TABLE MA_CUENTASCCOSTO_UNEG (
  ID int IDENTITY(1,1) NOT NULL,
  CODIGO varchar(15) NOT NULL,
  UNEGOCIO varchar(4) NOT NULL,
  CCOSTO varchar(4) NULL,
  PORCENTAJE money NULL,
  CONSTRAINT PK_MA_CUENTASCCOSTO_UNEG PRIMARY KEY (ID))
GO
CREATE INDEX IX_MA_CUENTASCCOSTO_UNEG_CODIGO ON MA_CUENTASCCOSTO_UNEG (CODIGO, UNEGOCIO)
GO
CREATE TABLE MA_CUENTAS_CCDIST (
  ID int IDENTITY(1,1) NOT NULL,
  CODIGO varchar(4) NOT NULL,
  NOMBRE varchar(50) NULL,
  CONCEPTO varchar(100) NULL,
  CCOSTO varchar(4) NULL,
  PORCENTAJE money NULL,
  PIDECONFIRMACION bit NULL,
  CONSTRAINT PK_MA_CUENTAS_CCDIST PRIMARY KEY (ID))
GO
CREATE INDEX IX_MA_CUENTAS_CCDIST_CODIGO ON MA_CUENTAS_CCDIST (CODIGO)
)";

const char *const FilasCentrosDeCosto = R"(
ALTER TABLE MV_ASIENTOSCCOSTO ADD
  [DEBE-HABER] varchar(1) NULL,
  Moneda varchar(4) NULL,
  Fecha datetime NULL,
  CUENTA varchar(15) NULL,
  SECUENCIA int NULL,
  CCosto varchar(4) NULL,
  Porcentaje money NULL,
  Importe money NULL
)";

} // namespace

QString Sql::centrosDeCosto()
{
    return lotes({CuentasCentrosDeCosto, RepartosCentrosDeCosto, FilasCentrosDeCosto});
}

} // namespace Esquema
