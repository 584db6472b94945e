#include "articles/pictures/frmimgnew.h"

#include "articles/pictures/miniaturas_ui.h"
#include "platform/errorvb.h"
#include "platform/ui/dialogos.h"
#include "util/errores.h"
#include "util/posicion.h"

#include <QPainter>

using Controles::TwipsPorPixel;

// ---- CajaImagenAjustada ---------------------------------------------------------------------------

CajaImagenAjustada::CajaImagenAjustada(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

int CajaImagenAjustada::WidthTw() const
{
    return width() * TwipsPorPixel;
}

int CajaImagenAjustada::HeightTw() const
{
    return height() * TwipsPorPixel;
}

void CajaImagenAjustada::Cls()
{
    m_imagen = QImage();
    update();
}

void CajaImagenAjustada::PintaAjustada(const QImage &imagen)
{
    m_imagen = imagen;
    update();
}

std::optional<Rt_ImgThumbs::Dibujo> CajaImagenAjustada::dibujo() const
{
    if (m_imagen.isNull())
        return std::nullopt;
    return Rt_ImgThumbs::DibujoCentrado(float(m_imagen.width() * TwipsPorPixel),
                                        float(m_imagen.height() * TwipsPorPixel), float(WidthTw()),
                                        float(HeightTw()));
}

void CajaImagenAjustada::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1)); // the single border
    const auto d = dibujo();
    if (!d)
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const float t = float(TwipsPorPixel);
    p.drawImage(QRectF(d->X / t, d->Y / t, d->Ancho / t, d->Alto / t), m_imagen);
}

// ---- FrmImgNew -------------------------------------------------------------------------------------

FrmImgNew::FrmImgNew(QWidget *parent) : QDialog(parent), Picture1(new CajaImagenAjustada(this))
{
    setObjectName(QStringLiteral("FrmImgNew"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setWindowTitle(QStringLiteral("Ver imagen"));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);
    setAutoFillBackground(true);
    resize(Controles::aPixeles(AnchoTw), Controles::aPixeles(AltoTw));
    Form_Resize();
}

void FrmImgNew::Form_Load()
{
    if (m_cargado)
        return;
    m_cargado = true;
    ModGlobal::Trampa t(QStringLiteral("Load"));
    t.paso([&] { setWindowTitle(pImagen); });
    t.paso([&] {
        Image1 = QImage();
        const QString ruta = Rt_ImgThumbs::ResuelveRuta(pImagen);
        if (ruta.isEmpty())
            return;
        const Rt_ImgThumbs::ImagenLeida leida = Rt_ImgThumbs::LeeImagen(ruta);
        if (leida.error != 0)
            throw ErrorVB(leida.error, leida.descripcion, QStringLiteral("FrmImgNew"));
        Image1 = leida.imagen;
    });
    t.paso([&] { Escalar_Imagen(Image1, *Picture1); });
}

void FrmImgNew::Escalar_Imagen(const QImage &imagen, CajaImagenAjustada &caja)
{
    if (imagen.isNull())
        return;
    caja.Cls();
    caja.PintaAjustada(imagen);
}

void FrmImgNew::VerImagen(const QString &ruta, QWidget *parent)
{
    if (ruta.isEmpty())
        return;
    FrmImgNew f(parent);
    f.pImagen = ruta;
    f.Form_Load();
    Dialogos::MostrarModal(&f);
}

void FrmImgNew::showEvent(QShowEvent *ev)
{
    Form_Load();
    QDialog::showEvent(ev);
}

void FrmImgNew::resizeEvent(QResizeEvent *ev)
{
    QDialog::resizeEvent(ev);
    Form_Resize();
}

void FrmImgNew::Form_Resize()
{
    Picture1->setGeometry(0, 0, qMax(0, width() - Controles::aPixeles(MargenDerechoTw)), height());
    Picture1->update();
}
