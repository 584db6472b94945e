// The sales form offscreen: the load fills the type combo and the caption follows the selection;
// the quick-entry strips keep their places after any resize.
#include "sales/frmmvvadoza.h"

#include "lookup/geometria_twips.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>

namespace {

// Just FC and RM are defined, no type has letters and every setting reads as one blank, so the
// combo's content depends on this function alone.
Ventas::EntornoCarga entorno()
{
    Ventas::EntornoCarga e;
    e.cfg = [](const QString &) { return QStringLiteral(" "); };
    e.tipos.definido = [](const QString &tc) {
        return tc == QLatin1String("FC") || tc == QLatin1String("RM");
    };
    e.tipos.tieneLetras = [](const QString &) { return false; };
    e.tipos.cfg = e.cfg;
    return e;
}

TEST(FrmMvVadoza, LaCargaLlenaElComboYElTituloSigueLaSeleccion)
{
    FrmMvVadoza f;
    f.estado.pLlamadaInterna = true;
    f.Load(entorno());
    // Index 1 is selected next, so a shorter list must stop the test here.
    ASSERT_GE(f.CmbTC->count(), 2);
    EXPECT_EQ(f.lblTC->text(), QStringLiteral("FC"));
    f.CmbTC->setCurrentIndex(1);
    EXPECT_TRUE(f.estado.mEsFacturaContado);
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("FACTURA CONTADO")));
    // One line break means the company label holds two lines.
    EXPECT_EQ(f.LblEmpresa[2]->text().count(QStringLiteral("\r\n")), 1);
}

TEST(FrmMvVadoza, TirasDeIngresoEnSuLugarTrasCadaCambioDeTamano)
{
    FrmMvVadoza f;
    f.show();
    // The first size lies below the minimum: at 15 twips to the pixel, 9450 by 8055 is 630 by 537
    // pixels, so 400 by 300 has to be widened.
    for (const QSize s : {QSize(400, 300), QSize(1200, 900), QSize(700, 600)}) {
        f.resize(s);
        EXPECT_EQ(GeometriaTwips::Left(f.FrmMarca), 840);
        EXPECT_EQ(GeometriaTwips::Top(f.FrmMarca), 2520);
        EXPECT_EQ(GeometriaTwips::Left(f.FrmCB), 840);
        EXPECT_EQ(GeometriaTwips::Top(f.FrmCB), 520);
        EXPECT_GE(f.width() * 15, 9450);
        EXPECT_GE(f.height() * 15, 8055);
    }
}

} // namespace
