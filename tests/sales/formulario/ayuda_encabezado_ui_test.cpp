// The header fields' focus and help on widgets, offscreen.
#include "lookup/geometria_twips.h"
#include "platform/color_vb.h"
#include "sales/formulario/ayuda_encabezado_ui.h"
#include "startup/arranque.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>

namespace {

// One run through a field's focus: entering with help off, entering with help on, leaving, then
// the warehouse field. Each step starts from the widget state the step before it left, so the
// order matters.
TEST(AyudaEncabezadoUi, FocoColoresSeleccionYAyuda)
{
    QWidget form;
    QWidget *enc = new QWidget(&form);
    GeometriaTwips::setGeometria(enc, 300, 450, 9000, 3000);
    auto *campo = new QLineEdit(enc);
    // The field sits inside the header and the header inside the form, so its place on the form is
    // the sum of both offsets; the help's position further down relies on this.
    GeometriaTwips::setGeometria(campo, 1200, 600, 1500, 315);
    auto *PicHelp = new QWidget(&form);
    auto *LblHelp = new QLabel(PicHelp);
    PicHelp->hide();
    ModGlobal::gColorFondoFoco = ColorRGB(0, 0, 128);
    ModGlobal::gColorLetraFoco = ColorRGB(255, 255, 0);

    Ventas::EstadoVentas e;
    const int lista = e.IndiceCampo(QStringLiteral("IDLISTA"));
    // The text has five characters, but only two are left after trimming. The selection starts at
    // 0 and takes those two, which gives " 1" and not "12".
    campo->setText(QStringLiteral(" 12  "));
    Ventas::FocoEncabezado f = VentasUi::FocoEnCampo(e, lista, campo, PicHelp, LblHelp);
    EXPECT_TRUE(f.ConsultaEnabled);
    EXPECT_EQ(campo->selectionStart(), 0);
    EXPECT_EQ(campo->selectedText(), QStringLiteral(" 1"));
    EXPECT_EQ(campo->palette().color(QPalette::Base), QColor(0, 0, 128));
    // isHidden reads the widget's own flag. The form is never shown here, so isVisible would be
    // false in either case and prove nothing.
    EXPECT_TRUE(PicHelp->isHidden()); // the form never shows the help

    e.mMuestraAyuda = true;
    VentasUi::FocoEnCampo(e, lista, campo, PicHelp, LblHelp);
    EXPECT_FALSE(PicHelp->isHidden());
    EXPECT_TRUE(LblHelp->text().startsWith(QStringLiteral("En caso de utilizarse")));
    // In the form's coordinates: (300 + 1200) + 720, (450 + 600) + 315 + 10.
    EXPECT_EQ(GeometriaTwips::Left(PicHelp), 2220);
    EXPECT_EQ(GeometriaTwips::Top(PicHelp), 1375);

    // Leaving the field hides the help and puts the white background back.
    VentasUi::FocoFueraDeCampo(campo, PicHelp);
    EXPECT_TRUE(PicHelp->isHidden());
    EXPECT_EQ(campo->palette().color(QPalette::Base), QColor(255, 255, 255));

    // The warehouse field: caption set, picture hidden.
    VentasUi::MuestraAyuda(QStringLiteral("IDDEPOSITO"), campo, PicHelp, LblHelp);
    EXPECT_EQ(LblHelp->text(), QStringLiteral("Ingrese aquí IDDEPOSITO"));
    EXPECT_TRUE(PicHelp->isHidden());
}

} // namespace
