// The shape of the sales form: tab-order positions, the opening line tab and the resize geometry.
#include "sales/arranque/disposicion_ventas.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

// Adapts a plain map to the reader callback. A missing key answers a single space, so the reader
// must take blank text as no position.
PosicionesTab posiciones(const QHash<QString, QString> &t)
{
    return LeePosicionesTab([&t](const QString &k) { return t.value(k, QStringLiteral(" ")); });
}

TEST(TabInicial, SegunLasPosicionesDeLasGrillas)
{
    auto p = posiciones({});
    EXPECT_EQ(p, PosicionesTab{});
    // With neither grid positioned the answer is tab 0, even though the second argument is 2.
    EXPECT_EQ(TabInicial(p, 2), 0);

    p = posiciones({{QStringLiteral("Sec_Articulos"), QStringLiteral("5")}});
    EXPECT_EQ(p[PosArticulos], 5);
    EXPECT_EQ(TabInicial(p, 0), 1);

    p = posiciones({{QStringLiteral("Sec_Articulos"), QStringLiteral("5")},
                    {QStringLiteral("Sec_Otros"), QStringLiteral("5")}});
    // At equal positions, 5 and 5, the second argument decides: 0 opens tab 0 and 2 opens tab 2.
    EXPECT_EQ(TabInicial(p, 0), 0);
    EXPECT_EQ(TabInicial(p, 2), 2);

    p = posiciones({{QStringLiteral("Sec_Otros"), QStringLiteral("3")},
                    {QStringLiteral("Sec_CUENTA"), QStringLiteral("dos")}});
    EXPECT_EQ(TabInicial(p, 0), 2);
    // "dos" is not a number, so the account's position becomes 0 instead of failing.
    EXPECT_EQ(p[1], 0);
}

TEST(Geometria, MinimoYTirasEnSuLugar)
{
    GeometriaVentas g;
    g.formWidth = 6000;
    g.formHeight = 5000;
    g.FrmDetalle.height = 3000;
    g.FrmMarca = {10, 10, 100, 500};
    g.FrmCB = {1, 2, 3, 4};
    AjustaGeometria(g);
    EXPECT_EQ(g.formWidth, 9450);
    EXPECT_EQ(g.formHeight, 8055);
    // The frame follows the height already raised to the minimum: 8055 - 1500 = 6555, where the
    // original 5000 would give 3500.
    EXPECT_EQ(g.FrmDetalle.height, 8055 - 1500);
    EXPECT_EQ(g.FrmMarca.left, 840);
    EXPECT_EQ(g.FrmMarca.top, 2520);
    EXPECT_EQ(g.FrmCB.left, 840);
    EXPECT_EQ(g.FrmCB.top, 520);

    // Too short for the detail frame to grow: it keeps its height; the grids follow the tab control.
    GeometriaVentas h;
    h.formWidth = 12000;
    h.formHeight = 8055;
    h.frmEncHeight = 3710;
    h.FrmDetalle.height = 2000;
    h.lblDetalle.height = 240;
    AjustaGeometria(h);
    EXPECT_EQ(h.FrmDetalle.height, 2000);
    // Each height derives from the one before: frame 2000, tab control 2000 - 240 - 60 = 1700,
    // grid 1700 - 600 = 1100.
    EXPECT_EQ(h.SSTab1.height, 2000 - 240 - 60);
    EXPECT_EQ(h.MSFlexGrid2.height, h.SSTab1.height - 600);
    EXPECT_EQ(h.FrmDetalle.width, 12000 - 300);
}

} // namespace
