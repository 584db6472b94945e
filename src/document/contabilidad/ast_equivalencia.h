#pragma once
// Module ast: the type under which a document's accounting entry is filed in the accounting system.
//
//   const QString tipo = ast::ObtieneEquivalenciaContable(QStringLiteral("FC")); // setting EQU_FC
//   if (tipo.isEmpty()) ... the equivalence is not configured
//   ast::ObtieneEquivalenciaContable(QStringLiteral(" lncc "));   // setting EQU_NCC, trimmed
//   ast::ObtieneEquivalenciaContable(QStringLiteral("CBFP"));     // "CBFP": its own equivalent

#include <QString>

namespace ast {

// The setting (group "DATOS"), trimmed, of the types that have one, compared trimmed and in any case:
// "FCC" EQU_FCC, "FPC" EQU_FPC, "FP" EQU_FP, "NCC" and "LNCC" EQU_NCC, "NDC" and "LNDC" EQU_NDC,
// "PG" EQU_PG, "FC" EQU_FC, "NC" EQU_NC, "ND" EQU_ND, "CB" EQU_CB, "CBCT" EQU_CBCT, "TK" EQU_TK,
// "TKFC" EQU_TKFC; a missing setting gives an empty text (not configured). Any other type ("CBFP",
// "NCFP", "GF" ...) is its own equivalent, trimmed. No trap: an error reaches the caller.
QString ObtieneEquivalenciaContable(const QString &TC);

} // namespace ast
