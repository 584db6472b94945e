#pragma once
// Starting programs and opening documents, testing, copying and locating files, and loading a file
// into a database field.
//
// Nothing here goes through a command shell: programs start from their own argument list and files
// and addresses are handed to the desktop's opener (ToziJix2::AbrirConShell), so a file name can
// never become a command.

#include <QList>
#include <QString>

namespace ADODB {
class Field;
}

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

// True when the file can be opened for reading (every double quote of the path removed first); a
// folder or a missing file gives false.
bool ExisteArchivo(const QString &ruta);
// The same test on the path as given (double quotes not removed).
bool PuedeAbrirArchivo(const QString &ruta);

// The sizes of the blocks CopiaArchivo copies: the first block holds length modulo 32768 bytes,
// the rest go in blocks of 16384. No copy of a file of 512 MiB or more (the block count is 16-bit).
inline constexpr qint64 BloqueCopia = 16384;
inline constexpr qint64 LimiteCopia = qint64(32768) * 16384;
// Copies a file byte for byte. False when the source is not found (the destination is then not
// touched), when it is too large, or on any failure (the part written stays).
bool CopiaArchivo(const QString &origen, const QString &destino);
// The blocks CopiaArchivo writes for a source of that length, in order.
QList<qint64> BloquesDeCopia(qint64 largo);

// A file or folder name made a full path. Under 3 characters: "". A name without "." (or with "."
// only as its first character) is a folder: under the program's folder unless it is absolute (a
// network path "\\...", a drive "X:...", or "/..."), with a trailing separator. Any other name is a
// file: absolute ones unchanged, others under the program's folder.
QString RutaCompleta(const QString &nombre);
// The program's folder used by RutaCompleta (the executable's folder unless pointed elsewhere; an
// empty folder goes back).
QString CarpetaPrograma();
void FijarCarpetaPrograma(const QString &carpeta);

// The file's bytes become the field's value; a missing or empty file gives the field an empty
// value. Errors are ignored.
void ArchivoACampo(ADODB::Field &campo, const QString &ruta);
// Appends the file's bytes to the field's current value, read in blocks of 1024 (the first holding
// length modulo 1024 bytes). Errors are ignored.
void ArchivoACampoPorPartes(ADODB::Field &campo, const QString &ruta);
inline constexpr qint64 BloqueCampo = 1024;

} // namespace ModGlobal
