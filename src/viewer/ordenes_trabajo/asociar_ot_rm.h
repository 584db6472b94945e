#pragma once
// A work order ("OT") linked to the delivery note ("RM") that carries its goods: one application row
// (the delivery note applied to the work order, with the work order's account, each document's point
// of sale, number and letter, no amount and the business unit in force) and the delivery note's origin
// set to the work order when it names none. Both statements are one transaction.
//
//   const QString estado = Visor::AsociarOTRM(txtOT->text(), txtRM->text());
//   if (!estado.isEmpty()) lblEstado->setText(estado);

#include <QString>

namespace Visor {

inline constexpr const char *MensajeLinkFinalizado = "Finalizado";

// "Asociar": the identifiers trimmed; a missing or malformed one, a work order or delivery note that
// does not exist, or a link that exists already is told to the operator and nothing is written (the
// result is empty). Otherwise the link is written: "Finalizado", or the database's description when
// it failed (nothing stays written).
QString AsociarOTRM(const QString &ot, const QString &rm);

} // namespace Visor
