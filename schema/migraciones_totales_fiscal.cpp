// What the fiscal print's totals read and write: the third and fourth VAT rates of a document header
// (the rounding adjustment writes every rate), and the balance of each account for all its sellers
// that the balance line of a fiscal invoice shows.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// VE_SALDOSCTA: one row per account with its balance for all sellers, the accumulator's row without
// a seller.
const char *const TotalesFiscal = R"(
ALTER TABLE V_MV_CPTE ADD
  AlicIVA3 float NULL,
  AlicIVA4 float NULL
GO
CREATE VIEW VE_SALDOSCTA AS
SELECT cuenta AS Cuenta, SALDO AS Saldo FROM MA_CUENTAS_SALDOS WHERE idvendedor = ''
)";

} // namespace

QString Sql::totalesFiscales()
{
    return QString::fromUtf8(TotalesFiscal).trimmed();
}

} // namespace Esquema
