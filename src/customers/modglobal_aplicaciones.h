#pragma once
// What a credit note that cancels a whole invoice gives back to the documents the invoice was made
// from: after the note is saved, the operator is asked whether it cancels the invoice; on Yes the
// applications of the invoice to its delivery notes, work orders, quotes and order notes go, those
// documents are reopened and their lines take back the credit note's quantities.
//
//   ModGlobal::LiberaAplicacionesNotaCredito(QStringLiteral("FC"), QStringLiteral("0001000000017A"),
//                                            total, QStringLiteral("0001000000003A"), QStringLiteral("NC"));

#include "platform/moneda.h"

#include <QString>

namespace ModGlobal {

// AP_TC and AP_IdComprobante: the invoice the note applies to; Total, IdComprobante and TC: the
// credit note's. Only a note whose amount equals the invoice's (either sign) asks anything. The
// question (title "Aviso", Yes and No) names every origin ("RM", "OT", "PR", "NP") of the invoice.
// On Yes, in one transaction: each application row goes, each origin's FINALIZADA becomes 0, and
// each origin line whose article is on the note takes back the note's quantity of it
// (CANTIDADAFACTURAR plus the note's Cantidad, at most Cantidadpreparada when that is above 0) with
// Recepcion 0. A failing statement rolls it all back and shows the database's message (title
// "Aviso", critical icon); the saved credit note stands. Reads before the question raise to the
// caller.
void LiberaAplicacionesNotaCredito(const QString &AP_TC, const QString &AP_IdComprobante, Moneda Total,
                                   const QString &IdComprobante, const QString &TC);

} // namespace ModGlobal
