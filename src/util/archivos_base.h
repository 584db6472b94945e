#pragma once
// Testing, copying and locating files, and loading a file into a database field: the file helpers
// that need no desktop (util/archivos.h adds starting programs and opening documents).

#include <QList>
#include <QString>

class QFileInfo;

namespace ast {

// A file never handed to the desktop: a program, a script or a command file (by its name, its
// executable mark or its content).
bool EsEjecutable(const QFileInfo &archivo);

} // namespace ast

namespace ADODB {
class Field;
}

namespace ModGlobal {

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
