/*
 * Puts the focus and help rules of the Ventas namespace onto Qt widgets. FocoEnCampo runs those
 * rules first, then paints the box, selects its text and, when the rules ask for it, calls
 * MuestraAyuda to caption and place the help picture. FocoFueraDeCampo sets the plain colours and
 * hides the picture, so the two work as a pair around a field's focus.
 */
#include "sales/formulario/ayuda_encabezado_ui.h"

#include "lookup/geometria_twips.h"
#include "platform/color_vb.h"
#include "startup/arranque.h"
#include "util/controles.h"
#include "util/posicion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace VentasUi {

namespace {

void colores(QLineEdit *campo, ColorVB fondo, ColorVB letra)
{
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, Controles::ColorQt(fondo));
    p.setColor(QPalette::Text, Controles::ColorQt(letra));
    campo->setPalette(p);
}

} // namespace

void MuestraAyuda(const QString &dataField, QWidget *campo, QWidget *PicHelp, QLabel *LblHelp)
{
    if (!campo || !PicHelp)
        return;
    double left = GeometriaTwips::Left(campo);
    double top = GeometriaTwips::Top(campo);
    // Left and Top are relative to the field's own parent, so they serve only when PicHelp shares
    // it. Otherwise both origins are mapped to PicHelp's window and subtracted: a field at (100,
    // 50) there and a parent at (20, 10) give (80, 40) pixels, which are then turned into twips.
    if (campo->parentWidget() != PicHelp->parentWidget() && PicHelp->parentWidget()) {
        const QPoint p = campo->mapTo(PicHelp->window(), QPoint(0, 0)) -
                         PicHelp->parentWidget()->mapTo(PicHelp->window(), QPoint(0, 0));
        left = Controles::aTwips(p.x());
        top = Controles::aTwips(p.y());
    }
    const Ventas::Ayuda a =
        Ventas::MuestraAyuda(dataField, int(left), int(top), int(GeometriaTwips::Height(campo)));
    if (LblHelp)
        LblHelp->setText(a.LblHelp);
    GeometriaTwips::setLeft(PicHelp, a.Left);
    GeometriaTwips::setTop(PicHelp, a.Top);
    PicHelp->setVisible(a.Visible);
    if (a.Visible)
        PicHelp->raise();
}

Ventas::FocoEncabezado FocoEnCampo(Ventas::EstadoVentas &estado, int Index, QLineEdit *campo,
                                   QWidget *PicHelp, QLabel *LblHelp)
{
    Ventas::FocoEncabezado f = Ventas::txtfields_GotFocus(estado, Index);
    if (!campo)
        return f;
    // The box shows the field: its own text is the one selected.
    f.SelLength = int(campo->text().trimmed().size());
    colores(campo, ModGlobal::gColorFondoFoco, ModGlobal::gColorLetraFoco);
    campo->setSelection(f.SelStart, f.SelLength);
    if (f.MostrarAyuda)
        MuestraAyuda(estado.txtfields.at(std::size_t(Index)).DataField, campo, PicHelp, LblHelp);
    return f;
}

void FocoFueraDeCampo(QLineEdit *campo, QWidget *PicHelp)
{
    if (campo)
        colores(campo, ColorRGB(255, 255, 255), ColorRGB(0, 0, 0));
    if (PicHelp)
        PicHelp->hide();
}

} // namespace VentasUi
