// The schema migration of an account's balance detail: VE_CPTES_IMPAGOS gives each unpaid document
// the due date its save stored (`FechaEstFin`, the sale condition's days after its date; its date
// where it has none), and the local currency "1" to a document stored without a currency (the sales
// form writes one only where it offers the choice). VE_SALDOSCTA, the balance of each account for all
// its sellers, adds up the open balances the database keeps per document of the account, as the
// detail does: the running accumulator (MA_CUENTAS_SALDOS) is kept only where a point-of-sale server
// is configured, and is read directly where the balance must come from it.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const VistasSaldos = R"(
DROP VIEW VE_CPTES_IMPAGOS
GO
CREATE VIEW VE_CPTES_IMPAGOS AS
SELECT s.CUENTA AS Cuenta, c.IdVendedor AS IdVendedor, s.TC AS TC, s.SUCURSAL AS SUCURSAL, s.NUMERO AS NUMERO,
  s.LETRA AS LETRA, s.UNEGOCIO AS UNEGOCIO, s.SALDO AS SALDO, c.IMPORTE AS IMPORTE, c.IMPORTE - s.SALDO AS PAGO,
  c.FECHA AS FECHA, COALESCE(c.FechaEstFin, c.FECHA) AS VENCIMIENTO,
  CASE WHEN c.Moneda IS NULL OR LTRIM(RTRIM(c.Moneda)) = '' THEN '1' ELSE c.Moneda END AS MONEDA
FROM V_MV_CPTE_SALDOS s INNER JOIN V_MV_CPTE c ON c.TC = s.TC AND c.SUCURSAL = s.SUCURSAL AND c.NUMERO = s.NUMERO
  AND c.LETRA = s.LETRA
WHERE s.SALDO > 0
)";

// The balance of each account: on PostgreSQL the account's filter reaches the balances' index
// through the grouping; SQLite does not carry a filter into a grouped view, so there each account
// row sums its own documents.
const char *const SinSaldosCuentas = "DROP VIEW VE_SALDOSCTA";
const char *const SaldosCuentasAgrupados = R"(
CREATE VIEW VE_SALDOSCTA AS
SELECT CUENTA AS Cuenta, SUM(SALDO) AS Saldo FROM V_MV_CPTE_SALDOS GROUP BY CUENTA
)";
const char *const SaldosCuentasPorCuenta = R"(
CREATE VIEW VE_SALDOSCTA AS
SELECT c.CODIGO AS Cuenta, (SELECT SUM(s.SALDO) FROM V_MV_CPTE_SALDOS s WHERE s.CUENTA = c.CODIGO) AS Saldo
FROM MA_CUENTAS c
)";

} // namespace

QString Sql::detalleDeSaldos()
{
    return lotes({VistasSaldos});
}

QString Sql::saldosDeCuentas()
{
    return lotes({SinSaldosCuentas, SaldosCuentasAgrupados});
}

QStringList Sql::saldosDeCuentasSqlite()
{
    return {QString::fromUtf8(SinSaldosCuentas), QString::fromUtf8(SaldosCuentasPorCuenta).trimmed()};
}

} // namespace Esquema
