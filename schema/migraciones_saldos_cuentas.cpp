// The running balance of the customer accounts kept beside a central point-of-sale server, and the
// review mark of the stock rows of delivery notes taken for transport.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// One row per account and seller: the account's total row has an empty seller. A save adds its
// document's amount with one insert-or-add statement on the unique key, so that two workstations
// saving for one account at once both count. A delivery note's stock rows carry REVISADO = 1 once
// a transport delivery note has taken it; it is pending for transport while they carry 0.
const char *const SaldosYRevisado = R"(
CREATE TABLE MA_CUENTAS_SALDOS (
  ID int IDENTITY(1,1) NOT NULL,
  cuenta varchar(15) NOT NULL,
  SALDO money NOT NULL DEFAULT 0,
  idvendedor varchar(4) NOT NULL DEFAULT '',
  CONSTRAINT PK_MA_CUENTAS_SALDOS PRIMARY KEY (ID))
GO
CREATE UNIQUE INDEX UX_MA_CUENTAS_SALDOS ON MA_CUENTAS_SALDOS (cuenta, idvendedor)
GO
ALTER TABLE V_MV_STOCK ADD REVISADO bit NOT NULL DEFAULT 0
)";

} // namespace

QString Sql::saldosDeCuentasYStockRevisado()
{
    return QString::fromUtf8(SaldosYRevisado).trimmed();
}

} // namespace Esquema
