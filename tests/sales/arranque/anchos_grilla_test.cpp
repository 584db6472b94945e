// The article-grid widths kept per user, the header fields' help and focus, and the sales form's
// unload, on the engine of this run.
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "sales/arranque/anchos_grilla.h"
#include "sales/arranque/ayuda_encabezado.h"
#include "startup/ajustes_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>

using namespace prueba;

namespace {

class Anchos : public ConAjustes {
protected:
    // A grid of n columns of these widths, w twips wide.
    static void grilla(GrillaFlex &g, const QList<int> &anchos, int w)
    {
        g.setCols(int(anchos.size()));
        for (int c = 0; c < anchos.size(); ++c)
            g.setColWidth(c, anchos[c]);
        g.setWidth(w);
    }
    QString guardado(const QString &clave)
    {
        const auto f = filas(QStringLiteral("SELECT VALOR, VALORAUX FROM TA_CONFIGURACION WHERE CLAVE = ") +
                             DB_Dll::SQLValue(Valor(clave)));
        return f.isEmpty() ? QStringLiteral("<none>") : f[0].value(QStringLiteral("VALORAUX")).textoNoNulo();
    }
    GrillaFlex g1, g2, g3;
};

// Saved under the user's name in capitals, one entry and "|" per column, hidden ones as 0.
TEST_F(Anchos, GuardaElTextoDelUsuario)
{
    grilla(g2, {1500, 4200, 0, 900}, 9000);
    Ventas::GuardaAnchosGrilla(g2, QStringLiteral("ana"));
    EXPECT_EQ(guardado(QStringLiteral("CFG_GRIDART_ANA")), u"1500|4200|0|900|");
    g2.setColWidth(0, 1000);
    Ventas::GuardaAnchosGrilla(g2, QStringLiteral("ana"));
    EXPECT_EQ(guardado(QStringLiteral("CFG_GRIDART_ANA")), u"1000|4200|0|900|");
    EXPECT_EQ(
        filas(QStringLiteral("SELECT CLAVE FROM TA_CONFIGURACION WHERE CLAVE LIKE 'CFG_GRIDART%'")).size(),
        1);
}

// Caps, a 0 that keeps the layout width, a hidden column, a word, a missing last "|".
TEST_F(Anchos, RestauraDentroDeLosTopes)
{
    grilla(g2, {1000, 3000, 0, 800, 700}, 20200);
    grilla(g1, {3000, 9000, 200}, 10400);
    grilla(g3, {9000, 500}, 10400);
    fila(QStringLiteral("CFG_GRIDART_ANA"), QStringLiteral("''"), QStringLiteral("'0|16000|2500|abc|650|'"));
    Ventas::RestauraAnchosGrilla(g1, g2, g3, QStringLiteral("ana"), false, true);
    EXPECT_EQ(g2.ColWidth(0), 1000);  // 0 saved: the layout width
    EXPECT_EQ(g2.ColWidth(1), 14000); // 70 % of 20000
    EXPECT_EQ(g2.ColWidth(2), 0);     // hidden stays hidden
    EXPECT_EQ(g2.ColWidth(3), 800);   // not a number
    EXPECT_EQ(g2.ColWidth(4), 650);
    EXPECT_EQ(g1.ColWidth(0), 1200); // 12 % of 10000
    EXPECT_EQ(g1.ColWidth(1), 5000); // 50 %
    EXPECT_EQ(g1.ColWidth(2), 200);
    EXPECT_EQ(g3.ColWidth(0), 6000); // 60 %
    EXPECT_EQ(g2.GridColor, ColorVB(0xC0C0C0));

    // Without its last "|": the entries before it, then nothing more (no caps, no colours).
    grilla(g2, {1000, 3000, 900}, 20200);
    grilla(g1, {3000}, 10400);
    Ventas::RestauraAnchos(QStringLiteral("1100|3100|950"), g1, g2, g3, true, true);
    EXPECT_EQ(g2.ColWidth(0), 1100);
    EXPECT_EQ(g2.ColWidth(1), 3100);
    EXPECT_EQ(g2.ColWidth(2), 900);
    EXPECT_EQ(g1.ColWidth(0), 3000);
    EXPECT_EQ(g2.GridColor, ColorVB(0xC0C0C0));

    // Point of sale, or lines that may not change: white grid lines.
    for (const auto &[tpv, modifica] : {std::pair{true, true}, std::pair{false, false}}) {
        GrillaFlex g;
        grilla(g, {9000}, 10200);
        Ventas::RestauraAnchos(QStringLiteral("9000|"), g1, g, g3, tpv, modifica);
        EXPECT_EQ(g.GridColor, ColorVB(0xFFFFFF));
        EXPECT_EQ(g.GridColorFixed, ColorVB(0xFFFFFF));
        EXPECT_EQ(g.ColWidth(0), 2000); // 20 % of 10000
    }
    EXPECT_EQ(Ventas::TopeArticulos(8, 10200), 1500);
}

// A round trip on the sales layout: the user's widths back after a new layout.
TEST_F(Anchos, IdaYVueltaSobreLaDisposicion)
{
    EditorCelda e1(QStringLiteral("txtEdit")), e2(QStringLiteral("txtEdit2")), e3(QStringLiteral("txtEdit3"));
    ClsCmnCptes cmn;
    cmn.InicializaGrids(&g1, &g2, &g3, &e1, &e2, &e3, medidorFijo(100), QStringLiteral("FC"));
    g2.setWidth(30200);
    g2.setColWidth(1, 5000);
    Ventas::GuardaAnchosGrilla(g2, QStringLiteral("Ana"));
    cmn.InicializaGrids(&g1, &g2, &g3, &e1, &e2, &e3, medidorFijo(100), QStringLiteral("FC"));
    ASSERT_NE(g2.ColWidth(1), 5000);
    Ventas::RestauraAnchosGrilla(g1, g2, g3, QStringLiteral("ANA"), false, true);
    EXPECT_EQ(g2.ColWidth(1), 5000);
}

// The unload: the way out by how the form was opened; an open transaction rolled back.
TEST_F(Anchos, Descarga)
{
    QStringList pasos;
    Ventas::PasosDescarga p;
    p.GuardaAnchosGrilla = [&] { pasos << QStringLiteral("anchos"); };
    p.GuardaConfigForm = [&] { pasos << QStringLiteral("config"); };
    p.LiberaTotales = [&] { pasos << QStringLiteral("totales"); };
    p.Ocultar = [&] { pasos << QStringLiteral("ocultar"); };
    p.FinalizarAplicacion = [&] { pasos << QStringLiteral("finalizar"); };
    p.SueltaFormulario = [&] { pasos << QStringLiteral("suelta"); };
    p.FinDelPrograma = [&] { pasos << QStringLiteral("fin"); };

    bool aceptar = false;
    Ventas::ModoDescarga m;
    m.pLlamadaInterna = true;
    EXPECT_EQ(Ventas::Form_Unload(m, aceptar, p), Ventas::SalidaDescarga::OcultoAceptado);
    EXPECT_TRUE(aceptar);
    EXPECT_EQ(pasos.join(u' '), u"anchos config totales ocultar");

    for (auto fija : {&Ventas::ModoDescarga::mCpteEnLineaDeComando, &Ventas::ModoDescarga::gAutorizacionNP,
                      &Ventas::ModoDescarga::gModoAutomatico}) {
        pasos.clear();
        aceptar = false;
        Ventas::ModoDescarga n;
        n.pLlamadaInterna = true;
        n.*fija = true;
        EXPECT_EQ(Ventas::Form_Unload(n, aceptar, p), Ventas::SalidaDescarga::Oculto);
        EXPECT_FALSE(aceptar);
        EXPECT_EQ(pasos.join(u' '), u"anchos config totales ocultar");
    }

    // The main window: the program ends after the widths and the layout, and a transaction left
    // open is rolled back, not committed.
    pasos.clear();
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'X_F5'"));
    db->gCnn().BeginTrans();
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'X_F5', 'a')"));
    EXPECT_EQ(Ventas::Form_Unload({}, aceptar, p), Ventas::SalidaDescarga::FinDelPrograma);
    EXPECT_EQ(pasos.join(u' '), u"anchos config totales finalizar ocultar suelta fin");
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_TRUE(filas(QStringLiteral("SELECT CLAVE FROM TA_CONFIGURACION WHERE CLAVE = 'X_F5'")).isEmpty());
}

// Help texts and the help picture's place.
TEST(AyudaEncabezado, TextosYLugar)
{
    EXPECT_EQ(Ventas::TextoAyuda(QStringLiteral("IDLISTA")),
              u"En caso de utilizarse, ingrese la Lista de Precios. Esta recalculara los precios de los "
              u"articulos ingresados.");
    EXPECT_EQ(Ventas::TextoAyuda(QStringLiteral("Observaciones")), u"Ingrese aquí Observaciones");
    EXPECT_EQ(Ventas::TextoAyuda(QStringLiteral("cuenta")).count(QStringLiteral("\r\n")), 1);
    const Ventas::Ayuda a = Ventas::MuestraAyuda(QStringLiteral("IDLISTA"), 1200, 600, 315);
    EXPECT_EQ(std::make_tuple(a.Left, a.Top, a.Visible), std::make_tuple(1920, 925, true));
    for (const char *sin : {"IDDEPOSITO", "PorcRecargo", "adicionaldmd"}) {
        const Ventas::Ayuda b = Ventas::MuestraAyuda(QLatin1String(sin), 0, 0, 0);
        EXPECT_FALSE(b.Visible) << sin;
        EXPECT_FALSE(b.LblHelp.isEmpty());
    }
    EXPECT_EQ(Ventas::MuestraAyuda(QStringLiteral("PorcRecargo"), 0, 0, 0).LblHelp,
              u"Ingrese aquí PorcRecargo");
}

// The focus: the lookup item by the Tag, the active field, the trimmed selection, no help.
TEST(AyudaEncabezado, Foco)
{
    Ventas::EstadoVentas e;
    e.txtfields[21].Text = QStringLiteral("  12  ");
    Ventas::FocoEncabezado f = Ventas::txtfields_GotFocus(e, 21);
    EXPECT_TRUE(f.ConsultaEnabled);
    EXPECT_EQ(std::make_pair(f.SelStart, f.SelLength), std::make_pair(0, 2));
    EXPECT_EQ(e.mIndiceCampoActual, 21);
    EXPECT_FALSE(f.MostrarAyuda);
    f = Ventas::txtfields_GotFocus(e, 1); // DOMICILIO, no Tag
    EXPECT_FALSE(f.ConsultaEnabled);
    EXPECT_EQ(e.mIndiceCampoActual, 1);
    e.mMuestraAyuda = true;
    EXPECT_TRUE(Ventas::txtfields_GotFocus(e, 1).MostrarAyuda);
}

} // namespace
