#pragma once
// Pictures made for the picture store's tests, in a folder the test owns, and a reading of the BMP
// files it writes.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace ImagenesPrueba {

// A w x h picture with a gradient (so a scaled copy is not one flat colour), written in that format
// ("jpg", "png", "bmp"). Returns the file's path.
inline QString crea(const QString &ruta, int w, int h, const char *formato = "jpg")
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 255 / qMax(1, w), y * 255 / qMax(1, h), 128));
    img.save(ruta, formato);
    return ruta;
}

inline QByteArray bytes(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void escribe(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(datos);
}

// What a written copy is: its format, size and bits per pixel (from the BMP header).
struct Copia {
    QByteArray formato;
    QSize medida;
    int bits = 0;
};
inline Copia lee(const QString &ruta)
{
    Copia c;
    QImageReader r(ruta);
    c.formato = r.format();
    c.medida = r.size();
    const QByteArray b = bytes(ruta);
    if (b.size() > 29)
        c.bits = uchar(b.at(28)) | uchar(b.at(29)) << 8;
    return c;
}

} // namespace ImagenesPrueba
