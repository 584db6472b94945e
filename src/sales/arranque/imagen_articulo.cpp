#include "sales/arranque/imagen_articulo.h"

#include "platform/tozijix2.h"
#include "util/archivos_base.h"

namespace Rt_ImgThumbs {

QString ResuelveRuta(const QString &ruta)
{
    return ModGlobal::RutaCompleta(QString(ruta).replace(u'\\', u'/'));
}

} // namespace Rt_ImgThumbs

namespace Ventas {

void ReduceLadoProporcional(float &Lado, float &Otro, float &Cantidad)
{
    const float p = Lado > 0 ? Otro * 100.0f / Lado : 0.0f;
    Lado = Lado - Cantidad;
    Otro = Lado * p / 100.0f;
}

void CalculaTamanoProporcional(float &W, float &H, float &BW, float &BH, float &AnchoFinal, float &AltoFinal)
{
    float w = W;
    float h = H;
    // Two reductions suffice with exact arithmetic; the bound keeps a rounding from looping.
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        const bool excedeAncho = w > BW;
        const bool excedeAlto = h > BH;
        if (!excedeAncho && !excedeAlto)
            break;
        if ((excedeAlto && !excedeAncho) || (excedeAlto && excedeAncho && w < h)) {
            float cantidad = h - BH;
            ReduceLadoProporcional(h, w, cantidad);
        } else {
            float cantidad = w - BW;
            ReduceLadoProporcional(w, h, cantidad);
        }
    }
    AnchoFinal = w;
    AltoFinal = h;
}

Dibujo DibujoCentrado(float W, float H, float BW, float BH)
{
    Dibujo d;
    CalculaTamanoProporcional(W, H, BW, BH, d.Ancho, d.Alto);
    d.X = (BW - d.Ancho) / 2.0f;
    d.Y = (BH - d.Alto) / 2.0f;
    return d;
}

QString RutaImagenes(const QString &ajuste)
{
    const QString r = ajuste.trimmed();
    return r.isEmpty() ? QStringLiteral("Imagenes\\ImagenesWeb\\") : r;
}

QString RutaMiniatura(const QString &carpeta, const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (carpeta.isEmpty() || c.isEmpty() || c.contains(u'/') || c.contains(u'\\') ||
        c.contains(QLatin1String("..")) || c.contains(QChar(0)))
        return QString();
    return carpeta + QStringLiteral("thumbs3/") + c + QStringLiteral(".bmp");
}

ImagenArticulo::Resultado ImagenArticulo::MostrarImagen(const QString &IdArticulo, bool validacionFinal,
                                                        bool cargandoGrilla, bool info)
{
    if (validacionFinal || cargandoGrilla)
        return {};
    const QString codigo = IdArticulo.trimmed();
    if (codigo.compare(mUltimoArticuloImagen.trimmed(), Qt::CaseInsensitive) == 0)
        return {};
    mUltimoArticuloImagen = IdArticulo;
    if (codigo.isEmpty())
        return {};
    if (info)
        return {Accion::Empresa, QString()};
    const QString archivo =
        RutaMiniatura(ToziJix2::CarpetaConBarra(Rt_ImgThumbs::ResuelveRuta(mRutaImagenes)), codigo);
    if (archivo.isEmpty() || !(existe ? existe(archivo) : ModGlobal::ExisteArchivo(archivo)))
        return {Accion::Empresa, QString()};
    return {Accion::Archivo, archivo};
}

} // namespace Ventas
