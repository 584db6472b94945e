#pragma once
// Reading a folder the way the file list of the viewer shows it (clsListFile): one entry per
// sub-folder (".." included, "." left out) and file, sub-folders first, each group by name without
// regard to case; for each entry its icon key, type, size, write time and attribute marks. The type
// name and the icons of a file are asked of a FuenteArchivos once per icon key: every file of one
// extension shares the key "z" + extension, while icon, program, shortcut and cursor files
// (ico, exe, lnk, cur) get a key of their own each and a fixed type.
//
//   Visor::FuenteMime fuente;                     // types from the MIME database, no icons
//   for (const auto &e : Visor::LeerCarpeta("/srv/rec/000100000001X", "*.*", fuente))
//       qDebug() << e.name << Visor::TextoTamano(e) << e.type << Visor::TextoFecha(e.written);
//
// Also here: what the list may open of an attached file (never a program or a script), and whether
// a path lies inside a folder.

#include "util/archivos_base.h"

#include <cstdint>
#include <QDateTime>
#include <QString>
#include <vector>

class QFileInfo;

namespace Visor {

inline const QString TipoCarpeta = QStringLiteral("Carpeta de Archivos");
inline const QString ClaveCarpeta = QStringLiteral("carpeta");

// Attribute bits of an entry, as the file system marks them.
inline constexpr std::uint32_t AtributoSoloLectura = 0x1;
inline constexpr std::uint32_t AtributoOculto = 0x2;
inline constexpr std::uint32_t AtributoCarpeta = 0x10;

struct EntradaCarpeta {
    QString key;  // icon key
    QString name; // as the file system gives it
    QString type;
    std::uint32_t attributes = 0;
    qint64 size = 0;
    QDateTime written; // UTC
    bool esCarpeta() const { return type == TipoCarpeta; }
};

// What a folder read asks of the desktop: a file's type name, and its icons put under a key of the
// image lists.
class FuenteArchivos {
public:
    virtual ~FuenteArchivos() = default;
    virtual QString TipoDe(const QFileInfo &archivo) = 0;
    // The file's small and large icons under the key; a null archivo: the icons of a folder.
    virtual void AgregarIconos(const QString &key, const QFileInfo *archivo) = 0;
    // Empties the image lists.
    virtual void LimpiarIconos() = 0;
};

// Types from the MIME database (by name and content); no icons.
class FuenteMime : public FuenteArchivos {
public:
    QString TipoDe(const QFileInfo &archivo) override;
    void AgregarIconos(const QString &, const QFileInfo *) override {}
    void LimpiarIconos() override {}
};

// The folder with the platform's separator at its end; one that ends in "\" or "/" already is kept.
QString ConSeparador(const QString &carpeta);

// The entries of the folder that match the pattern ("*.*" is every entry), sorted; none when the
// folder is missing or cannot be read. A folder path ending in ".." step reads that path.
std::vector<EntradaCarpeta> LeerCarpeta(const QString &carpeta, const QString &patron,
                                        FuenteArchivos &fuente);

// The parent folder of a path whose last step is ".." (ending in "..\", "../", "\.." or "/..") with
// its separator; "" for any other path. "C:\Datos\REC\.." gives "C:\Datos\".
QString DirectorioAnterior(const QString &url);

// "Tamaño": files, the size in whole kilobytes plus one and " KB"; folders, "".
QString TextoTamano(const EntradaCarpeta &e);
// "Fecha": day.month.year hour:minute:second of the UTC time, the hour without a leading zero.
QString TextoFecha(const QDateTime &escrito);
// "Atributo": "R" read-only, "H" hidden, in the order of the file system's letters.
QString LetrasAtributo(std::uint32_t atributos);

// A file the list never hands to the desktop (util/archivos_base.h).
using ast::EsEjecutable;
// Whether the path, links resolved, is the folder itself or lies under it; false when either is
// missing.
bool DentroDeCarpeta(const QString &ruta, const QString &carpeta);
// Whether a document identifier can name a folder under the upload folder: not empty, and with no
// separator and no ".." step.
bool IdentificadorDeCarpeta(const QString &id);

} // namespace Visor
