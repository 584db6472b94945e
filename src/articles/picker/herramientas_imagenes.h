#pragma once
// The article picker's picture tools and side commands without their window: the password of the
// bulk picture assignment, the picture folder and its files, the statements that choose the articles
// and record a stored picture, and the suite's programs of the detail pane.
//
//   const QString guardada = ConsArticulos::ClaveAsignacionGuardada();   // "" while none is set
//   if (ConsArticulos::ClaveAsignacionCorrecta(guardada, entrada)) ...
//   const QString carpeta = ConsArticulos::CarpetaImagenesHerramientas(); // "Imagenes\ImagenesWeb\"
//   ConsArticulos::ArchivoDeCarpeta(carpeta, QStringLiteral("A100.bmp")); //
//   "/opt/kd/Imagenes/ImagenesWeb/A100.bmp"
//   ConsArticulos::RegistraImagenArticulo(rs.Fields("IdArticulo").Value(), destino);
//   const ConsArticulos::Lanzamiento l = ConsArticulos::LanzamientoFichaStock(QStringLiteral("A100"));
//
// The password (setting ClaveAsignacionImagenes) is kept as a salted hash of its trimmed text in
// capitals, so the check keeps ignoring letter case; a value written in the clear by the installation
// is hashed and written back the first time it is read. The picture folder (setting RutaImagenes) is
// taken under the program folder, or as it stands when it is absolute.

#include "platform/valor.h"

#include <chrono>
#include <QString>

namespace ConsArticulos {

// ---- The bulk assignment's password ---------------------------------------------------------------
QString HashClaveAsignacion(const QString &clave);
// The stored password, trimmed: its hash (a clear value found is hashed and written back first).
// Empty: no password is set.
QString ClaveAsignacionGuardada();
// True when the entry (trimmed, any letter case) matches the stored hash; false for no stored hash.
bool ClaveAsignacionCorrecta(const QString &guardada, const QString &entrada);

// ---- The picture folder ---------------------------------------------------------------------------
// The setting RutaImagenes, trimmed; when empty, "Imagenes\ImagenesWeb\" is written and read again.
QString CarpetaImagenesHerramientas();
// The whole path of a file of the folder: the folder made absolute under the program folder (an
// absolute one as it stands), a separator, the file name. Empty when the file name's base part (what
// precedes its last ".") cannot name a file of the picture store, or the folder names none.
QString ArchivoDeCarpeta(const QString &carpeta, const QString &archivo);

// ---- The articles and their picture columns -------------------------------------------------------
// The active articles, for the bulk assignment and for the download (those with a bar code).
inline constexpr const char *ConsultaAsignacion =
    "SELECT * FROM V_MA_ARTICULOS WHERE SUSPENDIDO=0 AND SUSPENDIDOV=0 ORDER BY IDARTICULO";
inline constexpr const char *ConsultaDescarga =
    "SELECT * FROM V_MA_ARTICULOS WHERE CODIGOBARRA<>'' AND SUSPENDIDO=0 AND SUSPENDIDOV=0";
// The article's stored picture recorded in one statement: RutaImagen the path, Imagen null and
// desdetrigger 1, for the row of that IdArticulo (its value as read). Raises what the statement raises.
void RegistraImagenArticulo(const Valor &idArticulo, const QString &rutaImagen);

// ---- What the installation gives ------------------------------------------------------------------
struct InstalacionHerramientas {
    QString programaFichaStock;       // file name of the suite's stock card (the sales form's "F.Stock")
    QString programaMaestroArticulos; // file name of the suite's article master; empty: none
    std::chrono::seconds limiteDescarga{20}; // the time one picture's download may take
};
// Set by the program at start (hook "ConsArticulos::instalacionHerramientas"); until then the
// defaults above, with no programs.
void fijarInstalacionHerramientas(const InstalacionHerramientas &instalacion);
InstalacionHerramientas instalacionHerramientas();

// ---- Stock card and article master ----------------------------------------------------------------
// What ModGlobal::MenuExes receives: "SHELL:" + the program's file name, and the additional parameter.
struct Lanzamiento {
    QString programa;
    QString parametro;
};
// "@IDARTICULO=" + the code, for the stock-card program.
Lanzamiento LanzamientoFichaStock(const QString &codigo);
// "@IdArticulo=" + the code, for the article-master program.
Lanzamiento LanzamientoMaestroArticulos(const QString &codigo);

} // namespace ConsArticulos
