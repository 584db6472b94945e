#pragma once
// Starting programs and opening documents, and (util/archivos_base.h) testing, copying and locating
// files and loading a file into a database field.
//
// Nothing here goes through a command shell: programs start from their own argument list and files
// and addresses are handed to the desktop's opener (ToziJix2::AbrirConShell), so a file name can
// never become a command.

#include "util/archivos_base.h"

#include <QString>

namespace ast {

// Starts a program from a command line (program and arguments; double quotes group an argument with
// blanks) and, unless sinEsperar, waits until it ends while window events keep running (the calling
// form stays usable and may be re-entered). False when it could not be started, with mensaje set to
// the text of the failure ("Archivo no encontrado", "Acceso denegado", "Error desconocido").
bool EjecutaYEspera(const QString &lineaComando, QString &mensaje, bool sinEsperar = false);
// The text of a start failure by the shell's error code (2 "Archivo no encontrado", 3 "Carpeta no
// existe", 5 "Acceso denegado", ... 32 "DLL no encontrada"; any other "Error desconocido").
QString MensajeErrorEjecucion(int codigo);
// Opens a file with the desktop; conFoco asks for the window to take the focus.
void AbrirConStart(const QString &ruta, bool conFoco);
// Opens a file or address with the desktop, minimised when minimizar, else in a normal window (the
// viewer opens attached files this way, so they must be seen).
void AbrirArchivoShell(const QString &rutaOUrl, bool minimizar);

// Show commands the desktop opener receives.
inline constexpr int VentanaNormal = 1;
inline constexpr int VentanaMinimizada = 6;
inline constexpr int VentanaMinimizadaConFoco = 2;

} // namespace ast

namespace ModGlobal {

// The path as the desktop opener must receive it: one pair of surrounding double quotes removed
// (the classic callers quote paths with blanks for the shell), blanks around it trimmed.
QString RutaSinComillas(const QString &ruta);

// Opens a file or address with the desktop, minimised when minimizar, else in a normal window.
void AbrirArchivo(const QString &rutaOUrl, bool minimizar = false);
// Opens an address with the desktop. A blank one shows "URL vacía"; a failure shows "No se pudo
// abrir la URL: " + the address + CR LF + "Código: " + the code (2 for a local file that is not
// there, 31 for anything the desktop has no program for).
void AbrirURL(const QString &url);

} // namespace ModGlobal
