/*
 * Shows the company logo and the article thumbnail in two boxes that share one place, the
 * thumbnail on top. A picture goes from its file into an ImagenVB, Escalar_Imagen works out its
 * place inside the box, and CajaImagen keeps both and paints them when Qt asks. Places are
 * reckoned in twips and turned into pixels for the widgets. DatosEmpresaPantalla sets the layout
 * that the other methods draw into, and its steps run in separate traps so that one failing does
 * not stop the next.
 */
#include "sales/formulario/panel_imagen_ui.h"

#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "util/archivos_base.h"
#include "util/posicion.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>

namespace {

using Controles::TwipsPorPixel;
constexpr int MargenDerecho = 200; // twips of the labels left uncovered on the right

int aTwips(int pixeles)
{
    return pixeles * TwipsPorPixel;
}

// Rounds to the nearest pixel by adding half a pixel first: at 15 twips a pixel, 2815 twips are
// 187.67 pixels and give 188, where plain division would give 187.
int aPixeles(int twips)
{
    return (twips + TwipsPorPixel / 2) / TwipsPorPixel;
}

} // namespace

// ---- CajaImagen -------------------------------------------------------------------------------------

CajaImagen::CajaImagen(QWidget *parent) : QWidget(parent)
{
    Mover(0, 0, m_width, m_height);
}

// The twips are kept as given, not read back from the rounded widget, so 2815 stays 2815 although
// 188 pixels are 2820. A picture already in the box keeps its old placement; Escalar_Imagen must
// run again to fit it to a new size.
void CajaImagen::Mover(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    setGeometry(aPixeles(left), aPixeles(top), aPixeles(width), aPixeles(height));
}

void CajaImagen::Cls()
{
    m_imagen = QImage();
    m_dibujo.reset();
    update();
}

// Nothing is drawn yet: the picture is kept so that paintEvent can repeat it whenever the box is
// uncovered.
void CajaImagen::PaintPicture(const QImage &imagen, const Rt_ImgThumbs::Dibujo &d)
{
    m_imagen = imagen;
    m_dibujo = d;
    update();
}

void CajaImagen::paintEvent(QPaintEvent *)
{
    if (!m_dibujo || m_imagen.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF destino(m_dibujo->X / TwipsPorPixel, m_dibujo->Y / TwipsPorPixel,
                         m_dibujo->Ancho / TwipsPorPixel, m_dibujo->Alto / TwipsPorPixel);
    // The stretching happens here, on the whole image; m_imagen keeps its full size.
    p.drawImage(destino, m_imagen);
}

// ---- PanelImagenVentas -----------------------------------------------------------------------------

PanelImagenVentas::PanelImagenVentas(QWidget *formulario, const std::array<QLabel *, 3> &LblEmpresa)
    : PicEmpre(new CajaImagen(formulario)), PicLogo(new CajaImagen(formulario)), m_formulario(formulario),
      m_etiquetas(LblEmpresa)
{
    // The form is the parent of both boxes and deletes them, so these plain pointers are valid
    // only while it lives.
    PicEmpre->setObjectName(QStringLiteral("PicEmpre"));
    PicLogo->setObjectName(QStringLiteral("PicLogo"));
    ImgEmpre.Visible = false;
    PicLogo->hide();
    imglogo.Visible = false;
}

QString PanelImagenVentas::carpeta() const
{
    // Worked out again on each call, so a change of reglas.mRutaImagenes takes effect at the next
    // logo load.
    return ToziJix2::CarpetaConBarra(Rt_ImgThumbs::ResuelveRuta(reglas.mRutaImagenes));
}

bool PanelImagenVentas::leer(const QString &ruta, ImagenVB &destino)
{
    // Counts attempts, failed ones included.
    ++lecturas;
    QImageReader lector(ruta);
    const QImage imagen = lector.read();
    if (imagen.isNull())
        return false;
    destino.Picture = imagen;
    return true;
}

void PanelImagenVentas::DatosEmpresaPantalla()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("DatosEmpresaPantalla"));
    QLabel *l0 = m_etiquetas[0];
    t.paso([&] {
        imglogo.Visible = false;
        PicLogo->hide();
    });
    t.paso([&] {
        if (!l0)
            return;
        // Stretches the label to the form's right edge: a form 800 pixels wide with the label at
        // 590 gives 210. A label beyond the edge gets 0 instead of a negative width.
        const int ancho = qMax(0, m_formulario->width() - l0->x());
        l0->resize(ancho, l0->height());
        for (int i : {1, 2}) {
            if (QLabel *l = m_etiquetas[std::size_t(i)]) {
                l->move(l0->x(), l->y());
                l->resize(ancho, l->height());
            }
        }
    });
    t.paso([&] {
        const QString logo = carpeta().isEmpty() ? QString() : carpeta() + QStringLiteral("logo.jpg");
        if (!logo.isEmpty() && ModGlobal::PuedeAbrirArchivo(logo)) {
            leer(logo, ImgEmpre);
            PicEmpre->show();
            // Without a first label this drawing stands; otherwise the next step changes the box's
            // width and has to draw again.
            Escalar_Imagen(ImgEmpre, *PicEmpre);
        } else {
            ImgEmpre.Picture = QImage();
            ImgEmpre.Visible = false;
            PicEmpre->Cls();
            PicEmpre->hide();
        }
    });
    t.paso([&] {
        if (!l0)
            return;
        ImgEmpre.Top = aTwips(l0->y());
        ImgEmpre.Left = aTwips(l0->x());
        // A label of 201 pixels gives 3015 - 200 = 2815 twips, which leaves about 13 pixels of it
        // uncovered.
        ImgEmpre.Width = aTwips(l0->width()) - MargenDerecho;
        PicEmpre->Mover(ImgEmpre.Left, ImgEmpre.Top, ImgEmpre.Width, PicEmpre->HeightTw());
        Escalar_Imagen(ImgEmpre, *PicEmpre);
    });
    t.paso([&] {
        imglogo.Top = ImgEmpre.Top;
        imglogo.Left = ImgEmpre.Left;
        imglogo.Width = ImgEmpre.Width;
        PicLogo->Mover(ImgEmpre.Left, ImgEmpre.Top, ImgEmpre.Width, PicLogo->HeightTw());
        PicEmpre->raise();
        // Raised last, so that the thumbnail covers the logo.
        PicLogo->raise();
    });
}

void PanelImagenVentas::MostrarImagen(const QString &IdArticulo, bool validacionFinal, bool cargandoGrilla,
                                      bool info)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MostrarImagen"));
    Ventas::ImagenArticulo::Resultado r;
    // r is declared outside the step to outlive it; if the rules fail, the switch works on its
    // default values.
    t.paso([&] { r = reglas.MostrarImagen(IdArticulo, validacionFinal, cargandoGrilla, info); });
    switch (r.accion) {
    case Ventas::ImagenArticulo::Accion::Nada:
        return;
    case Ventas::ImagenArticulo::Accion::Empresa:
        // With info set, the last thumbnail stays loaded in imglogo though its box is hidden.
        if (!info)
            imglogo.Picture = QImage();
        t.paso([&] { MostrarEmpresa(); });
        return;
    case Ventas::ImagenArticulo::Accion::Archivo:
        t.paso([&] {
            PicLogo->show();
            PicLogo->raise();
            imglogo.Visible = true;
        });
        t.paso([&] { leer(r.archivo, imglogo); });
        t.paso([&] { Escalar_Imagen(imglogo, *PicLogo); });
        return;
    }
}

// PicEmpre need not be shown here: it was merely covered, and hiding PicLogo brings it back into
// view.
void PanelImagenVentas::MostrarEmpresa()
{
    imglogo.Visible = false;
    PicLogo->hide();
    if (!ImgEmpre.Picture.isNull())
        Escalar_Imagen(ImgEmpre, *PicEmpre);
}

void PanelImagenVentas::Escalar_Imagen(const ImagenVB &Img1, CajaImagen &destino)
{
    if (Img1.Picture.isNull())
        return;
    destino.Cls();
    // Pixels become twips so that picture and box are compared in one unit: 300 x 150 pixels are
    // 4500 x 2250 twips, too wide for a box of 2815 x 3495, so the picture has to shrink.
    const float w = float(aTwips(Img1.Picture.width()));
    const float h = float(aTwips(Img1.Picture.height()));
    destino.PaintPicture(Img1.Picture, Rt_ImgThumbs::DibujoCentrado(w, h, float(destino.WidthTw()),
                                                                    float(destino.HeightTw())));
}
