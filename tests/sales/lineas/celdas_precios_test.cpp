// The price, discount, tax and dimension cells of the field validation and the line recalculation
// step, on the engine of this run: prices by letter and final prices, the forced-price refusal,
// the discount limit, the amount carried by a code, and the lumber-yard dimensions.
#include "sales/lineas/celdas_precios.h"

#include "db/db_dll.h"
#include "document/totales_prueba.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/lineas_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;
namespace C = ColArticulo;

// Drives the price cells the way an operator does: a test fills row 1 of the articles grid, leaves
// a cell with some text through celda(), and reads back the grid, the recorded steps and the total
// shown. The line recalculation, the forced-price check and the auxiliary text boxes are replaced
// by lambdas that log to pasos or fill members, so a test can assert which steps ran and in what
// order. The AchicoCampoValida2, ValidaPrecioEsp and CampoValida4 tests skip the cell and call the
// branch object r directly. Everything hangs on SetUp, which installs r on v before any cell is
// validated.
class CeldasPrecios : public prueba::ConTotales {
protected:
    // Builds the state shared by the tests: document type "FC", letter "A", a standard rate of 21,
    // a discount limit of 10 and the lumber-yard mode off. The lambdas read the fixture members
    // when they are called, so a test may change insumosExentos, txtAux3Visible or mensajeForzado
    // after SetUp and still be obeyed.
    void SetUp() override
    {
        prueba::ConTotales::SetUp();
        usarDialogoFalso();
        ajuste("PIVA", "21");
        // These are process-wide globals, not fixture members, so they have to be set again for
        // each test. MedidasSoloEnModoMaderera turns gMaderera on and leaves it on; without the
        // reset here, the tests that run after it in the same process would start in that mode.
        ModGlobal::gMaxDto = Moneda::desdeDouble(10);
        ModGlobal::gMaderera = false;
        ModGlobal::gMadTiras = QStringLiteral("TI");
        ModGlobal::gMadHojas = QStringLiteral("HO");
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP"))};
        f.ListIndex = 0;
        // A setting that was not loaded reads as one blank, not as an empty string. No test of
        // this fixture fills ajustes, so v.cfg answers " " to whatever key it is asked for; final
        // prices are therefore switched on through ajuste() together with v.mPreciosFinales.
        v.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        condicion("1"); // letter "A"
        g2.setRows(3);
        g2.setRow(1);
        LineasValidacion l = prueba::lineasDePrueba(g1, g2, g3, totalesPropios);
        l.ChkInsumosExentos = [this] { return insumosExentos; };
        l.MuestraImporte = [this](const QString &importe) { totalesMostrados << importe; };
        r = RamasPrecios::instalar(v, l);
        // The hook hands the branches the form's current rate and the visibility of TxtAux3. Tests
        // that call AchicoCampoValida2 directly and depend on the default rate write r->estado
        // themselves rather than count on this hook.
        r->actualizaEstado = [this](EstadoPrecios &e) {
            e.mAlicuotaIVA = 21;
            e.TxtAux3Visible = txtAux3Visible;
        };
        ServiciosPrecios &s = r->servicios;
        // Logs both arguments, so "Recalcula(1,)" is a call with largo true and an empty text.
        // With sinEquivalencia set it behaves like a failed unit conversion: it shows its own box
        // first and then raises the form's error flag, which the caller has to notice after the
        // call returns.
        s.RecalculaLineaArticulo = [this](bool largo, const QString &t) {
            pasos << QStringLiteral("Recalcula(%1,%2)").arg(largo).arg(t);
            if (sinEquivalencia) {
                Dialogos::MsgBox(
                    QStringLiteral("La Unidad Informada no Tiene Equivalencias con la unidad Base"),
                    vbCritical, QString());
                f.mHayError = true;
            }
        };
        s.CalculaImportesLineaArticulo = [this](bool b) {
            pasos << QStringLiteral("CalculaImportes(%1)").arg(b);
        };
        s.MostrarTotalML = [this] { pasos << QStringLiteral("MostrarTotalML"); };
        // The message is an output argument: an empty mensajeForzado lets the price through, and a
        // text makes the validation refuse the cell and show that same text.
        s.AnalizaPrecioForzado = [this](QString &m) {
            pasos << QStringLiteral("AnalizaPrecioForzado");
            m = mensajeForzado;
        };
        s.setTxtAux2 = [this](const QString &t) { TxtAux2 = t; };
        s.setTxtAux3 = [this](const QString &t) { TxtAux3 = t; };
        s.TxtAux3_GotFocus = [this] { pasos << QStringLiteral("TxtAux3_GotFocus"); };
    }
    // Sets the VAT condition that decides the letter. In these tests "1" gives letter "A"; the
    // direct calls pass "4" for letter "B" as an argument instead of going through this field.
    void condicion(const char *c)
    {
        f.txtfields.at(std::size_t(f.IndiceCampo(QStringLiteral("CONDICIONIVA")))).Text =
            QString::fromLatin1(c);
    }
    // A line of row 1 at 100 a unit, quantity 2, rate 21, list without VAT.
    void lineaBase()
    {
        linea(g2, {{C::Codigo, "A1"},
                   {C::Cantidad, "2"},
                   {C::PrecioUnitario, "100"},
                   {C::PrecioSinIVA, "100"},
                   {C::TasaIVA, "21"},
                   {C::Exento, "0"},
                   {C::ListaConIVA, "0"}});
    }
    // The operator leaves a cell of the articles grid with this text; true when it stands. A
    // refusal shows its message, kept in ultimoMensaje.
    bool celda(const char *dataField, const QString &texto, bool refusal = false, int cajas = 1)
    {
        DialogosDePrueba dialogos;
        for (int i = 0; refusal && i < cajas; ++i)
            dialogos->responder(vbOK);
        ControlSuelto editor(QStringLiteral("txtEdit2"), QString::fromLatin1(dataField), texto);
        v.CampoValida(editor);
        ultimoMensaje = dialogos->vistos().isEmpty() ? QString() : dialogos->ultimo().texto;
        return !f.mHayError;
    }
    QString c(int col) const { return g2.TextMatrix(1, col); }
    void poner(int col, const QString &t) { g2.setTextMatrix(1, col, t); }

    // Declaration order matters: v is built from f and carga, and members are constructed in the
    // order they are declared, so both must stay above it.
    EstadoVentas f;
    bool carga = false;
    ValidacionCampos v{f, carga};
    QHash<QString, QString> ajustes;
    std::unique_ptr<clsTotales> totalesPropios;
    std::shared_ptr<RamasPrecios> r;
    int insumosExentos = 0;
    bool txtAux3Visible = false, sinEquivalencia = false;
    QString mensajeForzado, TxtAux2, TxtAux3, ultimoMensaje;
    QStringList pasos, totalesMostrados;
};

// ---- Line recalculation step --------------------------------------------------------------------

TEST_F(CeldasPrecios, RecalculoCompletoDeLineaYTotalDelDocumento)
{
    lineaBase();
    poner(C::Exento, QString()); // a blank exempt cell reads as not exempt
    ASSERT_TRUE(celda("ArtImporte", QStringLiteral("150")));
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioSinIVA)), m("150"));
    EXPECT_EQ(Moneda::desdeTexto(c(C::Total)), m("300"));
    ASSERT_EQ(totalesMostrados.size(), 1);
    EXPECT_EQ(Moneda::desdeTexto(totalesMostrados.first()), m("363"));
    EXPECT_EQ(pasos, QStringList{QStringLiteral("AnalizaPrecioForzado")});
}

// The box has three states and just the value 1 counts as ticked. With 0 or 2 the line of 200 pays
// VAT and the document shows 242; with 1 it stays at 200.
TEST_F(CeldasPrecios, ArticulosExentosSoloConLaCasillaMarcada)
{
    struct Caso {
        int casilla;
        const char *total;
    };
    for (const Caso &caso : {Caso{0, "242"}, Caso{1, "200"}, Caso{2, "242"}}) {
        totalesMostrados.clear();
        lineaBase();
        insumosExentos = caso.casilla;
        ASSERT_TRUE(celda("ArtImporte", QStringLiteral("100"))) << caso.casilla;
        ASSERT_EQ(totalesMostrados.size(), 1);
        EXPECT_EQ(Moneda::desdeTexto(totalesMostrados.first()), m(caso.total)) << caso.casilla;
    }
}

// A line with internal taxes under final prices takes a short path: the external recalculation
// runs, while the price cells and the document total are left alone. During the final validation
// even that recalculation is skipped, which leaves the forced-price check as the one step common
// to both passes.
TEST_F(CeldasPrecios, ImpuestosInternosAPreciosFinalesSoloRecalculanLaLinea)
{
    ajuste("PreciosFinales", "SI");
    v.mPreciosFinales = true;
    for (bool validando : {false, true}) {
        pasos.clear();
        totalesMostrados.clear();
        lineaBase();
        poner(C::Impuestos, QStringLiteral("5"));
        // A value no computation here would give, so finding it unchanged proves the cell was not
        // written.
        poner(C::PrecioSinIVA, QStringLiteral("77"));
        f.mValidacionFinal = validando;
        ASSERT_TRUE(celda("ArtImporte", QStringLiteral("150"))) << validando;
        // No price cells, no document total; the limits are still checked.
        EXPECT_EQ(c(C::PrecioSinIVA), QStringLiteral("77"));
        EXPECT_TRUE(totalesMostrados.isEmpty());
        const QStringList esperados =
            validando ? QStringList{QStringLiteral("AnalizaPrecioForzado")}
                      : QStringList{QStringLiteral("Recalcula(0,)"), QStringLiteral("AnalizaPrecioForzado")};
        EXPECT_EQ(pasos, esperados) << validando;
    }
    mensajeForzado = QStringLiteral("Precio por debajo del permitido");
    f.mValidacionFinal = false;
    EXPECT_FALSE(celda("ArtImporte", QStringLiteral("1"), true));
    EXPECT_EQ(ultimoMensaje, mensajeForzado);
}

// The forced-price check comes after the recalculation and does not undo it. The refusal therefore
// leaves the line at the new price, 50 x 2 = 100, and the document total already shown at 121.
TEST_F(CeldasPrecios, PrecioForzadoRechazaYDejaLaLineaNueva)
{
    lineaBase();
    mensajeForzado = QStringLiteral("Precio por debajo del permitido");
    EXPECT_FALSE(celda("ArtImporte", QStringLiteral("50"), true));
    EXPECT_EQ(ultimoMensaje, mensajeForzado);
    EXPECT_EQ(Moneda::desdeTexto(c(C::Total)), m("100"));
    ASSERT_EQ(totalesMostrados.size(), 1);
    EXPECT_EQ(Moneda::desdeTexto(totalesMostrados.first()), m("121"));
}

TEST_F(CeldasPrecios, ProformaAPreciosFinalesNoLeeLaCeldaExenta)
{
    ajuste("PreciosFinales", "SI");
    v.mPreciosFinales = true;
    f.ListIndex = 1; // "FP"
    lineaBase();
    // This text is neither a number nor a yes/no value. The price is accepted because on this
    // path, type "FP" with final prices, the content of the exempt cell does not matter.
    poner(C::Exento, QStringLiteral("quizás"));
    EXPECT_TRUE(celda("ArtImporte", QStringLiteral("100")));
}

// ---- Unit price --------------------------------------------------------------------------------

TEST_F(CeldasPrecios, PrecioConIvaSeAnulaSoloAnteUnPrecioDistinto)
{
    struct Caso {
        const char *tecleado;
        bool validando;
        const char *esperado;   // column 30 at the end
        const char *formateado; // column 17
    };
    for (const Caso &caso : {Caso{"120", false, "0", "120,00"}, Caso{"100,00", false, "150", "100,00"},
                             Caso{"120", true, "150", "120,00"}}) {
        lineaBase();
        poner(C::ListaConIVA, QStringLiteral("-1")); // keeps whatever column 30 holds
        poner(C::PrecioConIVA, QStringLiteral("150"));
        // Blanked so that a total found at the end can only come from this recalculation.
        poner(C::Total, QString());
        f.mValidacionFinal = caso.validando;
        ASSERT_TRUE(celda("ArtImporte", QString::fromLatin1(caso.tecleado))) << caso.tecleado;
        EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioConIVA)), m(caso.esperado))
            << caso.tecleado << caso.validando;
        // Formatted and the line recalculated in every case.
        EXPECT_EQ(c(C::PrecioUnitario), QString::fromLatin1(caso.formateado)) << caso.tecleado;
        EXPECT_FALSE(c(C::Total).isEmpty()) << caso.tecleado;
    }
}

// The limit is on the length of the text, not on the amount: 13 characters are refused, while
// "123456789,12", with 12, passes. A refusal keeps the old price in the grid; as TxtAux3 is
// visible here, it is also emptied and receives the focus again so the operator can retype.
TEST_F(CeldasPrecios, PrecioDeTreceCaracteresSeRechaza)
{
    lineaBase();
    txtAux3Visible = true;
    TxtAux3 = QStringLiteral("1234567890123");
    EXPECT_FALSE(celda("ArtImporte", QStringLiteral("1234567890123"), true));
    EXPECT_EQ(ultimoMensaje, QStringLiteral("Precio Incorrecto!"));
    EXPECT_TRUE(TxtAux3.isEmpty());
    EXPECT_EQ(pasos, QStringList{QStringLiteral("TxtAux3_GotFocus")});
    EXPECT_EQ(c(C::PrecioUnitario), QStringLiteral("100"));
    EXPECT_TRUE(celda("ArtImporte", QStringLiteral("123456789,12")));
    EXPECT_EQ(c(C::PrecioUnitario), QStringLiteral("123456789,12"));
}

// ---- AchicoCampoValida2 ------------------------------------------------------------------------

TEST_F(CeldasPrecios, AchicoCampoValida2Alicuotas)
{
    struct Caso {
        int tipo; // 0 "FC", 1 "FP"
        bool roba, sinIva;
        const char *tasa, *exento, *esperada;
    };
    for (const Caso &caso :
         {Caso{0, false, false, "0", "0", "21"}, Caso{0, false, false, " ", "0", "21"},
          Caso{1, true, false, "0", "0", "0"}, Caso{1, false, false, "0", "0", "21"},
          Caso{0, false, true, "0", "0", "0"}, Caso{0, false, false, "10,5", "1", "0"},
          Caso{0, false, false, "10,5", "-1", "0"}, Caso{0, false, false, "10,5", "0", "10,5"}}) {
        lineaBase();
        poner(C::TasaIVA, QString::fromLatin1(caso.tasa));
        poner(C::Exento, QString::fromLatin1(caso.exento));
        f.ListIndex = caso.tipo;
        v.mRobaIvaProforma = caso.roba;
        r->estado.mAlicuotaIVA = 21;
        bool sinIva = caso.sinIva;
        r->AchicoCampoValida2(sinIva, QStringLiteral("ArtImporte"), Moneda(), QStringLiteral("1"));
        EXPECT_EQ(c(C::TasaIVA), QString::fromLatin1(caso.esperada))
            << caso.tipo << caso.roba << caso.sinIva << caso.tasa << caso.exento;
    }
}

TEST_F(CeldasPrecios, AchicoCampoValida2Precios)
{
    // Final prices from the price cell: without VAT by letter after the internal and fuel taxes.
    ajuste("PreciosFinales", "SI");
    v.mPreciosFinales = true;
    lineaBase();
    // The price carries everything, so the taxes come off before the VAT: 131 - 6 - 4 = 121, and
    // 121 / 1.21 = 100. Dividing first would give another result. The unit price ends at 121,
    // without the two taxes, and the 9 in the column with VAT is overwritten. The cell name is in
    // lower case because names are matched without regard to case.
    linea(g2, {{C::PrecioUnitario, "131"}, {C::Impuestos, "6"}, {C::ITC, "4"}, {C::PrecioConIVA, "9"}});
    bool sinIva = false;
    r->AchicoCampoValida2(sinIva, QStringLiteral("artimporte"), Moneda(), QStringLiteral("1"));
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioSinIVA)), m("100"));
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioConIVA)), m("121"));
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioUnitario)), m("121"));

    // Final prices from the quantity: columns 17, 20 and 30 left alone (17 only formatted).
    lineaBase();
    linea(g2, {{C::PrecioSinIVA, "77"}, {C::PrecioConIVA, "88"}, {C::ListaConIVA, "-1"}});
    r->AchicoCampoValida2(sinIva, QStringLiteral("CANTIDAD"), Moneda(), QStringLiteral("1"));
    EXPECT_EQ(c(C::PrecioUnitario), QStringLiteral("100,00"));
    EXPECT_EQ(c(C::PrecioSinIVA), QStringLiteral("77"));
    EXPECT_EQ(c(C::PrecioConIVA), QStringLiteral("88"));
}

// With letter "A" the price with VAT is derived from the unit price: 100 x 1.21 = 121, or plain
// 100 when the line is exempt. A price list that already includes VAT (-1) keeps the value it
// brought, the 9 here. Letter "B" ignores that list flag and takes the unit price itself.
TEST_F(CeldasPrecios, AchicoCampoValida2PrecioConIva)
{
    struct Caso {
        const char *condicion, *exento, *lista, *esperado;
    };
    // Without final prices: letter "A" keeps the price as the price without VAT.
    for (const Caso &caso : {Caso{"1", "0", "0", "121"}, Caso{"1", "0", "-1", "9"},
                             Caso{"1", "-1", "0", "100"}, Caso{"4", "0", "-1", "100"}}) {
        lineaBase();
        poner(C::Exento, QString::fromLatin1(caso.exento));
        poner(C::ListaConIVA, QString::fromLatin1(caso.lista));
        poner(C::PrecioConIVA, QStringLiteral("9"));
        bool sinIva = false;
        r->AchicoCampoValida2(sinIva, QStringLiteral("ArtImporte"), Moneda(),
                              QString::fromLatin1(caso.condicion));
        EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioConIVA)), m(caso.esperado))
            << caso.condicion << caso.exento << caso.lista;
    }
    // Letter "B": column 30 is a copy of column 17.
    lineaBase();
    bool sinIva = false;
    r->AchicoCampoValida2(sinIva, QStringLiteral("ArtImporte"), Moneda(), QStringLiteral("4"));
    // Compared as text, not as amounts, so the copy must carry the same formatting too.
    EXPECT_EQ(c(C::PrecioConIVA), c(C::PrecioUnitario));
}

// ---- ValidaPrecioEsp ---------------------------------------------------------------------------

TEST_F(CeldasPrecios, ValidaPrecioEspCantidadYPrecioDelImporte)
{
    lineaBase();
    Moneda precio = m("300"), cal;
    double cantidad = 0;
    r->ValidaPrecioEsp(precio, m("120"), cantidad, QStringLiteral("4"), m("99"), cal);
    EXPECT_DOUBLE_EQ(cantidad, 2.5);
    EXPECT_EQ(precio, m("120"));
    EXPECT_EQ(cal, m("120"));
    EXPECT_EQ(c(C::Cantidad), QStringLiteral("2,5"));
    EXPECT_EQ(TxtAux2, QStringLiteral("2,5"));
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioUnitario)), m("120"));

    // Letter "A" without final prices: the unit price is the price without VAT, the internal and
    // fuel taxes taken off once.
    lineaBase();
    linea(g2, {{C::Impuestos, "6"}, {C::ITC, "4"}});
    // Amount and reference are equal, so the quantity is 1. Then (131 - 6 - 4) / 1.21 = 100 is the
    // price without VAT, and 121 the price with it. Taking the taxes off twice would start from
    // 111 and miss both figures.
    precio = m("131");
    r->ValidaPrecioEsp(precio, m("131"), cantidad, QStringLiteral("1"), Moneda(), cal);
    EXPECT_DOUBLE_EQ(cantidad, 1);
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioSinIVA)), m("100"));
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioUnitario)), m("100"));
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioConIVA)), m("121"));
}

// With both reference prices at zero there is nothing to divide by: the quantity returned is 1 and
// the whole amount, 300, becomes the unit price. The quantity cell keeps its 2 and TxtAux2 is not
// written, so the value returned and the grid differ on purpose in this test.
TEST_F(CeldasPrecios, ValidaPrecioEspSinPreciosDeReferencia)
{
    lineaBase();
    Moneda precio = m("300"), cal;
    double cantidad = 0;
    r->ValidaPrecioEsp(precio, Moneda(), cantidad, QStringLiteral("1"), Moneda(), cal);
    EXPECT_DOUBLE_EQ(cantidad, 1);
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioUnitario)), m("300"));
    EXPECT_EQ(c(C::Cantidad), QStringLiteral("2"));
    EXPECT_TRUE(TxtAux2.isEmpty());
}

// ---- Price unit, taxes and discount ------------------------------------------------------------

TEST_F(CeldasPrecios, PrecioPorUnidadDePrecio)
{
    lineaBase();
    // Unlike the tax cells, this cell does its full work in the final validation as well: it
    // copies the formatted price to the unit price and runs the three recalculation steps in this
    // order.
    f.mValidacionFinal = true;
    ASSERT_TRUE(celda("Importe_Ud", QStringLiteral("12,5")));
    EXPECT_EQ(c(C::ImporteUnidad), QStringLiteral("12,50"));
    EXPECT_EQ(c(C::PrecioUnitario), QStringLiteral("12,50"));
    EXPECT_EQ(pasos, (QStringList{QStringLiteral("Recalcula(0,)"), QStringLiteral("CalculaImportes(0)"),
                                  QStringLiteral("MostrarTotalML")}));

    // A unit without equivalence: the recalculation's own box, then the error exit; refused.
    f.mValidacionFinal = false;
    sinEquivalencia = true;
    EXPECT_FALSE(celda("Importe_Ud", QStringLiteral("13"), true, 2));
}

// Internal and fuel taxes follow the same rules. The tax is charged per unit and added to the
// line: 2 x 100 + 2 x 5 = 210. Storing it also recomputes the price without VAT, which replaces
// the 77 with 100; in the final validation neither the tax nor the price is written.
TEST_F(CeldasPrecios, ImpuestosDeLinea)
{
    for (const char *campo : {"Impuestos", "ITC"}) {
        const int col = QString::fromLatin1(campo) == u"ITC" ? C::ITC : C::Impuestos;
        lineaBase();
        poner(C::PrecioSinIVA, QStringLiteral("77"));
        f.mValidacionFinal = true;
        ASSERT_TRUE(celda(campo, QStringLiteral("5")));
        EXPECT_TRUE(c(col).isEmpty()) << campo;
        EXPECT_EQ(c(C::PrecioSinIVA), QStringLiteral("77")) << campo;

        f.mValidacionFinal = false;
        ASSERT_TRUE(celda(campo, QStringLiteral("5")));
        EXPECT_EQ(c(col), QStringLiteral("5")) << campo;
        EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioSinIVA)), m("100")) << campo;
        EXPECT_EQ(Moneda::desdeTexto(c(C::TotalFinal)), m("210")) << campo;

        // Not a number: stored as typed, computed as 0.
        ASSERT_TRUE(celda(campo, QStringLiteral("x")));
        EXPECT_EQ(c(col), QStringLiteral("x")) << campo;
        EXPECT_EQ(Moneda::desdeTexto(c(C::TotalFinal)), m("200")) << campo;
    }
}

// The limit of 10 is inclusive, and exactly 100 is let through in spite of it, giving a line at 0.
// A negative discount is a surcharge, 200 x 1.05 = 210, and text that is not a number is stored as
// typed and computed as 0. A refusal happens before anything is written: the discount stays "0"
// and the total stays at 999.
TEST_F(CeldasPrecios, DescuentoHastaElMaximo)
{
    struct Caso {
        const char *tecleado;
        bool admitido;
        const char *total;
    };
    for (const Caso &caso : {Caso{"10", true, "180"}, Caso{"100", true, "0"}, Caso{"0", true, "200"},
                             Caso{"-5", true, "210"}, Caso{"abc", true, "200"}, Caso{"10,5", false, "999"}}) {
        lineaBase();
        poner(C::PorcDto, QStringLiteral("0"));
        poner(C::Total, QStringLiteral("999")); // what the line showed before
        for (bool validando : {false, true}) {
            f.mValidacionFinal = validando;
            EXPECT_EQ(celda("PorcDtoArticulo", QString::fromLatin1(caso.tecleado), !caso.admitido),
                      caso.admitido)
                << caso.tecleado;
            EXPECT_EQ(Moneda::desdeTexto(c(C::Total)), m(caso.total)) << caso.tecleado;
            EXPECT_EQ(c(C::PorcDto),
                      caso.admitido ? QString::fromLatin1(caso.tecleado) : QStringLiteral("0"));
            if (!caso.admitido) {
                EXPECT_EQ(ultimoMensaje, QStringLiteral("No se puede ingresar un descuento mayor al 10 %"));
            }
        }
    }
}

// ---- Dimensions --------------------------------------------------------------------------------

TEST_F(CeldasPrecios, MedidasSoloEnModoMaderera)
{
    lineaBase();
    linea(g2, {{C::Largo, "2"}, {C::Espesor, "1"}});
    ASSERT_TRUE(celda("LARGO", QStringLiteral("3")));
    ASSERT_TRUE(celda("Espesor", QStringLiteral("9")));
    EXPECT_EQ(c(C::Largo), QStringLiteral("2"));
    EXPECT_EQ(c(C::Espesor), QStringLiteral("1"));
    EXPECT_TRUE(c(C::LargoAnterior).isEmpty());
    EXPECT_TRUE(pasos.isEmpty());

    ModGlobal::gMaderera = true;
    ASSERT_TRUE(celda("largo", QStringLiteral("3")));
    ASSERT_TRUE(celda("LARGO", QStringLiteral("4,x")));
    EXPECT_EQ(c(C::LargoAnterior), QStringLiteral("3"));
    EXPECT_EQ(c(C::Largo), QStringLiteral("4,x"));
    EXPECT_EQ(pasos, (QStringList{QStringLiteral("Recalcula(1,)"), QStringLiteral("CalculaImportes(1)"),
                                  QStringLiteral("Recalcula(1,)"), QStringLiteral("CalculaImportes(1)")}));
    EXPECT_FALSE(c(C::Total).isEmpty());
    pasos.clear();
    ASSERT_TRUE(celda("Ancho", QStringLiteral("0,25")));
    EXPECT_EQ(c(C::Ancho), QStringLiteral("0,25"));
    EXPECT_EQ(pasos, (QStringList{QStringLiteral("Recalcula(0,)"), QStringLiteral("CalculaImportes(0)")}));
}

// Decides from the article's record whether the line asks for dimensions. NULL, blank, "N", "NO"
// and "0" mean no, which leaves the cells empty; "S", "SI" and "1" mean yes and copy the three
// values. Length has one more condition for being shown: the unit must be strips or sheets,
// matched without regard to case, so "ho" shows it and "UN" does not, although its value is still
// stored.
TEST_F(CeldasPrecios, CampoValida4MedidasDelArticulo)
{
    struct Caso {
        const char *pide; // nullptr: NULL
        const char *unidad;
        const char *marca;
        bool largoVisible;
    };
    for (const Caso &caso :
         {Caso{nullptr, "TI", "0", false}, Caso{" ", "TI", "0", false}, Caso{"N", "TI", "0", false},
          Caso{"NO", "TI", "0", false}, Caso{"0", "TI", "0", false}, Caso{"S", "TI", "1", true},
          Caso{"SI", "ho", "1", true}, Caso{"1", "UN", "1", false}}) {
        lineaBase();
        linea(g2, {{C::Espesor, ""}, {C::Ancho, ""}, {C::Largo, ""}, {C::Unidad, caso.unidad}});
        ADODB::Recordset rs;
        // The record is made up by the query itself, so no article has to exist. The cast gives
        // the NULL a column type, as a bare NULL has none.
        QString sql = QStringLiteral("SELECT %1 AS pidemedidas, '2' AS Espesor, '0,5' AS Ancho, '3' AS Largo")
                          .arg(caso.pide ? DB_Dll::SQLValue(Valor(QString::fromLatin1(caso.pide)))
                                         : QStringLiteral("CAST(NULL AS varchar(5))"));
        gDB_Dll().AbrirRecordset(sql, rs);
        g2.setCol(0);
        r->CampoValida4(rs);
        const bool pide = QString::fromLatin1(caso.marca) == u"1";
        EXPECT_EQ(c(C::PideMedidas), QString::fromLatin1(caso.marca)) << caso.pide;
        EXPECT_EQ(c(C::Espesor), pide ? QStringLiteral("2") : QString()) << caso.pide;
        EXPECT_EQ(c(C::Ancho), pide ? QStringLiteral("0,5") : QString()) << caso.pide;
        EXPECT_EQ(c(C::Largo), pide ? QStringLiteral("3") : QString()) << caso.pide;
        // Cells that do not apply are hidden by writing white text, 0xFFFFFF, instead of 0. The
        // colour is read from the current cell, so reading it moves the grid's column; that is why
        // the final column is checked apart, after a fresh call to CampoValida4.
        const auto color = [this](int col) {
            g2.setCol(col);
            return g2.CellForeColor();
        };
        EXPECT_EQ(color(C::Espesor), pide ? 0 : 0xFFFFFF) << caso.pide;
        EXPECT_EQ(color(C::Ancho), pide ? 0 : 0xFFFFFF) << caso.pide;
        g2.setCol(C::Largo);
        EXPECT_EQ(g2.CellForeColor(), caso.largoVisible ? 0 : 0xFFFFFF) << caso.pide << caso.unidad;
        rs.Close();
    }
    // The grid ends on the length column.
    lineaBase();
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT 'S' AS pidemedidas, '2' AS Espesor, '1' AS Ancho, '3' AS Largo");
    gDB_Dll().AbrirRecordset(sql, rs);
    g2.setCol(0);
    r->CampoValida4(rs);
    EXPECT_EQ(g2.Col(), C::Largo);
}

} // namespace
