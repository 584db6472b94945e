/*
 * Chooses the picture for the current article line in steps of rising cost: ignored calls and
 * repeated codes end at once, and the disk is asked last. The one thing remembered between calls
 * is the code last handled.
 */
#include "sales/arranque/imagen_articulo.h"

#include "platform/tozijix2.h"
#include "util/archivos_base.h"

namespace Ventas {

QString RutaImagenes(const QString &ajuste)
{
    const QString r = ajuste.trimmed();
    return r.isEmpty() ? QStringLiteral("Imagenes\\ImagenesWeb\\") : r;
}

QString RutaMiniatura(const QString &carpeta, const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (carpeta.isEmpty() || !Rt_ImgThumbs::NombreAdmitido(c))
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
    // Recorded before the empty test, so passing over a blank line makes the previous article
    // count as new when the operator returns to it.
    mUltimoArticuloImagen = IdArticulo;
    if (codigo.isEmpty())
        return {};
    if (info)
        return {Accion::Empresa, QString()};
    const QString archivo =
        RutaMiniatura(ToziJix2::CarpetaConBarra(Rt_ImgThumbs::ResuelveRuta(mRutaImagenes)), codigo);
    // A caller that sets existe replaces the disk check; otherwise ModGlobal::ExisteArchivo
    // answers.
    if (archivo.isEmpty() || !(existe ? existe(archivo) : ModGlobal::ExisteArchivo(archivo)))
        return {Accion::Empresa, QString()};
    return {Accion::Archivo, archivo};
}

} // namespace Ventas
