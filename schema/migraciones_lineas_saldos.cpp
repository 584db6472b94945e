// The printable lines of each document type and letter, and the view of the open balances of
// documents by account.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// One or more rows per document type `TC` (trimmed) and letter: the row with the lowest `ID`
// decides how many lines the document's printed form holds (`CantLineas`; 0 or null: no limit).
const char *const TablaImpresion = R"(
CREATE TABLE TA_CONFIG_IMP_CPTE (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  LETRA varchar(1) NULL,
  CantLineas int NULL,
  CONSTRAINT PK_TA_CONFIG_IMP_CPTE PRIMARY KEY (ID))
GO
CREATE INDEX IX_TA_CONFIG_IMP_CPTE_TC ON TA_CONFIG_IMP_CPTE (TC, LETRA, ID)
)";

// The open balance of each document of an account (the document key split into point of sale,
// number and letter, the business unit, and the balance). The view is what the program reads; its
// body here takes the balances kept in V_MV_CPTE_SALDOS, and the receipts may define it over the
// documents and their applications instead.
const char *const Saldos = R"(
CREATE TABLE V_MV_CPTE_SALDOS (
  ID int IDENTITY(1,1) NOT NULL,
  CUENTA varchar(15) NOT NULL,
  TC varchar(4) NOT NULL,
  SUCURSAL varchar(4) NOT NULL,
  NUMERO varchar(8) NOT NULL,
  LETRA varchar(1) NOT NULL,
  UNEGOCIO varchar(4) NULL,
  SALDO money NULL,
  CONSTRAINT PK_V_MV_CPTE_SALDOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_CPTE_SALDOS_CPTE ON V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA)
GO
CREATE VIEW VE_CPTES_SALDOS_TODOS_UNEG AS
SELECT CUENTA AS Cuenta, TC, SUCURSAL, NUMERO, LETRA, UNEGOCIO, SALDO AS saldo FROM V_MV_CPTE_SALDOS
)";

} // namespace

QString Sql::lineasYSaldosDeComprobantes()
{
    return lotes({TablaImpresion, Saldos});
}

} // namespace Esquema
