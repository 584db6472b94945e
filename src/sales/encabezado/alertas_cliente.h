#pragma once
// Tooltip: the alerts of a customer account, shown when the account field of a document is
// accepted.
//
//   Tooltip::MuestraAlertasCliente(QStringLiteral("C005"));   // "Aviso": one line per active alert

#include <QString>

namespace Tooltip {

// The active alerts of the account (MV_ALERTA, ACTIVO 1), in the order stored, in one information
// box titled "Aviso" under "El cliente tiene alertas : ", each on a line of its own (an alert
// without text an empty line); no box when the account has no active alert. Failures reach the caller (the
// data layer shows its own first).
void MuestraAlertasCliente(const QString &Cuenta);

} // namespace Tooltip
