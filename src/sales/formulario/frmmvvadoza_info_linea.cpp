// The warehouse limits, the current-line labels and the lumber-yard metres joined to the sales form:
// the header fields and colour settings they read, the picture panel and the labels that show them.
#include "document/grilla/grilla_flex.h"
#include "sales/formulario/frmmvvadoza_interno.h"

#include "platform/servicios.h"
#include "sales/formulario/panel_imagen_ui.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace {

// A label's back and text colours; a system colour (high bit set) leaves the style's own.
void pintar(QLabel *l, ColorVB fondo, ColorVB letra)
{
    // ColorVB keeps red in the lowest byte and blue in the third, so 0x0000FF becomes QColor(255,
    // 0, 0).
    const auto color = [](ColorVB c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    // Starting from the application's palette, not the label's current one, drops colours set by
    // an earlier call when a system colour follows.
    QPalette p = QApplication::palette(l);
    const bool sistema = (std::uint32_t(fondo) & 0x80000000u) != 0;
    if (!sistema)
        p.setColor(QPalette::Window, color(fondo));
    if ((std::uint32_t(letra) & 0x80000000u) == 0)
        p.setColor(QPalette::WindowText, color(letra));
    l->setAutoFillBackground(!sistema);
    l->setPalette(p);
}

} // namespace

void FrmMvVadoza::VerificaMinMaxDeposito(GrillaFlex &MSFlexGrid2, bool opcion)
{
    Ventas::EntradaMinMax e;
    const auto campo = [this](const char *dataField) {
        // A field the form lacks gives an empty string; the sign is tested before the cast, which
        // would turn -1 into a huge index.
        const int i = estado.IndiceCampo(QString::fromLatin1(dataField));
        return i < 0 ? QString() : estado.txtfields[std::size_t(i)].Text;
    };
    e.IdDeposito = campo("IdDeposito");
    e.sucursal = campo("sucursal");
    e.Fecha = campo("Fecha");
    // The bound is the target's size, so mStkNivel must hold at least as many levels.
    for (std::size_t i = 0; i < e.Stk_Nivel.size(); ++i)
        e.Stk_Nivel[i] = Ventas::ColorNivel(estado.mStkNivel[i]);
    Ventas::VerificaMinMaxDeposito(MSFlexGrid2, opcion, e);
}

void FrmMvVadoza::MuestraMarca()
{
    Ventas::AjustesInfoLinea a = Ventas::AjustesInfoLinea::globales();
    // Set on a local copy, so the shared settings keep their own value.
    a.mRecorriendoGrilla = banderasLineas.mRecorriendoGrilla;
    a.MostrarImagen = [this](const QString &codigo) {
        panelImagen->MostrarImagen(codigo, area.mValidacionFinal, area.mCargandoGrilla, DatosImagen());
    };
    // repaint() draws at once instead of waiting for the event loop, so the detail shows while the
    // call is still running.
    a.repintarDetalle = [this] {
        if (lblDetalle) {
            lblDetalle->setText(etiquetasLinea.lblDetalle);
            lblDetalle->repaint();
        }
    };
    GrillaFlex &g = area.MSFlexGrid2;
    // With no such row, as when Row and Rows are both 1, the labels keep their previous text.
    if (g.Row() >= g.Rows())
        return;
    Servicios::exigir("AjustesInfoLinea", sinLlenar(a));
    Ventas::MuestraMarca(g, etiquetasLinea, a);
    mostrarEtiquetasLinea();
}

void FrmMvVadoza::MostrarTotalML()
{
    Ventas::MostrarTotalML(area.MSFlexGrid2, etiquetasLinea, Ventas::AjustesInfoLinea::globales());
    // Without MADERERA the label is left alone, since the save attempts write their messages to it
    // too.
    if (LblMsj && Ventas::AjustesInfoLinea::globales().MADERERA)
        LblMsj->setText(etiquetasLinea.LblMsj);
}

void FrmMvVadoza::mostrarEtiquetasLinea()
{
    if (lblDetalle)
        lblDetalle->setText(etiquetasLinea.lblDetalle);
    for (std::size_t i = 0; i < lblStockInfo.size(); ++i)
        if (lblStockInfo[i])
            lblStockInfo[i]->setText(etiquetasLinea.lblStockInfo[i]);
    // Of these labels only index 2 carries its own colours, reapplied with each refresh.
    if (lblStockInfo[2])
        pintar(lblStockInfo[2], etiquetasLinea.fondoStockInfo2, etiquetasLinea.letraStockInfo2);
}
