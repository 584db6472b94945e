#pragma once
// The sending folder of one document export: E-MAILS/ENVIOS/<date, "-" for "/">/<time, "." for ":">
// under the messaging's temporary folder (eMailAux::CarpetaTemporal). Every level is a plain folder
// readable only by the user; each export gets a folder of its own, a second one within the same
// second "<time>-2", then "-3" and so on, so no export writes over another's files.
//
//   const QString carpeta = Mensajeria::CarpetaEnvio();          // ".../E-MAILS/ENVIOS/05-03-2025/14.25.07"
//   if (carpeta.isEmpty()) ...                                   // a level could not be made
//   if (!Mensajeria::NombraArchivoDeCarpeta(cuenta)) ...         // "/", "\", ".." or a control character

#include <QString>

namespace Mensajeria {

QString CarpetaEnvio();

// Whether the text can be part of a file name inside a sending folder: no separator, no "..", no
// control character.
bool NombraArchivoDeCarpeta(const QString &texto);

} // namespace Mensajeria
