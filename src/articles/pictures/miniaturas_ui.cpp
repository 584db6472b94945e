#include "articles/pictures/miniaturas_ui.h"

#include "platform/ui/dialogos.h"

#include <filesystem>
#include <functional>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryFile>

namespace Rt_ImgThumbs {

namespace {

// What the reader may allocate for one picture, in MiB: a picture of LadoMaximo a side at 4 bytes a
// pixel, and no more.
constexpr int LimiteAsignacion = int(qint64(LadoMaximo) * LadoMaximo * 4 / (1024 * 1024)) + 1;
constexpr int CalidadJpeg = 90;

ImagenLeida rechazo(ImagenLeida r, int error, const QString &descripcion)
{
    r.imagen = QImage();
    r.error = error;
    r.descripcion = descripcion;
    return r;
}

bool excede(QSize s)
{
    return s.width() > LadoMaximo || s.height() > LadoMaximo;
}

// Writes a file through a temporary file of its folder renamed over it once whole. (Not QSaveFile:
// it syncs every file to disk, which costs a store of small copies far more than the pictures.)
bool escribe(const QString &ruta, const std::function<bool(QIODevice &)> &contenido)
{
    QTemporaryFile f(ruta + QStringLiteral(".XXXXXX"));
    if (!f.open())
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                     QFileDevice::ReadOther);
    if (!contenido(f) || !f.flush())
        return false;
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(f.fileName()).toStdString(),
                            QFile::encodeName(ruta).toStdString(), error);
    if (error)
        return false;
    f.setAutoRemove(false);
    return true;
}

// The picture on white when it has transparency (a BMP copy has none), in a 32-bit format that
// smooth scaling works on.
QImage opaca(const QImage &imagen)
{
    if (!imagen.hasAlphaChannel())
        return imagen.format() == QImage::Format_RGB32 ? imagen
                                                       : imagen.convertToFormat(QImage::Format_RGB32);
    QImage fondo(imagen.size(), QImage::Format_RGB32);
    fondo.fill(Qt::white);
    QPainter p(&fondo);
    p.drawImage(0, 0, imagen);
    p.end();
    return fondo;
}

bool escribeCopia(const QImage &base, const PlanGuardado::Copia &c)
{
    const QSize medida = MedidaMiniatura(base.size(), c.caja);
    // Qt's BMP writer writes an opaque 32-bit picture with 24 bits a pixel.
    const QImage copia = base.scaled(medida, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return escribe(c.archivo, [&](QIODevice &d) { return QImageWriter(&d, "bmp").write(copia); });
}

// The common road of both saves: folders, the source read, the picture stored, the copies.
bool guarda(const PlanGuardado &plan, const QString &origen, bool comoJpg)
{
    const auto falla = [&] {
        Dialogos::MsgBox(MensajeCopia(origen, plan.destino), vbOKOnly);
        return false;
    };
    if (!plan.admitido)
        return falla();
    for (const QString &carpeta : plan.carpetas)
        QDir().mkpath(carpeta);
    const ImagenLeida leida = LeeImagen(plan.mismoArchivo ? plan.destinoResuelto : origen);
    if (leida.imagen.isNull())
        return falla();
    const QImage base = opaca(leida.imagen);
    if (!plan.mismoArchivo) {
        const bool recodifica = comoJpg && leida.formato != "jpeg";
        const bool escrito = escribe(plan.destinoResuelto, [&](QIODevice &d) {
            if (!recodifica)
                return d.write(leida.datos) == leida.datos.size();
            QImageWriter w(&d, "jpeg");
            w.setQuality(CalidadJpeg);
            return w.write(base);
        });
        if (!escrito)
            return falla();
    }
    for (const PlanGuardado::Copia &c : plan.copias)
        escribeCopia(base, c);
    return true;
}

} // namespace

ImagenLeida LeeImagen(const QString &ruta)
{
    ImagenLeida r;
    QFile f(ruta);
    if (ruta.isEmpty() || !f.open(QIODevice::ReadOnly))
        return rechazo(r, 53, QStringLiteral("No se encontró el archivo ") + ruta);
    if (f.size() > BytesMaximos)
        return rechazo(r, 481, QStringLiteral("La imagen supera los 50 MB: ") + ruta);
    r.datos = f.readAll();
    QBuffer b(&r.datos);
    b.open(QIODevice::ReadOnly);
    QImageReader lector(&b);
    lector.setAllocationLimit(LimiteAsignacion);
    r.formato = lector.format();
    if (r.formato.isEmpty())
        return rechazo(r, 481, QStringLiteral("No es una imagen: ") + ruta);
    if (excede(lector.size()))
        return rechazo(r, 481,
                       QStringLiteral("La imagen supera los %1 pixeles de lado: ").arg(LadoMaximo) + ruta);
    r.imagen = lector.read();
    if (r.imagen.isNull())
        return rechazo(r, 481, QStringLiteral("No se pudo leer la imagen ") + ruta);
    if (excede(r.imagen.size()))
        return rechazo(r, 481,
                       QStringLiteral("La imagen supera los %1 pixeles de lado: ").arg(LadoMaximo) + ruta);
    if (!DatosCompletos(r.datos, r.formato))
        return rechazo(r, 481, QStringLiteral("La imagen está incompleta: ") + ruta);
    return r;
}

bool GuardaImagenConMiniaturas(QString &carpeta, const QString &origen, const QString &nombre, qint16 numero,
                               QString &destino, bool comoJpg)
{
    const PlanGuardado plan = PlanGuardaConMiniaturas(carpeta, origen, nombre, numero, comoJpg);
    carpeta = plan.carpeta;
    destino = plan.destino;
    return guarda(plan, origen, comoJpg);
}

bool GuardaImagenEscalada(const QString &carpeta, const QString &origen, const QString &nombre, qint16 numero,
                          QString &destino, qint16 anchoCaja, qint16 altoCaja)
{
    const PlanGuardado plan = PlanGuardaEscalada(carpeta, origen, nombre, numero, QSize(anchoCaja, altoCaja));
    destino = plan.destino;
    return guarda(plan, origen, false);
}

} // namespace Rt_ImgThumbs
