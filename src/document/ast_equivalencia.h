#pragma once
// Module ast: the type under which a document's accounting entry is filed in the accounting system.
//
//   const QString tipo = ast::ObtieneEquivalenciaContable(QStringLiteral("FC")); // setting EQU_FC
//   if (tipo.isEmpty()) ... the equivalence is not configured

#include <QString>

namespace ast {

// The setting "EQU_" + the type (group "DATOS"), trimmed, for the types that have one ("FC", "NC",
// "ND", "CB" and "CBCT", any case); the type itself, trimmed, for the others. Empty: not configured.
QString ObtieneEquivalenciaContable(const QString &TC);

} // namespace ast
