#pragma once
// The password of the ADMIN user of a new company database: the KD_DEMO_CLAVE setting of the
// environment when it is set, else asked to the operator in a masked input box until a non-blank
// one is given. A ";" is refused with a message (the password travels in the program's connection
// keys, which end at that character): typed, the box is shown again; from the environment, the
// result is empty. Empty as well when the operator cancels.
//
//   const QString clave = ModGlobal::ClaveNuevoAdministrador(
//       QStringLiteral("Se creará la empresa de demostración.\r\nIngrese la clave del usuario ADMIN:"),
//       QStringLiteral("Empresa de demostración"));

#include <QString>

namespace ModGlobal {

QString ClaveNuevoAdministrador(const QString &mensaje, const QString &titulo);

} // namespace ModGlobal
