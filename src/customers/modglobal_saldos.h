#pragma once
// The balance of a customer account, for all sellers or for one, and the special accounts that an
// imputation lookup leaves out.
//
//   QString cuenta = QStringLiteral("C001");
//   const Moneda saldo = ModGlobal::ObtieneSaldoCuenta(cuenta, QString());   // all sellers
//   const QStringList especiales = ModGlobal::CodigosCuentasEspeciales();   // {"6.1.02", "2.1.05"}

#include "platform/moneda.h"

#include <QString>
#include <QStringList>

namespace ModGlobal {

// The account's balance (positive: the customer owes). The final-consumer account (the setting
// "CuentaConsunmidorFinal", trimmed, any case) is 0 without a read. With the point-of-sale server
// configured (gUsaServidorTPV) and connected, it is read there; configured and closed, from the
// local accumulator MA_CUENTAS_SALDOS (the row of no seller for all sellers); without a server,
// from the main database. A seller gives the unpaid documents of that seller (VE_CPTES_IMPAGOS)
// less the credits pending (VE_CPTES_CREDITOS_PENDIENTES); none, the account's balance
// (Ve_SaldosCta). Missing rows and null sums count 0. Errors reach the caller.
Moneda ObtieneSaldoCuenta(const QString &Cuenta, const QString &Vendedor);

// The codes of the special accounts, trimmed and without blanks, in the reverse of their reading
// order: the settings "CuentaDesCuentosOtorgados", "CuentaDesCuentosRecibidos",
// "CuentaPercepcionIVA", "CuentaPercepcionIB", "CuentaImpuestoInterno", then the sixteen account
// columns of the tax-account row (CFI_IVARI ... DFI_IVACF). A code found twice is listed twice.
// Errors reach the caller.
QStringList CodigosCuentasEspeciales();

} // namespace ModGlobal
