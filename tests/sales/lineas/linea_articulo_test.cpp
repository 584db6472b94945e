// The article line recalculation on the engine of this run: the equivalence path, the unit path
// against the base unit, the base-unit prices by letter and final prices, the closing step, the
// lumber-yard unit price and equivalent quantity (one table of cases each), the refusal of a line
// whose measures give no result, the line amounts and redondearEntero.
#include "sales/lineas/linea_articulo.h"

#include "db/db_dll.h"
#include "document/stock/stock_precio.h"
#include "document/totales_prueba.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/lineas_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace Ventas;
namespace C = ColArticulo;

// The literals here are UTF-8 source text, so they are decoded as UTF-8 before being compared with
// cells. Plain ASCII figures such as "12,1" come through the same way.
QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Builds a LineaArticulo over the three test grids and the engine's totals, with its outward
// services replaced by lambdas that record or answer from a table. Tests fill row 1 of g2, call
// recalcula and read the cells back. The derived fixtures add the starting row for one path each.
class LineaArticuloPrueba : public prueba::ConTotales {
public:
    void SetUp() override
    {
        // Base setup goes first, since the settings, grids and totals used below come from it.
        // Derived fixtures follow the same order and change values after calling this one.
        prueba::ConTotales::SetUp();
        usarDialogoFalso();
        ajuste("PIVA", "21");
        // The lumber-yard flag, codes and factors are process-wide globals, so each test starts by
        // giving them known values. The three factors are left empty here; the Maderera fixture
        // fills two of them and relies on the third staying empty for one of its refusals.
        ModGlobal::gMaderera = false;
        ModGlobal::gMadTiras = QStringLiteral("TI");
        ModGlobal::gMadHojas = QStringLiteral("HO");
        ModGlobal::gMadML = QStringLiteral("ML");
        ModGlobal::gMadM2 = QStringLiteral("M2");
        ModGlobal::gMadP2 = QStringLiteral("P2");
        ModGlobal::gMadMLP2 = QString();
        ModGlobal::gMadM2P2 = QString();
        ModGlobal::gMadMLM2 = QString();
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP"))};
        // Index 0 selects the invoice, "FC". The cases for a prepared order change lblTC directly
        // instead of moving this index.
        f.ListIndex = 0;
        v.mCondIvaEmpresa = QStringLiteral("1");
        condicion("1"); // letter "A"
        g2.setRows(4);
        g2.setRow(1);
        // Both callbacks of l are set before la is constructed from it. The services of la itself
        // are assigned afterwards through la->servicios, which is also how a single test can
        // replace one of them.
        LineasValidacion l = prueba::lineasDePrueba(g1, g2, g3, totalesPropios);
        l.ChkInsumosExentos = [] { return 0; };
        // Label and status bar write to separate lists, so a test can tell which of the two showed
        // the total. The unit path is expected to reach the bar and leave the label alone, while
        // the equivalence and base-unit paths write to the label.
        l.MuestraImporte = [this](const QString &importe) { etiqueta << importe; };
        la = std::make_unique<LineaArticulo>(v, l);
        // The default VAT rate for a line whose own rate is blank. It is 21, unlike the 10 that
        // lineaBase puts in the row, so the rate that was applied can be read from the result.
        la->mAlicuotaIVA = [] { return 21.0; };
        la->servicios.MuestraImporteBarra = [this](const QString &importe) { barra << importe; };
        la->servicios.CalculaCantidadesBultosM3Kg = [] {};
        // Stand-in of the stock helper: equivalences from a table (article, unit, base) -> (op, k).
        la->servicios.IdArticuloTieneEquivalencias = [this](const QString &art, const QString &unidad,
                                                            QString &op, QString &unidadBase, double &k) {
            // The unit is trimmed before the search but the base unit is compared exactly.
            // unidadBase is an input here, although the signature passes it by non-const
            // reference.
            const auto it = equivalencias.find({art, unidad.trimmed(), unidadBase});
            if (it == equivalencias.end())
                return false;
            // Operator and coefficient are written on a hit alone; on a miss the caller's values
            // stay as they were and the result is false.
            op = it->second.first;
            k = it->second.second;
            return true;
        };
    }
    // Sets the customer's VAT condition in the header field found by its name. The tests rely on
    // the letter that follows from it: "1" gives letter "A" and "3" gives letter "B".
    void condicion(const char *c)
    {
        f.txtfields.at(std::size_t(f.IndiceCampo(QStringLiteral("CONDICIONIVA")))).Text =
            QString::fromLatin1(c);
    }
    QString c(int col, int fila = 1) const { return g2.TextMatrix(fila, col); }
    void poner(int col, const char *t) { g2.setTextMatrix(1, col, QString::fromUtf8(t)); }
    // The row's cells, to check that nothing was written.
    QStringList filaEntera(int fila = 1) const
    {
        // Reads the whole width of the row, so a comparison before and after also catches a write
        // to a column the test does not mention.
        QStringList r;
        for (int col = 0; col < C::Columnas; ++col)
            r << g2.TextMatrix(fila, col);
        return r;
    }
    // Runs the recalculation answering the boxes it is expected to show; returns their texts.
    QStringList recalcula(bool largo = false, int cajas = 0, ControlValidado *editor = nullptr,
                          const QString &campo = QString())
    {
        // The dialog recorder lives for this one call. Answers are queued before the recalculation
        // because the boxes ask for them while it runs, and a test that expects no box passes zero
        // answers and checks that the returned list is empty.
        DialogosDePrueba dialogos;
        for (int i = 0; i < cajas; ++i)
            dialogos->responder(vbOK);
        la->RecalculaLineaArticulo(largo, editor, campo);
        QStringList textos;
        // Each box becomes "text|title". Tests that care about the text alone match up to the bar,
        // which also proves that the message ends there.
        for (const auto &d : dialogos->vistos())
            textos << d.texto + u'|' + d.titulo;
        return textos;
    }

    // Declaration order matters from here on: v is built over references to f and carga, so both
    // must exist first. Members are destroyed in reverse, so la goes before the totals, the
    // validator and the state.
    EstadoVentas f;
    bool carga = false;
    ValidacionCampos v{f, carga};
    std::unique_ptr<clsTotales> totalesPropios;
    std::unique_ptr<LineaArticulo> la;
    // The key is article, unit and base unit; the value is the operator and its coefficient. An
    // empty table means that no unit has an equivalence, which is the starting point of each test.
    std::map<std::tuple<QString, QString, QString>, std::pair<QString, double>> equivalencias;
    QStringList etiqueta, barra;
};

// ---- Equivalence path ----------------------------------------------------------------------------

class ConEquivalencia : public LineaArticuloPrueba {
protected:
    // A row that asks for its equivalence (the "-1" mark): 12 KG are the same goods as 3 UN, so
    // one UN is 12 / 3 = 4 KG. Price 50 and cost 30 are per KG.
    void lineaEquivalente()
    {
        linea(g2, {{C::Codigo, "A1"},
                   {C::Cantidad, "12"},
                   {C::CantidadEquiv, "3"},
                   {C::Unidad, "KG"},
                   {C::UnidadEquiv, "UN"},
                   {C::UnidadBase, "KG"},
                   {C::PrecioUnitario, "50"},
                   {C::Costo, "30"},
                   {C::TasaIVA, "21"},
                   {C::Exento, "0"},
                   {C::PideEquivalencia, "-1"}});
    }
};

// The line changes sides: quantity and unit take the equivalent pair, the old quantity is kept in
// CantidadConsulta and the old unit moves to UnidadEquiv. With coefficient 4 the price goes from
// 50 to 200 and the cost from 30 to 120, so the value of the goods is the same, 12 × 50 = 3 × 200
// = 600.
TEST_F(ConEquivalencia, LaLineaPasaALaUnidadEquivalente)
{
    lineaEquivalente();
    // The operator is still in the quantity cell when this runs, with 12 in the editor. The
    // editor's text has to follow the grid to 3, or leaving the cell would put the old figure back
    // beside the new unit.
    ControlSuelto editor(QStringLiteral("txtEdit2"), QStringLiteral("Cantidad"), QStringLiteral("12"));
    EXPECT_TRUE(recalcula(false, 0, &editor, QStringLiteral("Cantidad")).isEmpty());
    EXPECT_EQ(c(C::Coeficiente), q("4"));
    EXPECT_EQ(c(C::TipoCoeficiente), q("*"));
    EXPECT_EQ(c(C::CantidadConsulta), q("12"));
    EXPECT_EQ(c(C::Cantidad), q("3"));
    EXPECT_EQ(c(C::Unidad), q("UN"));
    EXPECT_EQ(c(C::UnidadEquiv), q("KG"));
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioUnitario)), Moneda(200));
    EXPECT_EQ(c(C::Costo), q("120"));
    EXPECT_EQ(editor.texto, q("3"));
    // The amounts follow and the total is shown.
    EXPECT_EQ(Moneda::desdeTexto(c(C::Total)), Moneda(600));
    // One showing of the total for the whole recalculation, not one per amount written.
    EXPECT_EQ(etiqueta.size(), 1);
}

// Two reasons to skip the swap although the row asks for it: an "NP" voucher limited to prepared
// orders, and an empty equivalent quantity. Unit and base unit are both KG, so the line then goes
// through the base-unit step, which leaves coefficient 1 and price 50.
TEST_F(ConEquivalencia, SinCantidadEquivalenteOEnPedidoPreparadoVaPorElCaminoGeneral)
{
    struct Caso {
        const char *nombre;
        bool pedido;
        const char *cantidadEquiv;
    };
    for (const Caso &k : {Caso{"pedido preparado", true, "3"}, Caso{"sin cantidad equivalente", false, ""}}) {
        SCOPED_TRACE(k.nombre);
        // The row is written again on each pass because the recalculation changes it. The order
        // type and the prepared-orders flag are also set both ways, so the second case does not
        // inherit the first one's.
        lineaEquivalente();
        poner(C::CantidadEquiv, k.cantidadEquiv);
        f.lblTC = k.pedido ? QStringLiteral("NP") : QStringLiteral("FC");
        f.mSoloPedidosPreparados = k.pedido;
        recalcula();
        EXPECT_EQ(c(C::Cantidad), q("12"));
        EXPECT_EQ(c(C::Unidad), q("KG"));
        EXPECT_EQ(c(C::Coeficiente), q("1")); // the base-unit step ran
        EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioUnitario)), Moneda(50));
    }
}

// ---- Unit path -----------------------------------------------------------------------------------

class ConUnidad : public LineaArticuloPrueba {
protected:
    // A line in CJ whose loaded unit and base unit are KG, so the amounts in the row are still per
    // KG and need converting. The nine amount columns hold different figures, which makes a column
    // converted from the wrong source show up.
    void lineaEnCaja()
    {
        linea(g2, {{C::Codigo, "A1"},
                   {C::Cantidad, "2"},
                   {C::Unidad, "CJ"},
                   {C::UnidadBase, "KG"},
                   {C::UnidadCargada, "KG"},
                   {C::PrecioUnitario, "10"},
                   {C::Costo, "4"},
                   {C::Impuestos, "1"},
                   {C::ITC, "2"},
                   {C::PrecioAnterior, "9"},
                   {C::PrecioSinIVA, "8"},
                   {C::Total, "20"},
                   {C::TotalFinal, "22"},
                   {C::PrecioConIVA, "12,1"},
                   {C::TasaIVA, "21"},
                   {C::Exento, "0"}});
    }
};

// With operator "*" and coefficient 6 each amount of the row is multiplied once: 10 becomes 60, 8
// becomes 48 and 12,1 becomes 72,6. The total is multiplied as an amount too, 20 to 120, and is
// not worked out again from quantity and price.
TEST_F(ConUnidad, OtraUnidadConvierteLosImportesYSoloLaBarraMuestraElTotal)
{
    lineaEnCaja();
    // Read as: article A1, unit CJ against base KG, multiply by 6.
    equivalencias[{QStringLiteral("A1"), QStringLiteral("CJ"), QStringLiteral("KG")}] = {QStringLiteral("*"),
                                                                                         6};
    EXPECT_TRUE(recalcula().isEmpty());
    EXPECT_EQ(c(C::Coeficiente), q("6"));
    EXPECT_EQ(c(C::TipoCoeficiente), q("*"));
    const std::pair<int, const char *> esperado[] = {
        {C::PrecioUnitario, "60"}, {C::Costo, "24"},        {C::Impuestos, "6"}, {C::ITC, "12"},
        {C::PrecioAnterior, "54"}, {C::PrecioSinIVA, "48"}, {C::Total, "120"},   {C::TotalFinal, "132"},
        {C::PrecioConIVA, "72,6"}};
    for (const auto &[col, texto] : esperado)
        EXPECT_EQ(c(col), q(texto)) << "columna " << col;
    EXPECT_EQ(barra.size(), 1);
    EXPECT_TRUE(etiqueta.isEmpty()); // LblTotal keeps its text
}

// With no entry in the table the unit is refused with one box and the error flag. The coefficient
// pair is still written, as the neutral 1 and "*", but the prices stay as they were and no total
// is shown.
TEST_F(ConUnidad, SinEquivalenciaRechazaYNoTocaLosPrecios)
{
    lineaEnCaja();
    const QStringList cajas = recalcula(false, 1);
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas[0].startsWith(u"La Unidad Informada no Tiene Equivalencias con la unidad Base|"));
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(c(C::Coeficiente), q("1"));
    EXPECT_EQ(c(C::TipoCoeficiente), q("*"));
    EXPECT_EQ(c(C::PrecioUnitario), q("10"));
    EXPECT_EQ(c(C::PrecioSinIVA), q("8"));
    EXPECT_TRUE(barra.isEmpty());
    EXPECT_TRUE(etiqueta.isEmpty());
}

// Nothing is converted when the unit equals the loaded one, here CJ on both sides, or when it is
// blank. A second pass over a converted line would otherwise multiply its prices again.
TEST_F(ConUnidad, UnidadSinCambioOVaciaNoEscribeNada)
{
    for (const char *unidad : {"CJ", ""}) {
        SCOPED_TRACE(unidad);
        lineaEnCaja();
        poner(C::UnidadCargada, "CJ");
        poner(C::Unidad, unidad);
        // The snapshot is taken after the two cells are changed, so it holds the row exactly as
        // the recalculation receives it.
        const QStringList antes = filaEntera();
        EXPECT_TRUE(recalcula().isEmpty());
        EXPECT_EQ(filaEntera(), antes);
        EXPECT_TRUE(barra.isEmpty());
        EXPECT_TRUE(etiqueta.isEmpty());
    }
}

// ---- Base unit and closing step ------------------------------------------------------------------

class EnUnidadBase : public LineaArticuloPrueba {
public:
    // Price with VAT as it stood in the middle of a recalculation, copied by the hook that one
    // test installs.
    QString conIva;
    // A line already in its base unit, priced so that the steps give round figures: 115 less 5 of
    // taxes is 110, and 110 without 10 % VAT is 100. Passing an empty rate leaves the default to
    // be applied.
    void lineaBase(const char *tasa = "10")
    {
        linea(g2, {{C::Codigo, "A1"},
                   {C::Cantidad, "1"},
                   {C::Unidad, "KG"},
                   {C::UnidadBase, "KG"},
                   {C::PrecioUnitario, "115"},
                   {C::Impuestos, "5"},
                   {C::ITC, "0"},
                   {C::TasaIVA, tasa},
                   {C::Exento, "0"}});
    }
};

// The order of the two deductions shows in the result. Taxes first gives (115 - 5) / 1,10 = 100;
// taking VAT off first would give 115 / 1,10 - 5 = 99,55.
TEST_F(EnUnidadBase, PreciosFinalesQuitanImpuestosYLuegoElIva)
{
    v.mPreciosFinales = true;
    condicion("3"); // letter "B"
    lineaBase();
    recalcula();
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioSinIVA)), Moneda(100));
    EXPECT_EQ(c(C::Coeficiente), q("1"));
    EXPECT_EQ(c(C::TipoCoeficiente), q("*"));
    EXPECT_EQ(etiqueta.size(), 1);

    // A customer in condition "7" buys at the price as it stands.
    condicion("7");
    // The row is filled again because the first recalculation has already written its net price
    // and amounts into it.
    lineaBase();
    recalcula();
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioSinIVA)), Moneda(115));
}

// The first half nets 115 to 100 and adds the row's 10 % back, 110. The second has no rate and no
// final prices, so 100 is taken as net, the default 21 is written into the rate column and the
// price with VAT is 121.
TEST_F(EnUnidadBase, PrecioConIvaDelMotorYTasaPorDefecto)
{
    v.mPreciosFinales = true;
    condicion("3");
    lineaBase();
    // Before the engine recomputes the line, column 30 holds the engine's price with VAT of N.
    la->servicios.CalculaCantidadesBultosM3Kg = [this] { conIva = c(C::PrecioConIVA); };
    recalcula();
    EXPECT_EQ(conIva, q("110"));

    // The hook installed above stays in place, so conIva is overwritten by the second
    // recalculation and each check reads its own run.
    lineaBase("");
    v.mPreciosFinales = false;
    condicion("1");
    poner(C::PrecioUnitario, "100");
    recalcula();
    EXPECT_EQ(c(C::TasaIVA), q("21"));
    EXPECT_EQ(conIva, q("121"));
}

// The row goes back from CJ, the loaded unit, to KG, its base. The price 600 is divided by 6 to
// give 100, and the closing step then settles the price with VAT according to the letter, the
// list's VAT mark and the exempt mark.
TEST_F(EnUnidadBase, PasoDeCierreAlVolverALaUnidadBase)
{
    // The key has the units the other way round from the unit path: KG is the unit looked up and
    // the loaded CJ stands in the base position, with "/" as the operator.
    equivalencias[{QStringLiteral("A1"), QStringLiteral("KG"), QStringLiteral("CJ")}] = {QStringLiteral("/"),
                                                                                         6};
    // Each case carries its own check, which receives the fixture so that it can read the cells.
    // The checks that use valor capture it by reference, so it has to be declared before the table
    // and outlive the loop.
    struct Caso {
        const char *nombre, *condicionIva, *listaConIva, *exento;
        std::function<void(EnUnidadBase &)> comprobar;
    };
    // The engine's line totals run after the closing step; these cases are the ones where they
    // leave column 30 as the closing step wrote it.
    const auto valor = [](const QString &t) { return Moneda::desdeTexto(t); };
    // In letter "B" the converted 100 is the price with VAT, so the net price falls below it. In
    // letter "A" with a VAT list the column ends at 0, also for exempt mark "1"; mark "-1" makes
    // both prices equal, there being no VAT to separate them.
    const Caso casos[] = {
        {"letra B", "3", "0", "0",
         [&](EnUnidadBase &t) {
             EXPECT_EQ(valor(t.c(C::PrecioConIVA)), Moneda(100)); // column 17 as formatted
             EXPECT_LT(valor(t.c(C::PrecioSinIVA)), Moneda(100));
         }},
        {"letra A, lista con IVA", "1", "-1", "0",
         [](EnUnidadBase &t) { EXPECT_EQ(t.c(C::PrecioConIVA), q("0")); }},
        {"marca de proforma", "1", "-1", "1",
         [](EnUnidadBase &t) { EXPECT_EQ(t.c(C::PrecioConIVA), q("0")); }},
        {"artículo exento", "1", "-1", "-1",
         [&](EnUnidadBase &t) { EXPECT_EQ(valor(t.c(C::PrecioConIVA)), valor(t.c(C::PrecioSinIVA))); }},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        condicion(k.condicionIva);
        lineaBase();
        // Replaces the 115 of lineaBase so that the division by 6 is exact; the row is rebuilt on
        // each pass because the previous one left the divided price in it.
        poner(C::PrecioUnitario, "600");
        poner(C::UnidadCargada, "CJ");
        poner(C::ListaConIVA, k.listaConIva);
        poner(C::Exento, k.exento);
        recalcula();
        EXPECT_EQ(c(C::Coeficiente), q("6"));
        EXPECT_EQ(c(C::TipoCoeficiente), q("/"));
        k.comprobar(*this);
    }
}

// ---- Lumber-yard price and quantity --------------------------------------------------------------

class Maderera : public LineaArticuloPrueba {
protected:
    // The flag and the factors are set after the base setup, which clears them. They are texts
    // with a decimal comma, the form in which the other tests write amounts too.
    void SetUp() override
    {
        LineaArticuloPrueba::SetUp();
        ModGlobal::gMaderera = true;
        ModGlobal::gMadM2P2 = QStringLiteral("10");
        ModGlobal::gMadMLP2 = QStringLiteral("0,2734");
    }
    // One row's unit, price unit and measures as texts, with "" for a cell left blank. The last
    // member is the figure under test, and the caller picks its column.
    struct Medidas {
        const char *UD, *UDP, *espesor, *ancho, *largo, *largoAnt, *valor;
    };
    // The fixed cells are written first and the value last, because its column may be one of them:
    // a quantity case overwrites the "1" and a price case overwrites the blank ImporteUnidad.
    void ponerMedidas(const Medidas &k, int colValor)
    {
        g2.setTextMatrix(1, C::Codigo, QStringLiteral("A1"));
        g2.setTextMatrix(1, C::TasaIVA, QStringLiteral("21"));
        g2.setTextMatrix(1, C::Cantidad, QStringLiteral("1"));
        g2.setTextMatrix(1, C::Exento, QStringLiteral("0"));
        // Seven matches none of the prices in the table below, so a case where the price was not
        // written cannot pass by accident.
        g2.setTextMatrix(1, C::PrecioUnitario, QStringLiteral("7"));
        g2.setTextMatrix(1, C::ImporteUnidad, QString());
        poner(C::Unidad, k.UD);
        poner(C::UnidadPrecio, k.UDP);
        poner(C::Espesor, k.espesor);
        poner(C::Ancho, k.ancho);
        poner(C::Largo, k.largo);
        poner(C::LargoAnterior, k.largoAnt);
        poner(colValor, k.valor);
    }
};

// The price per price unit is turned into the price of the line's unit. M2 from P2 is 3 ×
// thickness 2 × factor 10 = 60; ML from P2 is 10 × 2 × 5 × 0,2734 = 27,34; a strip multiplies that
// by its length 3 and gives 82,02.
TEST_F(Maderera, PrecioUnitarioPorUnidadDePrecio)
{
    struct Caso {
        Medidas m;
        bool largoCambiado;
        const char *precio;
    };
    // When the length has changed the price goes by the ratio, 24 × 3 / 4 = 18; ML priced by the
    // strip divides by the length, 20 / 4 = 5. Sheet measures are in centimetres and are brought
    // to inches first: 5,08 / 2,54 = 2 and 12,7 / 2,54 = 5.
    const Caso casos[] = {
        {{"M2", "P2", "2", "", "", "", "3"}, false, "60"},
        {{"ML", "P2", "2", "5", "", "", "10"}, false, "27,34"},
        {{"TI", "P2", "2", "5", "3", "", "10"}, false, "82,02"},
        {{"HO", "M2", "3", "", "", "", "20"}, false, "60"}, // a sheet by its surface alone
        {{"TI", "TI", "", "", "3", "4", "24"}, true, "18"}, // new length 3, old 4
        {{"TI", "TI", "", "", "3", "", "30"}, false, "30"},
        {{"ML", "TI", "", "", "4", "", "20"}, false, "5"},
        {{"TI", "TI", "", "", "", "", "30"}, false, "30"},            // no length: 1
        {{"HO", "P2", "5,08", "12,7", "", "", "10"}, false, "27,34"}, // E 2, W 5 for sheets
        {{"ML", "TI ", "", "", "4", "", "20"}, false, "20"},          // strip code with blanks: no piece step
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.m.UD) + "/" + k.m.UDP + " " + k.m.valor);
        ponerMedidas(k.m, C::ImporteUnidad);
        EXPECT_TRUE(recalcula(k.largoCambiado).isEmpty());
        EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioUnitario)),
                  Moneda::desdeTexto(QString::fromLatin1(k.precio)));
    }
}

// With no price per unit the traffic runs the other way: 45 is copied from the unit price into
// ImporteUnidad and the unit price stays at 45, length 3 notwithstanding.
TEST_F(Maderera, PrecioPorUnidadVacioTomaElPrecioUnitario)
{
    ponerMedidas({"TI", "TI", "", "", "3", "", ""}, C::ImporteUnidad);
    poner(C::PrecioUnitario, "45");
    recalcula();
    EXPECT_EQ(c(C::ImporteUnidad), q("45"));
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioUnitario)), Moneda(45));
}

// The same measures applied to the quantity. 12 ML at length 4 are 3 strips; 10 strips go from
// length 2 to 3 as 15; 10 × 2 × 6 × 0,2734 = 32,808, and three times that for strips of length 3.
TEST_F(Maderera, CantidadEquivalente)
{
    struct Caso {
        Medidas m;
        bool largoCambiado;
        const char *cantidad;
    };
    // In the strip-to-strip case 10 / 6 is rounded to 1,6667 before being multiplied by 6, hence
    // 10,0002 and not 10. Moving the rounding to the end would change this figure.
    const Caso casos[] = {
        {{"ML", "TI", "", "", "4", "", "12"}, false, "3"},
        {{"TI", "TI", "", "", "6", "", "10"}, false, "10,0002"}, // the rounded quotient, as written
        {{"TI", "TI", "", "", "3", "2", "10"}, true, "15"},
        {{"ML", "P2", "2", "6", "", "", "10"}, false, "32,808"},
        {{"TI", "P2", "2", "6", "3", "", "10"}, false, "98,424"},
        {{"ML", "TI ", "", "", "4", "", "12"}, false, "12"}, // counts in the table only
        {{"UN", "P2", "2", "6", "", "", "10"}, false, "sin cambio"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.m.UD) + "/" + k.m.UDP + " " + k.m.valor);
        ponerMedidas(k.m, C::Cantidad);
        // A text that no calculation can produce: finding it afterwards shows that the cell was
        // not written at all, as happens for a unit outside the lumber-yard codes.
        g2.setTextMatrix(1, C::CantidadEquiv, QStringLiteral("sin cambio"));
        la->CalculaCantidadEquivalente(k.largoCambiado);
        EXPECT_EQ(c(C::CantidadEquiv), q(k.cantidad));
    }
    // The first case of the table once more with the flag off. It gave 3 above and must now leave
    // the cell alone.
    ModGlobal::gMaderera = false;
    ponerMedidas({"ML", "TI", "", "", "4", "", "12"}, C::Cantidad);
    g2.setTextMatrix(1, C::CantidadEquiv, QStringLiteral("sin cambio"));
    la->CalculaCantidadEquivalente(false);
    EXPECT_EQ(c(C::CantidadEquiv), q("sin cambio"));
}

// Measures that divide by zero or exceed the amount range are refused with one box and the error
// flag, and the row stays exactly as typed. Both calculations are tried with the same measures,
// first the price and then the quantity.
TEST_F(Maderera, MedidasSinResultadoRechazanSinEscribir)
{
    const Medidas casos[] = {
        {"M2", "ML", "", "0", "", "", "5"},                       // width 0 divides
        {"P2", "M2", "0", "", "", "", "5"},                       // thickness 0 divides
        {"M2", "ML", "", "2", "", "", "5"},                       // factor MAD_ML_M2 empty divides
        {"ML", "P2", "900000000", "900000000", "", "", "900000"}, // beyond the amount range
    };
    for (const Medidas &k : casos) {
        SCOPED_TRACE(std::string(k.UD) + "/" + k.UDP);
        // The flag is lowered before each of the two calculations, otherwise the one raised
        // earlier would satisfy the check.
        f.mHayError = false;
        ponerMedidas(k, C::ImporteUnidad);
        const QStringList antes = filaEntera();
        const QStringList cajas = recalcula(false, 1);
        ASSERT_EQ(cajas.size(), 1);
        EXPECT_EQ(cajas[0], MensajeMedidasInvalidas() + QStringLiteral("|Aviso al operador"));
        EXPECT_TRUE(f.mHayError);
        EXPECT_EQ(filaEntera(), antes);
        EXPECT_TRUE(etiqueta.isEmpty());

        f.mHayError = false;
        ponerMedidas(k, C::Cantidad);
        const QStringList antesCantidad = filaEntera();
        // recalcula has its own recorder, already gone by now; this call goes straight to the
        // method and needs one with its answer queued.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        la->CalculaCantidadEquivalente(false);
        EXPECT_TRUE(f.mHayError);
        EXPECT_EQ(filaEntera(), antesCantidad);
    }
}

// ---- Line amounts, conversion of a price, redondearEntero ----------------------------------------

TEST_F(LineaArticuloPrueba, CalculaImportesSoloDeLaFilaActual)
{
    // Two equal rows of 2 units at 10 net. The method works on the grid's current row, so each is
    // calculated after moving to it.
    for (int fila : {1, 2})
        for (const auto &[col, t] :
             std::initializer_list<std::pair<int, const char *>>{{C::Codigo, "A1"},
                                                                 {C::Cantidad, "2"},
                                                                 {C::PrecioSinIVA, "10"},
                                                                 {C::TasaIVA, "21"},
                                                                 {C::Exento, "0"}})
            g2.setTextMatrix(fila, col, QString::fromLatin1(t));
    la->CalculaImportesLineaArticulo(false);
    g2.setRow(2);
    la->CalculaImportesLineaArticulo(false);
    g2.setRow(1);
    // Row 2 is kept as text before row 1 changes to 5 units. Row 1 then totals 50 and the label
    // shows both lines with VAT, (50 + 20) × 1,21 = 84,7.
    const QString otraFila = c(C::Total, 2);
    g2.setTextMatrix(1, C::Cantidad, QStringLiteral("5"));
    // Drops the totals shown by the two preparatory calls, so the size check counts the last one
    // alone.
    etiqueta.clear();
    la->CalculaImportesLineaArticulo(false);
    EXPECT_EQ(Moneda::desdeTexto(c(C::Total)), Moneda(50));
    EXPECT_EQ(c(C::Total, 2), otraFila);
    ASSERT_EQ(etiqueta.size(), 1);
    EXPECT_EQ(Moneda::desdeTexto(etiqueta[0]), Moneda::desdeTexto(QStringLiteral("84,7"))); // 70 × 1,21
}

// Multiplying gives 50 × 6 = 300. Dividing 10 by 3 keeps four decimals, 3,3333, which is 33333 in
// the raw form. A zero divisor returns the price unchanged and an unknown operator returns zero.
TEST(ConviertePrecioEquivalencia, PorOperador)
{
    EXPECT_EQ(Stock::ConviertePrecioEquivalencia(Moneda(50), QStringLiteral("*"), 6), Moneda(300));
    EXPECT_EQ(Stock::ConviertePrecioEquivalencia(Moneda(10), QStringLiteral("/"), 3),
              Moneda::desdeCrudo(33333));
    EXPECT_EQ(Stock::ConviertePrecioEquivalencia(Moneda(10), QStringLiteral("/"), 0), Moneda(10));
    EXPECT_EQ(Stock::ConviertePrecioEquivalencia(Moneda(10), QStringLiteral("+"), 2), Moneda());
}

// Rounds towards positive infinity, so a whole number stays, 3,01 becomes 4 and -2,5 becomes -2.
// The 40000 would not fit in 16 signed bits, and 3e9 passes the 32-bit limit of 2147483647 and
// throws.
TEST(RedondearEntero, HaciaArriba)
{
    const std::pair<double, std::int32_t> casos[] = {
        {3, 3}, {3.01, 4}, {-1.5, -1}, {-2.5, -2}, {40000, 40000}};
    for (const auto &[valor, esperado] : casos)
        EXPECT_EQ(redondearEntero(valor), esperado) << valor;
    EXPECT_THROW(redondearEntero(3e9), ErrorVB);
}

} // namespace
