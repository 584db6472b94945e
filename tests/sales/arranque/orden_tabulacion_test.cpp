// The tab order the position settings give: each configured control moves to its place and shifts
// the others; a later setting wins a shared place.
#include "sales/arranque/orden_tabulacion.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

struct CasoDeTabulacion {
    QHash<QString, QString> ajustes;
    QString control;
    int esperado;
};

TEST(OrdenTabulacion, PosicionesDeLosAjustes)
{
    const std::vector<CampoEncabezado> campos = CamposEncabezado();
    const QStringList diseno = OrdenDeDiseno(campos);
    ASSERT_EQ(diseno.size(), 40);
    EXPECT_EQ(diseno.indexOf(QStringLiteral("MSFlexGrid2")), 38);

    const CasoDeTabulacion casos[] = {
        {{}, QStringLiteral("MSFlexGrid2"), 38},
        {{{QStringLiteral("Sec_Articulos"), QStringLiteral("5")}}, QStringLiteral("MSFlexGrid2"), 4},
        // Both grids at 5: the other-concepts grid, set later, takes the place.
        {{{QStringLiteral("Sec_Articulos"), QStringLiteral("5")},
          {QStringLiteral("Sec_Otros"), QStringLiteral("5")}},
         QStringLiteral("MSFlexGrid3"),
         4},
        {{{QStringLiteral("Sec_Articulos"), QStringLiteral("5")},
          {QStringLiteral("Sec_Otros"), QStringLiteral("5")}},
         QStringLiteral("MSFlexGrid2"),
         5},
        // A header field by its DataField, whatever its case; a place beyond the last is the last.
        {{{QStringLiteral("Sec_SUCURSALCUENTA"), QStringLiteral("1")}}, NombreCampo(30), 0},
        {{{QStringLiteral("Sec_Cpte"), QStringLiteral("200")}}, QStringLiteral("CmbTC"), 39},
        {{{QStringLiteral("Sec_Fecha"), QStringLiteral("tres")}}, NombreCampo(10), 11},
    };
    for (const CasoDeTabulacion &c : casos) {
        OrdenTabulacion orden(diseno);
        const PosicionesTab p =
            LeePosicionesTab([&c](const QString &k) { return c.ajustes.value(k, QStringLiteral(" ")); });
        AplicaPosicionesTab(p, campos, orden);
        EXPECT_EQ(orden.TabIndex(c.control), c.esperado) << c.control.toStdString();
        EXPECT_EQ(orden.controles().size(), diseno.size());
    }

    OrdenTabulacion orden(diseno);
    orden.setTabIndex(QStringLiteral("NoExiste"), 0);
    EXPECT_EQ(orden.controles(), diseno);
}

} // namespace
