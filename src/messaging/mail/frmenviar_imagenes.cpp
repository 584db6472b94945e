// FrmEnviar: the pictures of a WhatsApp message, pasted from the clipboard or chosen from a file,
// kept in the program folder's picture store, reduced, uploaded and linked from the message.
#include "messaging/mail/frmenviar.h"

#include "articles/pictures/frmimgnew.h"
#include "articles/pictures/miniaturas_ui.h"
#include "articles/pictures/rt_imgthumbs.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/archivos_base.h"
#include "util/scripts.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString TituloImagen = QStringLiteral("Aviso");
const QString CarpetaImagenes = QStringLiteral("IMAGENES\\");
constexpr qint16 AnchoMiniatura = 1100;
constexpr qint16 AltoMiniatura = 950;

QString enImagenes(const QString &nombre)
{
    return Rt_ImgThumbs::ResuelveRuta(CarpetaImagenes + nombre);
}

QString temporal(const QString &sello)
{
    return enImagenes(QStringLiteral("TMP_") + sello + QStringLiteral(".jpg"));
}

QString miniatura(const QString &sello)
{
    return enImagenes(QString::fromLatin1(Rt_ImgThumbs::SubcarpetaEscalada) + u'\\' + sello +
                      QStringLiteral(".bmp"));
}

// The picture written where its name says, in JPEG; false when there is none or it cannot be written.
bool guardaTemporal(const QImage &imagen, const QString &ruta)
{
    if (imagen.isNull() || !QDir().mkpath(QFileInfo(ruta).path()))
        return false;
    QImageWriter w(ruta, "jpeg");
    return w.write(imagen.hasAlphaChannel() ? imagen.convertToFormat(QImage::Format_RGB32) : imagen);
}

} // namespace

QString FrmEnviar::SelloImagen(const QDateTime &momento)
{
    const QDate d = momento.date();
    const QTime h = momento.time();
    QString sello;
    for (int n : {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()})
        sello += QString::number(n);
    const auto usado = [](const QString &s) {
        return QFile::exists(enImagenes(s + QStringLiteral(".jpg"))) || QFile::exists(temporal(s)) ||
               QFile::exists(miniatura(s));
    };
    if (!usado(sello))
        return sello;
    for (int n = 2;; ++n)
        if (!usado(sello + u'_' + QString::number(n)))
            return sello + u'_' + QString::number(n);
}

void FrmEnviar::AjustarTamano(float W, float H, float BW, float BH, float &ancho, float &alto)
{
    Rt_ImgThumbs::AjustaMedidas(W, H, BW, BH, ancho, alto);
}

void FrmEnviar::Escalar_Imagen(const QImage &imagen, CajaImagenAjustada &caja)
{
    if (imagen.isNull())
        return;
    caja.Cls();
    caja.PintaAjustada(imagen);
}

void FrmEnviar::AsignarFoto(const QString &ruta)
{
    Controles &c = Ctl();
    if (!ModGlobal::PuedeAbrirArchivo(ruta)) {
        c.imglogo->setToolTip(QStringLiteral("No existe el archivo..."));
        return;
    }
    const Rt_ImgThumbs::ImagenLeida leida = Rt_ImgThumbs::LeeImagen(ruta);
    if (leida.imagen.isNull()) {
        if (!pSilencioso)
            Dialogos::MsgBox(leida.descripcion, vbCritical, QStringLiteral("Aviso al operador!!!"));
        imagenLogo = QImage();
        c.PicLogo->Cls();
        return;
    }
    imagenLogo = leida.imagen;
    c.imglogo->setToolTip(ruta);
    Escalar_Imagen(imagenLogo, *c.PicLogo);
}

bool FrmEnviar::GeneraThumb(QString &ruta, const QString &sello)
{
    Controles &c = Ctl();
    c.frmEspera->show();
    const auto falla = [&] {
        c.frmEspera->hide();
        Dialogos::MsgBox(QStringLiteral("Error al subir la imagen. Intente nuevamente."), vbInformation,
                         TituloImagen);
        return false;
    };
    QString guardada;
    if (!QFile::exists(ruta) || !Rt_ImgThumbs::GuardaImagenEscalada(CarpetaImagenes, ruta, sello, 0, guardada,
                                                                    AnchoMiniatura, AltoMiniatura))
        return falla();
    const QString temporalUsado = ruta;
    LinkAdjuntoWeb.clear();
    ruta = miniatura(sello);
    if (!ModGlobal::ExisteArchivo(ruta))
        return falla();
    QString archivo = ruta, nombre = QStringLiteral("DOCUMENTO_IMAGEN"), extension = QStringLiteral("bmp");
    uploadAdjuntoWeb(archivo, nombre, extension, false);
    FijarCampo(QStringLiteral("RutaImagen"), ruta);
    QFile::remove(temporalUsado);
    c.frmEspera->hide();
    return !LinkAdjuntoWeb.isEmpty();
}

void FrmEnviar::cmdPegar_Click()
{
    Controles &c = Ctl();
    c.frmEspera->show();
    const QString sello = SelloImagen(ModGlobal::FechaServidor());
    const QClipboard *portapapeles = QGuiApplication::clipboard();
    const QImage imagen = portapapeles ? portapapeles->image() : QImage();
    if (imagen.isNull() || imagen.width() > Rt_ImgThumbs::LadoMaximo ||
        imagen.height() > Rt_ImgThumbs::LadoMaximo) {
        c.frmEspera->hide();
        Dialogos::MsgBox(QStringLiteral("Imagen no válida"), vbCritical, TituloImagen);
        return;
    }
    QString ruta = temporal(sello);
    imagenLogo = imagen;
    if (!guardaTemporal(imagenLogo, ruta)) {
        c.frmEspera->hide();
        Dialogos::MsgBox(QStringLiteral("Error al subir la imagen. Intente nuevamente."), vbInformation,
                         TituloImagen);
        return;
    }
    AsignarFoto(ruta);
    if (GeneraThumb(ruta, sello))
        c.txtMensajeWhatsapp->setPlainText(c.txtMensajeWhatsapp->toPlainText() +
                                           QStringLiteral("\nLink del documento : ") + LinkAdjuntoWeb);
    c.frmEspera->hide();
}

void FrmEnviar::CmdBuscar_Click()
{
    Controles &c = Ctl();
    const std::optional<QString> elegido =
        Dialogos::AbrirArchivo(QStringLiteral("Buscar Archivos"),
                               QStringLiteral("Archivos de Imagenes|*.Bmp;*.Wmf;*.Jpg;*.Gif;*.ico"));
    if (!elegido || elegido->trimmed().isEmpty())
        return;
    const QString archivo = elegido->trimmed();
    FijarCampo(QStringLiteral("RutaImagen"), archivo);
    // A file that is no whole picture within the store's limits makes no thumbnail.
    const Rt_ImgThumbs::ImagenLeida leida = Rt_ImgThumbs::LeeImagen(archivo);
    const QString sello = SelloImagen(ModGlobal::FechaServidor());
    QString ruta = temporal(sello);
    if (leida.imagen.isNull() || !guardaTemporal(leida.imagen, ruta)) {
        Dialogos::MsgBox(QStringLiteral("Error al subir la imagen. Intente nuevamente."), vbInformation,
                         TituloImagen);
        return;
    }
    AsignarFoto(archivo);
    if (GeneraThumb(ruta, sello))
        c.txtMensajeWhatsapp->setPlainText(c.txtMensajeWhatsapp->toPlainText() +
                                           QStringLiteral("\nLink del documento : ") + LinkAdjuntoWeb);
}

void FrmEnviar::imglogo_DblClick()
{
    const QString ruta = Campo(QStringLiteral("RutaImagen"));
    if (ruta.isEmpty())
        return;
    FrmImgNew::VerImagen(ruta, this);
}

void FrmEnviar::cmdAbrirImg_Click()
{
    imglogo_DblClick();
}
