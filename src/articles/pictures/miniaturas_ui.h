#pragma once
// Saving pictures into the store (the plans of pictures/rt_imgthumbs.h carried out): the source read
// and checked, the picture written, its reduced copies scaled and written as 24-bit BMP files.
//
//   QString carpeta = QStringLiteral("Imagenes\\ImagenesWeb"), destino;
//   if (Rt_ImgThumbs::GuardaImagenConMiniaturas(carpeta, elegido, QStringLiteral("A100"), 0, destino))
//       ...  // destino "Imagenes\ImagenesWeb\A100.jpg" goes into the article's RutaImagen
//
// A source is taken only when it is a whole picture that Qt's image reader decodes within the
// store's limits (LadoMaximo pixels a side, BytesMaximos bytes). Under a ".jpg" name the store holds
// JPEG data: a JPEG source keeps its bytes, any other picture is encoded as JPEG. Every file is
// written to a temporary file of its folder and renamed over the old one, so a failed save leaves the
// files as they were. A save that cannot store its picture tells the operator (MensajeCopia) and
// returns false; a reduced copy that cannot be written is passed over.

#include "articles/pictures/rt_imgthumbs.h"

#include <QImage>

namespace Rt_ImgThumbs {

// A picture file read whole, or why not.
struct ImagenLeida {
    QImage imagen;       // null when the file was refused
    QByteArray datos;    // the file's bytes
    QByteArray formato;  // as the reader names it ("jpeg", "png", "bmp", ...)
    int error = 0;       // 0, 53 (no such file or unreadable), 481 (not a whole picture within the limits)
    QString descripcion; // the error's description
};
ImagenLeida LeeImagen(const QString &ruta);

// The source copied into the store under the article's name, with its five reduced copies.
// carpeta comes back with a trailing "\", destino the stored picture's path built from it.
bool GuardaImagenConMiniaturas(QString &carpeta, const QString &origen, const QString &nombre, qint16 numero,
                               QString &destino, bool comoJpg = true);
// The source copied into carpeta (relative to the program folder) with one copy, fitted into the box
// given in pixels, in its "thumbs5".
bool GuardaImagenEscalada(const QString &carpeta, const QString &origen, const QString &nombre, qint16 numero,
                          QString &destino, qint16 anchoCaja, qint16 altoCaja);

} // namespace Rt_ImgThumbs
