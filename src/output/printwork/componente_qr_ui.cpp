/*
 * Encodes a voucher's text as a QR symbol, paints it module by module into a grayscale image and
 * saves that as a PNG. crearArchivo has to run first, because GenerarImagen writes only to the
 * path it left in m_archivo. The file stays on disk until the caller removes it.
 */
#include "output/printwork/componente_qr_ui.h"

#include <memory>
#include <QDir>
#include <qrencode.h>
#include <QTemporaryFile>

namespace PrintWork {

namespace {

constexpr int PixelesPorModulo = 4;
constexpr int ZonaLibre = 4;

} // namespace

QString ComponenteQRLibqrencode::crearArchivo()
{
    QTemporaryFile archivo(QDir::tempPath() + QStringLiteral("/kd-qr-XXXXXX.png"));
    // The local object is destroyed on return and would otherwise delete the file whose name is
    // handed out.
    archivo.setAutoRemove(false);
    m_archivo = archivo.open() ? archivo.fileName() : QString();
    return m_archivo;
}

QImage ComponenteQRLibqrencode::Imagen(const QString &texto)
{
    const QByteArray utf8 = texto.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!codigo)
        return {};
    const int modulos = codigo->width;
    // A symbol of 21 modules gives (21 + 8) * 4 = 116 pixels a side.
    const int lado = (modulos + 2 * ZonaLibre) * PixelesPorModulo;
    QImage imagen(lado, lado, QImage::Format_Grayscale8);
    imagen.fill(255);
    for (int y = 0; y < modulos; ++y)
        for (int x = 0; x < modulos; ++x) {
            // Only the lowest bit of a module's byte tells whether it is black.
            if (!(codigo->data[y * modulos + x] & 1))
                continue;
            for (int dy = 0; dy < PixelesPorModulo; ++dy) {
                uchar *linea = imagen.scanLine((y + ZonaLibre) * PixelesPorModulo + dy);
                for (int dx = 0; dx < PixelesPorModulo; ++dx)
                    linea[(x + ZonaLibre) * PixelesPorModulo + dx] = 0;
            }
        }
    return imagen;
}

QString ComponenteQRLibqrencode::GenerarImagen(const DatosQRAfip &d)
{
    if (m_archivo.isEmpty())
        return {};
    const QImage imagen = Imagen(ContenidoQRAfip(d));
    if (imagen.isNull() || !imagen.save(m_archivo, "PNG"))
        return {};
    return m_archivo;
}

} // namespace PrintWork
