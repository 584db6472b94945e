#pragma once
// The repair of a rich-text task description before it is printed: the escapes of the lower-case
// á, é, í and ó that lost the apostrophe after their backslash become the letters, and ú itself
// becomes a plain u.
//
//   QString t = QStringLiteral("Tel\\e9fono");
//   ModGlobal::CorrigeAcentosRTF(t);   // t is "Teléfono"; "men\\'fa" would stay as it is

#include <QString>

namespace ModGlobal {

// Replaces, in this order and each without regard to case, every "\e1" by "á", "\e9" by "é", "\ed"
// by "í", "\f3" by "ó" and "ú" by "u"; stores the result in `texto` and returns it.
QString CorrigeAcentosRTF(QString &texto);

} // namespace ModGlobal
