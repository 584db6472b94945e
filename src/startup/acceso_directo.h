#pragma once
// A shortcut on the desktop that starts the program with a command line: on this platform a desktop
// entry file ("<name>.desktop") in the user's desktop folder.

#include <QString>

namespace AccesoDirecto {

// The user's desktop folder (tests point it elsewhere; empty goes back).
QString carpetaEscritorio();
void fijarCarpetaEscritorio(const QString &carpeta);

// The shortcut's file for a name: the desktop folder, the name and ".desktop".
QString archivo(const QString &nombre);

// The desktop entry text: the program started with the argument line as its one argument. Every
// character that the entry's format or its command field would read as syntax is escaped, so no
// value typed into the line can add a key or another command.
QString textoEntrada(const QString &nombre, const QString &programa, const QString &argumentos);

// Writes the shortcut (readable and executable by the user). Raises ErrorVB when it cannot be
// written. The caller checks first that the file does not exist.
void crear(const QString &nombre, const QString &programa, const QString &argumentos);

} // namespace AccesoDirecto
