#pragma once
// The rules of the picture panel of the sales form without its widgets: the size a picture is drawn
// at inside its box (reduced to fit with its proportions kept, never enlarged) and its place
// (centred), the pictures folder made absolute, the thumbnail file of an article, and which picture
// the panel shows for the current line (ImagenArticulo::MostrarImagen).
//
//   float w = 3000, h = 6000, bw = 2815, bh = 3495, ancho = 0, alto = 0;
//   Ventas::CalculaTamanoProporcional(w, h, bw, bh, ancho, alto); // 1747.5 x 3495
//   Ventas::Dibujo d = Ventas::DibujoCentrado(3000, 6000, 2815, 3495); // X 533.75, Y 0
//   QString carpeta = Rt_ImgThumbs::ResuelveRuta(QStringLiteral("Imagenes\\ImagenesWeb\\"));
//   QString archivo = Ventas::RutaMiniatura(carpeta, QStringLiteral("000123 ")); // ".../thumbs3/000123.bmp"
//
// All sizes are in twips; the arithmetic is single precision.

#include <functional>
#include <QString>

namespace Rt_ImgThumbs {

// The path made absolute: "\" and "/" both separate; under 3 characters gives ""; an absolute path
// (a network path, a drive, or one from the root) stays; any other goes under the program's folder. A
// folder path (no "." after its first character) comes back with a trailing separator.
QString ResuelveRuta(const QString &ruta);

} // namespace Rt_ImgThumbs

namespace Ventas {

// Lowers Lado by Cantidad and scales Otro in the same proportion, in place.
void ReduceLadoProporcional(float &Lado, float &Otro, float &Cantidad);
// The size (AnchoFinal, AltoFinal) a W x H picture is drawn at in a BW x BH box: itself when it
// fits; otherwise its longer side reduced to fit first, then the other side if it still exceeds.
void CalculaTamanoProporcional(float &W, float &H, float &BW, float &BH, float &AnchoFinal, float &AltoFinal);

// Where and how large a picture is painted in its box: fitted and centred.
struct Dibujo {
    float X = 0;
    float Y = 0;
    float Ancho = 0;
    float Alto = 0;
};
Dibujo DibujoCentrado(float W, float H, float BW, float BH);

// The pictures folder (mRutaImagenes) of the setting RutaImagenes: its value trimmed, or
// "Imagenes\ImagenesWeb\" when that is empty.
QString RutaImagenes(const QString &ajuste);

// The thumbnail of an article: carpeta (absolute, with its separator) + "thumbs3/" + the trimmed code
// + ".bmp". A code that holds a separator or ".." would leave the pictures folder: "" (no picture);
// so does an empty folder (a setting too short to name one).
QString RutaMiniatura(const QString &carpeta, const QString &codigo);

// Which picture the panel shows while the operator moves through the article lines.
class ImagenArticulo {
public:
    enum class Accion {
        Nada,    // the panel stays as it is
        Empresa, // the company logo comes back
        Archivo, // the thumbnail file is loaded and drawn
    };
    struct Resultado {
        Accion accion = Accion::Nada;
        QString archivo; // for Accion::Archivo
    };

    // The pictures folder as the start-up keeps it (mRutaImagenes): relative or absolute.
    QString mRutaImagenes;
    // The code last handled (trimmed comparison, any case).
    QString mUltimoArticuloImagen;
    // Whether a file exists (ModGlobal::ExisteArchivo in the program).
    std::function<bool(const QString &ruta)> existe;

    // MostrarImagen's decision for the article of the current line. Nothing while lines are being
    // checked or loaded by program (validacionFinal, cargandoGrilla), for the code handled last, or
    // for an empty code; the company while "Info" is ticked or when the thumbnail is missing; the
    // file otherwise. Every code but the ignored ones becomes mUltimoArticuloImagen.
    Resultado MostrarImagen(const QString &IdArticulo, bool validacionFinal, bool cargandoGrilla, bool info);
};

} // namespace Ventas
