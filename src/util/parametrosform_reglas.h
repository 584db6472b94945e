#pragma once
// The file format of the form parameter files, which needs no window: records of 281 bytes, one
// byte per character (Latin-1), a 25-byte key and a 254-byte value, both left-aligned and padded
// with blanks, and CR LF; and where a restored form may stand. util/parametrosform.h reads and sets
// the controls and calls these.

#include "util/posicion.h"

#include <optional>
#include <QByteArray>
#include <QString>

namespace ModGlobal {

inline constexpr int LargoClavePrm = 25;
inline constexpr int LargoValorPrm = 254;
inline constexpr int LargoRegistroPrm = LargoClavePrm + LargoValorPrm + 2;

// One record: key and value cut or padded to their widths, then CR LF.
QByteArray RegistroPrm(const QString &clave, const QString &valor);
// The value (untrimmed) of the first whole record whose key, trimmed, equals the key, trimmed,
// without regard to case; nullopt when none does. A trailing partial record does not count.
std::optional<QString> BuscaEnPrm(const QByteArray &contenido, const QString &clave);

// The form's position brought back on the screen: Left and Top below 0 or beyond the screen become
// 0; Width and Height beyond the screen become the screen's.
Controles::Posicion AjustaAPantallaPrm(Controles::Posicion p, const Controles::Pantalla &pantalla);

} // namespace ModGlobal
