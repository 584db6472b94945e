#pragma once
// INI files read and written with the rules of the Windows private-profile functions, which the
// program's settings files (connection, scales, form styles) were written for.

#include <QString>

namespace Ini {

// Windows private-profile reading: section and key found without regard to case, blanks around the
// value dropped, one pair of surrounding quotes dropped, at most tamanoBuffer-1 characters returned;
// missing file, section or key, or an empty value, gives porDefecto.
QString leer(const QString &ruta, const QString &seccion, const QString &clave,
             const QString &porDefecto = {}, int tamanoBuffer = 255);
// Windows private-profile writing: replaces the key's value in place (keeping every other line,
// comment and the file's encoding), or adds the key at the end of its section, or the section at the
// end of the file, creating the file when missing. False when the file cannot be written.
bool escribir(const QString &ruta, const QString &seccion, const QString &clave, const QString &valor);
// The folder of the program's INI files: the program's folder when writable, else the user's
// configuration folder; fijarCarpetaPrograma points it elsewhere (tests; empty goes back).
QString carpetaPrograma();
void fijarCarpetaPrograma(const QString &carpeta);
// The user's own configuration folder (created, readable by the user only, when missing): the files
// that belong to one user of the machine, such as those holding values under the user's cipher key.
// fijarCarpetaUsuario points it elsewhere (tests; empty goes back).
QString carpetaUsuario();
void fijarCarpetaUsuario(const QString &carpeta);

// The path a caller gives ("\" taken as a separator; a relative path under carpetaPrograma()), with
// the file name matched without regard to case when the exact name does not exist, as on Windows.
QString rutaLocal(const QString &ruta);

// Text in the machine's ANSI code page (Windows-1252), as the files of Windows programs hold it: a
// character the code page lacks is written as "?".
QByteArray aAnsi(const QString &texto);
QString desdeAnsi(const QByteArray &bytes);

} // namespace Ini
