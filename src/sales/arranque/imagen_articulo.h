#pragma once
// The rules of the picture panel of the sales form without its widgets: the thumbnail file of an
// article and which picture the panel shows for the current line (ImagenArticulo::MostrarImagen).
// The size and place a picture is drawn at and the pictures folder made absolute are the picture
// store's (articles/pictures/rt_imgthumbs.h).
//
//   QString carpeta = Rt_ImgThumbs::ResuelveRuta(QStringLiteral("Imagenes\\ImagenesWeb\\"));
//   QString archivo = Ventas::RutaMiniatura(carpeta, QStringLiteral("000123 ")); // ".../thumbs3/000123.bmp"

#include "articles/pictures/rt_imgthumbs.h"

#include <functional>
#include <QString>

namespace Ventas {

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
