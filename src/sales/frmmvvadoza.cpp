/*
 * Builds the form's widgets and keeps them in step with the widget-free estado. Load fills estado
 * first and then copies it into the controls, while a combo change travels the other way through
 * CmbTC_Click and returns as caption and label. Resizing collects the frames' rectangles, lets
 * AjustaGeometria alter them and applies the result. Measures passed between the two sides are
 * twips, 15 to a pixel.
 */
#include "sales/frmmvvadoza.h"

#include "lookup/geometria_twips.h"
#include "sales/panel_imagen_ui.h"
#include "util/globales.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>

namespace {

// Fractions of a twip are cut toward zero, since Ventas::Rect is filled with whole numbers.
Ventas::Rect rectDe(QWidget *w)
{
    const auto t = [](double v) { return static_cast<int>(v); };
    return {t(GeometriaTwips::Left(w)), t(GeometriaTwips::Top(w)), t(GeometriaTwips::Width(w)),
            t(GeometriaTwips::Height(w))};
}

// A negative width or height coming out of the layout arithmetic becomes 0 before it reaches the
// widget.
void aplicar(QWidget *w, const Ventas::Rect &r)
{
    GeometriaTwips::setGeometria(w, r.left, r.top, std::max(0, r.width), std::max(0, r.height));
}

} // namespace

FrmMvVadoza::FrmMvVadoza(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmMvVadoza"));
    setWindowTitle(QStringLiteral("Carga de Comprobantes de Vadoza"));
    FrmEnc = new QFrame(this);
    CmbTC = new QComboBox(FrmEnc);
    CmbTC->setObjectName(QStringLiteral("CmbTC"));
    lblTC = new QLabel(FrmEnc);
    lblquenda = new QLabel(this);
    lblquenda->hide();
    for (auto &l : LblEmpresa)
        l = new QLabel(this);
    FrmDetalle = new QFrame(this);
    SSTab1 = new QTabWidget(FrmDetalle);
    for (const char *t : {"Servicios", "Articulos", "Otros Conceptos"})
        SSTab1->addTab(new QWidget(SSTab1), QLatin1String(t));
    FrmCB = new QFrame(this);
    FrmMarca = new QFrame(this);
    FrmMarca->hide();
    GeometriaTwips::setGeometria(FrmEnc, 0, 0, 9000, 3710);
    GeometriaTwips::setGeometria(CmbTC, 600, 120, 3000, 315);
    GeometriaTwips::setGeometria(lblTC, 3700, 120, 900, 315);
    GeometriaTwips::setGeometria(FrmDetalle, 0, 3800, 9000, 3500);
    GeometriaTwips::setGeometria(FrmCB, 0, 0, 6000, 500);
    GeometriaTwips::setGeometria(FrmMarca, 0, 0, 6000, 900);
    // Created after the loop that fills LblEmpresa, because it is handed those label pointers.
    panelImagen = std::make_shared<PanelImagenVentas>(this, LblEmpresa);
    connect(CmbTC, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_cargando)
            CmbTC_Click(i);
    });
}

Ventas::ResultadoCarga FrmMvVadoza::Load(const Ventas::EntornoCarga &e)
{
    Ventas::ResultadoCarga r = Ventas::CargaVentas(estado, e, SSTab1->currentIndex());
    // Refilling the combo can emit currentIndexChanged several times with passing indexes. The
    // flag holds those back, and CmbTC_Click then runs once with the final index, or not at all
    // when ListIndex is negative.
    m_cargando = true;
    CmbTC->clear();
    CmbTC->addItems(estado.CmbTC);
    CmbTC->setCurrentIndex(estado.ListIndex);
    m_cargando = false;
    if (estado.ListIndex >= 0)
        CmbTC_Click(estado.ListIndex);
    LblEmpresa[0]->setText(r.empresa.nombre);
    LblEmpresa[1]->setText(r.empresa.domicilio);
    LblEmpresa[2]->setText(r.empresa.credito);
    SSTab1->setCurrentIndex(r.tabInicial);
    panelImagen->reglas.mRutaImagenes =
        Ventas::RutaImagenes(e.cfg ? e.cfg(QStringLiteral("RutaImagenes")) : QString());
    DatosEmpresaPantalla();
    return r;
}

void FrmMvVadoza::CmbTC_Click(int indice)
{
    estado.SeleccionaTC(indice);
    lblTC->setText(estado.lblTC);
    setWindowTitle(estado.Caption);
}

void FrmMvVadoza::MensajeMedio(const QString &Mensaje)
{
    const auto m =
        Ventas::MensajeMedio(Mensaje, estado.mFacturacionPedidosQuenda, ModGlobal::gParametroAdicional);
    lblquenda->setText(m.caption);
    // Pads to six hexadecimal digits, as a style sheet needs: 255 gives #0000ff.
    const auto color = [](unsigned rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); };
    lblquenda->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2").arg(color(m.fondo), color(m.letra)));
    lblquenda->setVisible(m.visible);
}

void FrmMvVadoza::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    Ventas::GeometriaVentas g;
    g.formWidth = width() * 15;
    g.formHeight = height() * 15;
    g.frmEncHeight = FrmEnc->height() * 15;
    g.FrmDetalle = rectDe(FrmDetalle);
    g.SSTab1 = rectDe(SSTab1);
    g.FrmCB = rectDe(FrmCB);
    g.FrmMarca = rectDe(FrmMarca);
    Ventas::AjustaGeometria(g);
    // Runs only if AjustaGeometria changed the form's size, so an accepted size does not trigger
    // another resize. Rounding up keeps the window at least as large as asked: 9001 twips gives
    // 601 pixels, or 9015 twips, where rounding down would give 9000.
    if (g.formWidth != width() * 15 || g.formHeight != height() * 15)
        resize((g.formWidth + 14) / 15, (g.formHeight + 14) / 15);
    aplicar(FrmDetalle, g.FrmDetalle);
    aplicar(SSTab1, g.SSTab1);
    aplicar(FrmCB, g.FrmCB);
    aplicar(FrmMarca, g.FrmMarca);
}

void FrmMvVadoza::DatosEmpresaPantalla()
{
    panelImagen->DatosEmpresaPantalla();
}

void FrmMvVadoza::MostrarEmpresa()
{
    panelImagen->MostrarEmpresa();
}
