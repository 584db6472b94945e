#pragma once
// The picture store without pictures: where an article's picture and its reduced copies live, the
// size each copy gets, the plan of a save or a removal (which files, which folders, in which order),
// the removal itself, and the check that a file's bytes hold a whole picture. Decoding, scaling and
// writing pictures are in articles_ui (pictures/miniaturas_ui.h).
//
//   ModGlobal::FijarCarpetaPrograma(QStringLiteral("/opt/kd"));
//   Rt_ImgThumbs::ResuelveRuta(QStringLiteral("Imagenes\\ImagenesWeb\\"));  //
//   "/opt/kd/Imagenes/ImagenesWeb/" Rt_ImgThumbs::MedidaMiniatura(QSize(1000, 900), QSize(20, 24)); // 20 x
//   18 auto plan = Rt_ImgThumbs::PlanGuardaConMiniaturas(QStringLiteral("Imagenes\\ImagenesWeb"),
//                                                     QStringLiteral("/tmp/foto.png"),
//                                                     QStringLiteral("A100"), 0, true);
//   plan.destino;                                                           //
//   "Imagenes\ImagenesWeb\A100.jpg" Rt_ImgThumbs::BorraImagen(plan.carpeta, QStringLiteral("A100"), 0);
//
// Paths are written as the store's settings write them ("\" separates); every file is reached
// through ResuelveRuta, which makes them absolute under the program folder. Sizes of the fit rule are
// single precision, as the drawing code uses them (twips or pixels alike).

#include <array>
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Rt_ImgThumbs {

// The path made absolute: "\" and "/" both separate; under 3 characters gives ""; an absolute path
// (a network path, a drive, or one from the root) stays; any other goes under the program's folder. A
// folder path (no "." after its first character) comes back with a trailing separator.
QString ResuelveRuta(const QString &ruta);

// Lowers Lado by Reduccion and scales Otro in the same proportion, in place.
void ReduceProporcional(float &Lado, float &Otro, float Reduccion);
// The size (AnchoFinal, AltoFinal) a W x H picture takes in a BW x BH box, never enlarged: itself
// when it fits; else the side that exceeds is shortened to the box (both exceeding: the height when
// the picture is taller than wide, else the width) and the rule runs again.
void AjustaMedidas(float W, float H, float BW, float BH, float &AnchoFinal, float &AltoFinal);

// Where and how large a picture is painted in its box: fitted and centred.
struct Dibujo {
    float X = 0;
    float Y = 0;
    float Ancho = 0;
    float Alto = 0;
};
Dibujo DibujoCentrado(float W, float H, float BW, float BH);

// The pixel size of a reduced copy: the picture fitted into the box, each side rounded half to even
// (12.5 gives 12), a side that rounds to 0 made 1.
QSize MedidaMiniatura(QSize imagen, QSize caja);

// The five reduced copies of the store, smallest first.
struct CajaMiniatura {
    const char *subcarpeta;
    int ancho;
    int alto;
};
inline constexpr std::array<CajaMiniatura, 5> CajasMiniaturas{{{"thumbs0", 20, 24},
                                                               {"thumbs1", 60, 80},
                                                               {"thumbs2", 100, 120},
                                                               {"thumbs3", 200, 240},
                                                               {"thumbs4", 300, 360}}};
// The folder of the single scaled copy.
inline constexpr const char *SubcarpetaEscalada = "thumbs5";

// What the store takes as a source: at most this many pixels a side and this many bytes.
inline constexpr int LadoMaximo = 10000;
inline constexpr qint64 BytesMaximos = qint64(50) * 1024 * 1024;

// Whether an article's name (trimmed) can name files of the store: not empty, no "/", "\", ".." or
// control character, and short enough for a file name with its number and extension.
bool NombreAdmitido(const QString &nombre);

// The number part of a picture name: "" for 0, "_ 3" for 3, "_-3" for -3.
QString ParteNumero(qint16 numero);

// A save worked out before anything is read or written.
struct PlanGuardado {
    bool admitido =
        false;       // the name can name files of the store and the folder is one (else only destino is set)
    QString carpeta; // the folder as given, with a trailing "\" (given back to the caller)
    QString destino; // the stored picture as built from the folder (given back to the caller)
    QString destinoResuelto;   // the file written
    bool mismoArchivo = false; // the source is the stored picture: nothing is copied
    QStringList carpetas;      // folders made sure of, in order (absolute)
    struct Copia {
        QString archivo; // absolute
        QSize caja;
    };
    QList<Copia> copias; // reduced copies, in order
};

// GuardaImagenConMiniaturas's plan: *name*.jpg (comoJpg) or *name* with the source's own extension,
// in the folder; the folder and its "thumbs0" to "thumbs4"; the five copies.
PlanGuardado PlanGuardaConMiniaturas(const QString &carpeta, const QString &origen, const QString &nombre,
                                     qint16 numero, bool comoJpg);
// GuardaImagenEscalada's plan: the folder is relative to the program folder; one copy in "thumbs5".
PlanGuardado PlanGuardaEscalada(const QString &carpeta, const QString &origen, const QString &nombre,
                                qint16 numero, QSize caja);

// The files BorraImagen deletes, in order: the picture in "jpg", "jpeg", "bmp", "gif" and "png", then
// the copies of "thumbs4" down to "thumbs0" (never "thumbs5"). None for a name that is not admitted
// or a folder too short to name one.
QStringList PlanBorrado(const QString &carpeta, const QString &nombre, qint16 numero);
// Deletes those of the files that can be opened for reading; reports nothing.
void BorraImagen(const QString &carpeta, const QString &nombre, qint16 numero);

// The name with every "." of its base part made "_"; a known extension (".jpeg", ".bmp", ".jpg",
// ".png", "jpeg", ".gif", letter case counting) is kept.
QString NormalizaNombreImagen(const QString &nombre);

// The message of a save that could not store its picture.
QString MensajeCopia(const QString &origen, const QString &destino);

// Whether the bytes of a picture of that format (as Qt's image reader names it: "jpeg", "bmp",
// "gif", ...) reach the end its format marks: a JPEG's end marker after its last scan, a BMP's pixel
// rows, a GIF's trailer. Readers decode what they can of a cut file without a word; this tells a cut
// one apart. Formats without a mark of their end count as whole.
bool DatosCompletos(const QByteArray &datos, const QByteArray &formato);

} // namespace Rt_ImgThumbs
