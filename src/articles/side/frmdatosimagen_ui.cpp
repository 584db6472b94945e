/*
 * Builds the article card window, lays it out in twips and fills it from ficha, which holds the
 * data lines, the notes text and the codes. Form_Load sets the picture folder first, Inicializa
 * empties the card, and cargarArticulo then passes each article to ficha and refreshes picture and
 * notes by its result. Loading, placing, resizing and unloading run as separate trapped steps, so
 * a failure in one leaves the next to run.
 */
#include "articles/side/frmdatosimagen_ui.h"

#include "articles/pictures/miniaturas_ui.h"
#include "document/grilla/grilla_flex_vista.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/parametrosform.h"
#include "util/posicion.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using Controles::RectTwips;
using Controles::TwipsPorPixel;

namespace {

int aTwips(int pixeles)
{
    return pixeles * TwipsPorPixel;
}

} // namespace

// The child widgets take this form as parent, so Qt deletes them with it and no delete is needed
// here.
frmDatosImagen::frmDatosImagen(QWidget *parent)
    : QWidget(parent, Qt::Window), PicImagen(new CajaImagenAjustada(this)),
      cmdFichaStock(new QPushButton(QStringLiteral("Ficha de Stock"), this)),
      CmdVer(new QPushButton(QStringLiteral("Ver imagen"), this)), MSFlexGrid1(new GrillaFlexVista(this)),
      TxtNotas(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmDatosImagen"));
    setWindowTitle(QStringLiteral("Datos Articulos"));
    PicImagen->setObjectName(QStringLiteral("PicImagen"));
    cmdFichaStock->setObjectName(QStringLiteral("cmdFichaStock"));
    CmdVer->setObjectName(QStringLiteral("CmdVer"));
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    TxtNotas->setObjectName(QStringLiteral("TxtNotas"));
    TxtNotas->setReadOnly(true);
    TxtNotas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view is handed the address of the grid inside ficha, so what ficha writes there is what
    // the view has to show.
    MSFlexGrid1->setGrilla(&ficha.MSFlexGrid1);
    // Starting places only: Form_Resize works out the heights and tops again from the window's
    // size.
    PicImagen->setGeometry(RectTwips(0, 0, 4455, 2895));
    cmdFichaStock->setGeometry(RectTwips(120, 2640, 2055, 375));
    CmdVer->setGeometry(RectTwips(2280, 2640, 2055, 375));
    MSFlexGrid1->setGeometry(RectTwips(0, 3000, 4455, 2655));
    TxtNotas->setGeometry(RectTwips(0, 5760, 4455, 1575));
    // Without this filter eventFilter would not see the picture's double clicks.
    PicImagen->installEventFilter(this);
    connect(cmdFichaStock, &QPushButton::clicked, this, [this] { cmdFichaStock_Click(); });
    connect(CmdVer, &QPushButton::clicked, this, [this] { CmdVer_Click(); });
    setGeometry(RectTwips(60, 345, 4485, 7350));
}

void frmDatosImagen::Form_Load()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Load"));
    t.paso([&] { ficha.CarpetaImagenes = ModGlobal::Cfg(QStringLiteral("RutaImagenes")).trimmed(); });
    t.paso([&] { ModGlobal::LeeParametrosForm(this, QString(), QString()); });
}

frmDatosImagen::~frmDatosImagen()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Unload"));
    // Runs in the destructor's body, while the window and its children still exist and their
    // geometry can be read.
    t.paso([&] { ModGlobal::GuardaParametrosForm(this, QString()); });
}

void frmDatosImagen::Inicializa(QWidget *ventas)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Inicializa"));
    t.paso([&] {
        // Leaves only this step: without a sales form the window stays where it is, but the steps
        // below still empty the lines, the notes and the picture.
        if (!ventas)
            return;
        const QRect f = ventas->geometry();
        setGeometry(f.left() + f.width() + Controles::aPixeles(20), 0, width(), f.height());
        update();
    });
    t.paso([&] {
        // The grid model counts its width in twips and the widget in pixels, hence the conversion
        // before ficha lays the grid out.
        ficha.MSFlexGrid1.setWidth(aTwips(MSFlexGrid1->width()));
        ficha.Inicializa();
    });
    t.paso([&] { TxtNotas->clear(); });
    t.paso([&] { vaciarImagen(); });
}

void frmDatosImagen::cargarArticulo(const QString &IdArticulo, const QString &idLista, bool lValidacionfinal)
{
    using Carga = Articulos::FichaArticulo::Carga;
    const Carga r = ficha.cargarArticulo(IdArticulo, idLista, lValidacionfinal);
    // The same card is still valid, so neither the file read nor the notes are repeated.
    if (r == Carga::SinCambio)
        return;
    // The picture is looked up only after Leido; the notes are rewritten for every result except
    // SinCambio.
    if (r == Carga::Leido)
        MostrarImagen(IdArticulo);
    mostrarNotas();
}

void frmDatosImagen::mostrarNotas()
{
    TxtNotas->setPlainText(ficha.TxtNotas);
}

void frmDatosImagen::vaciarImagen()
{
    Picture1 = QImage();
    PicImagen->Cls();
}

void frmDatosImagen::MostrarImagen(const QString &IdArticulo)
{
    // A blank code keeps the picture already shown; only a failed read empties it.
    if (IdArticulo.trimmed().isEmpty())
        return;
    const QString ruta = ficha.RutaMiniatura(IdArticulo);
    const Rt_ImgThumbs::ImagenLeida leida = Rt_ImgThumbs::LeeImagen(ruta);
    if (leida.imagen.isNull()) {
        vaciarImagen();
        return;
    }
    // Picture1 keeps the image as read, and the scaled drawing goes to PicImagen.
    Picture1 = leida.imagen;
    FrmImgNew::Escalar_Imagen(Picture1, *PicImagen);
}

void frmDatosImagen::cmdFichaStock_Click()
{
    if (ficha.ArticuloFicha.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Debe seleccionar un articulo"), vbOKOnly);
        return;
    }
    // The launcher is optional: calling an empty std::function would throw. For the code "A100"
    // the parameter is "@IDARTICULO=A100".
    if (IniciaFichaStock)
        IniciaFichaStock(QStringLiteral("@IDARTICULO=") + ficha.ArticuloFicha);
}

void frmDatosImagen::CmdVer_Click()
{
    FrmImgNew::VerImagen(ficha.RutaImagenArticulo, this);
}

bool frmDatosImagen::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == PicImagen && evento->type() == QEvent::MouseButtonDblClick) {
        CmdVer_Click();
        // True ends the event here, so PicImagen does not handle the double click as well.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmDatosImagen::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    Form_Resize();
}

void frmDatosImagen::Form_Resize()
{
    // Every step on its own: a window too small gives sizes that are refused.
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Resize"));
    // The arithmetic below is all in twips, while Qt gives the window's size in pixels.
    const int W = aTwips(width());
    const int H = aTwips(height());
    const int ancho = W - 300;
    // A window narrower than 300 twips would give a negative grid width; nothing is moved then.
    if (ancho < 0 || H < 0)
        return;
    const int altoImagen = H * 30 / 100;
    const int botones = altoImagen + 20;
    // 375 is the buttons' height set in the constructor. With H 10000 the picture takes 3000, the
    // buttons start at 3020, the grid at 3395 with a height of 4500, and the notes at 7915.
    const int arribaGrilla = botones + 375;
    const int altoGrilla = H * 45 / 100;
    // The picture keeps its width; only its height follows the window.
    t.paso([&] { PicImagen->setGeometry(RectTwips(0, 0, aTwips(PicImagen->width()), altoImagen)); });
    t.paso([&] {
        cmdFichaStock->move(cmdFichaStock->x(), Controles::aPixeles(botones));
        CmdVer->move(CmdVer->x(), Controles::aPixeles(botones));
    });
    t.paso([&] { MSFlexGrid1->setGeometry(RectTwips(0, arribaGrilla, ancho, altoGrilla)); });
    t.paso([&] { TxtNotas->setGeometry(RectTwips(0, arribaGrilla + altoGrilla + 20, ancho, H * 25 / 100)); });
    t.paso([&] {
        // The model gets the same width as the view before its columns are shared out again.
        ficha.MSFlexGrid1.setWidth(ancho);
        ficha.AnchosColumnas();
    });
}
