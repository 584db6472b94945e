// The grid totals and repricing on the engine of this run: the pricing of one line (a table by
// letter, exemptions, lists and currencies), the articles walk (no pricing, a refused line, errors,
// lumber-yard mode), the tasks and other-concept totals, the surcharge rows and the repricing after
// a list or customer change.
#include "sales/lineas/totales_grillas.h"

#include "db/db_dll.h"
#include "document/grilla/editor_celda.h"
#include "document/totales_prueba.h"
#include "platform/errorvb.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/lineas_prueba.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;
namespace C = ColArticulo;
namespace O = ColOtroConcepto;

// Decodes as UTF-8, so a text such as "El Artículo informado no existe!!!" compares equal with its
// accent.
QString q(const char *t)
{
    return QString::fromUtf8(t);
}

// ---- Pricing of one line, without a walk --------------------------------------------------------

struct PrecioConsultado {
    // The list code is kept exactly as the lookup received it, padding included, so a test can
    // check its width as well as its value.
    QString lista;
    // Holds the class as it was when the lookup was entered; veces then tells "called with 0"
    // apart from "not called".
    std::int16_t clase = 0;
    int veces = 0;
};

// A list price lookup that answers P and, for a list with VAT, C.
BuscaPrecioLista lista(PrecioConsultado &c, const char *p, const char *conIva = nullptr)
{
    // The record is captured by reference and must outlive the lookup; the two texts are held as
    // bare pointers, which suits the string literals the tests pass.
    return [&c, p, conIva](const QString &l, std::int16_t &clase, const QString &, bool &tieneIva, Moneda &ci,
                           double) {
        c.lista = l;
        c.clase = clase;
        ++c.veces;
        // Both outputs are written on each call, also for a list without VAT, so nothing from an
        // earlier case can pass for this list's answer.
        tieneIva = conIva != nullptr;
        ci = conIva ? Moneda::desdeTexto(q(conIva)) : Moneda();
        return Moneda::desdeTexto(q(p));
    };
}

BuscaCotizacion cotizaciones(std::map<QString, int> tasas)
{
    // The rates are captured by copy because the parameter is gone by the time the lookup runs.
    // Codes are compared trimmed, and a code missing from the map, the empty one included, answers
    // 1, which leaves an amount unchanged.
    return [tasas](const QString &m, const QString &) {
        const auto it = tasas.find(m.trimmed());
        return it == tasas.end() ? Moneda(1) : Moneda(it->second);
    };
}

class PrecioLinea : public ::testing::Test {
protected:
    // Row 0 is the header, so the line being priced is row 1. The tests change this context
    // afterwards and price the same row again.
    void SetUp() override
    {
        g.setCols(C::Columnas);
        g.setRows(2);
        g.setTextMatrix(1, C::Codigo, QStringLiteral("A1"));
        g.setTextMatrix(1, C::UnidadBase, QStringLiteral("UN"));
        ctx.CondIvaEmpresa = QStringLiteral("1");
        ctx.CondCliente = QStringLiteral("4"); // letter "B"
        ctx.TextoTC = ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"));
        ctx.ClasePr = QStringLiteral("2");
    }
    QString c(int col) const { return g.TextMatrix(1, col); }
    PrecioCalculado precio(const BuscaPrecioLista &b, std::map<QString, int> tasas = {})
    {
        // Starts at 0 and must come back as 2: the pricing reads the class from the context's text
        // and hands it to the caller through the reference.
        std::int16_t clase = 0;
        PrecioCalculado r = PrecioLineaArticulo(g, 1, ctx, clase, b, cotizaciones(std::move(tasas)));
        EXPECT_EQ(clase, 2);
        return r;
    }
    GrillaFlex g;
    ContextoPrecio ctx;
    PrecioConsultado consultado;
};

// Column 17 is the price shown, while columns 29 and 30 keep what the list said about VAT. With 80
// and 96.8, an exemption shows 80 but still stores -1 and 96,8. Without a list VAT price, letter
// "B" adds the rate: 100 at 21 % gives 121.
TEST_F(PrecioLinea, PrecioMostradoSegunLetraYExenciones)
{
    struct Caso {
        const char *nombre;
        const char *condCliente; // "1": letter "A"; "4": "B"
        const char *p, *conIva;  // list price; with VAT when not null
        const char *tasaLinea;   // column 36
        const char *exentoLinea; // column 19
        bool insumosExentos, neto, finales;
        const char *col17, *col29, *col30;
    } casos[] = {
        {"B, list with VAT: the list's price with VAT", "4", "80", "96.8", "21", "", false, false, false,
         "96,8", "-1", "96,8"},
        {"B, list without VAT: P plus the line's rate", "4", "100", nullptr, "21", "", false, false, false,
         "121", "0", "0"},
        {"B, no line rate: the form's rate", "4", "100", nullptr, "", "", false, false, false, "110,5", "0",
         "0"},
        {"B, articles exempt", "4", "80", "96.8", "21", "", true, false, false, "80", "-1", "96,8"},
        {"B, net final prices", "4", "80", "96.8", "21", "", false, true, false, "80", "-1", "96,8"},
        {"B, line exempt", "4", "80", "96.8", "21", "1", false, false, false, "80", "-1", "96,8"},
        {"A without final prices", "1", "100", nullptr, "21", "", false, false, false, "100", "0", "0"},
        {"A with final prices", "1", "100", nullptr, "21", "", false, false, true, "121", "0", "0"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ctx.CondCliente = q(k.condCliente);
        // The form's rate counts when the line has none: in the third case 100 plus 10.5 % gives
        // 110,5, while the cases with "21" in the line ignore it.
        ctx.mAlicuotaIVA = 10.5;
        ctx.InsumosExentos = k.insumosExentos;
        ctx.mPreciosFinalesNeto = k.neto;
        ctx.mPreciosFinales = k.finales;
        g.setTextMatrix(1, C::TasaIVA, q(k.tasaLinea));
        g.setTextMatrix(1, C::Exento, q(k.exentoLinea));
        // Set to another unit before each case, so that finding "UN" afterwards proves the pricing
        // copied the base unit in this pass and not in an earlier one.
        g.setTextMatrix(1, C::UnidadCargada, QStringLiteral("KG"));
        precio(lista(consultado, k.p, k.conIva));
        EXPECT_EQ(c(C::PrecioUnitario), q(k.col17));
        EXPECT_EQ(c(C::ListaConIVA), q(k.col29));
        EXPECT_EQ(c(C::PrecioConIVA), q(k.col30));
        EXPECT_EQ(c(C::PrecioSinIVA), Moneda::desdeTexto(q(k.p)).texto());
        // The previous price follows the price without VAT, not the one shown: for 80 with 96.8 it
        // is 80 even where column 17 reads 96,8.
        EXPECT_EQ(c(C::PrecioAnterior), c(C::PrecioSinIVA));
        EXPECT_EQ(c(C::Largo), QStringLiteral("1"));
        EXPECT_EQ(c(C::TipoCoeficiente), QStringLiteral("*"));
        EXPECT_EQ(c(C::UnidadCargada), QStringLiteral("UN"));
    }
}

// The header's list wins over the line's unless lists go by item. Either one falls back on the
// other when it is empty: with header "1" and item mode, line "3" looks up "3" and an empty line
// looks up "1".
TEST_F(PrecioLinea, ListaDelEncabezadoODeLaLinea)
{
    struct Caso {
        const char *encabezado, *linea;
        bool porItem;
        const char *buscada;
    } casos[] = {
        {"", "3", false, "3"},
        {"1", "3", false, "1"},
        {"1", "3", true, "3"},
        {"1", "", true, "1"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.encabezado) + "/" + k.linea + (k.porItem ? " por item" : ""));
        ctx.IdLista = q(k.encabezado);
        ctx.ListaPorItem = k.porItem;
        g.setTextMatrix(1, C::Lista, q(k.linea));
        const PrecioCalculado r = precio(lista(consultado, "10"));
        EXPECT_EQ(consultado.lista.trimmed(), q(k.buscada));
        // The code reaches the lookup filled out to four characters, which is why the line above
        // trims it before comparing. The result must carry the same padded text.
        EXPECT_EQ(consultado.lista.size(), 4);
        EXPECT_EQ(r.Lista, consultado.lista);
        EXPECT_EQ(consultado.clase, 2); // the header's class reaches the lookup
    }
}

// Currency 2 is worth 400 and the others answer 1. Lines coming from a document in currency 2 are
// multiplied: 2.5 x 400 = 1000. A document in currency 2 whose selector moved to the first entry
// is divided: 1000 / 400 = 2,5. The other cases leave the list price as it is.
TEST_F(PrecioLinea, ConversionDeMonedas)
{
    struct Caso {
        const char *nombre;
        const char *origen, *documento;
        // Zero-based position: 0 is the first entry, and 1 is the entry that matches a document in
        // currency 2.
        int posicion; // currency selector
        const char *p;
        const char *col20;
    } casos[] = {
        {"lines from a document in currency 2", "2", "2", 1, "2.5", "1000"},
        {"document in currency 2, selector on it", "1", "2", 1, "2.5", "2,5"},
        {"document in currency 2, selector moved to the first entry", "1", "2", 0, "1000", "2,5"},
        {"local document", "1", "1", 0, "2.5", "2,5"},
        {"no origin: the rate of an empty code is 1", "", "1", 0, "2.5", "2,5"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ctx.mMonedaOrigen = q(k.origen);
        ctx.mMonedaCpte = q(k.documento);
        ctx.PosicionMoneda = k.posicion;
        precio(lista(consultado, k.p), {{QStringLiteral("2"), 400}});
        EXPECT_EQ(c(C::PrecioSinIVA), q(k.col20));
    }
}

// This voucher type is priced without asking the list, so the line must be zeroed explicitly;
// otherwise the figures of an earlier pricing would stay in the grid.
TEST_F(PrecioLinea, FacturaPorCuentaYOrdenSinConsulta)
{
    // Leading blanks and lower case check that the type is recognised whatever its spacing and
    // case, with the code placed after a run of blanks.
    ctx.TextoTC = QStringLiteral("  factura por cuenta y orden") + QString(30, u' ') + QStringLiteral("FCO");
    ctx.CondCliente = QStringLiteral("4");
    g.setTextMatrix(1, C::ListaConIVA, QStringLiteral("-1")); // an earlier pricing with VAT
    g.setTextMatrix(1, C::PrecioConIVA, QStringLiteral("121"));
    // The lookup would answer 100 and 121 if it were asked, so the zeros below cannot come from
    // it.
    const PrecioCalculado r = precio(lista(consultado, "100", "121"));
    EXPECT_FALSE(r.Buscado);
    EXPECT_EQ(consultado.veces, 0);
    for (int col : {C::PrecioSinIVA, C::PrecioAnterior, C::ListaConIVA, C::PrecioConIVA})
        EXPECT_EQ(c(col), QStringLiteral("0")) << col;
    // Letter "B" would show the price with VAT: with 0 in column 30 it shows 0 too.
    EXPECT_EQ(c(C::PrecioUnitario), QStringLiteral("0"));
}

// Error 13 is Visual Basic's type mismatch. The class is converted before the list is consulted,
// so a bad class stops the pricing with no lookup made.
TEST_F(PrecioLinea, ClaseQueNoEsNumeroEsError13)
{
    ctx.ClasePr = QStringLiteral("x");
    std::int16_t clase = 0;
    try {
        // Calls the pricing directly because the fixture's helper expects the class to come back
        // as 2, which cannot happen here.
        PrecioLineaArticulo(g, 1, ctx, clase, lista(consultado, "1"), cotizaciones({}));
        FAIL() << "no error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 13);
    }
    EXPECT_EQ(consultado.veces, 0);
}

// ---- The walks ----------------------------------------------------------------------------------

class TotalesGrillasPrueba : public prueba::ConTotales {
protected:
    // The VAT setting is written before anything can ask for the totals engine, which is made on
    // first use; an engine made earlier would not be sure to see the 21 %.
    void SetUp() override
    {
        prueba::ConTotales::SetUp();
        usarDialogoFalso();
        ajuste("PIVA", "21");
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        f.ListIndex = 0;
        v.mCondIvaEmpresa = QStringLiteral("1");
        campo("CONDICIONIVA", "4"); // letter "B"
        campo("ClasePr", "2");
        LineasValidacion l = prueba::lineasDePrueba(g1, g2, g3, totalesPropios);
        // One entry is added each time a total is shown, so the size of the list counts the totals
        // and its last entry is the latest amount.
        l.MuestraImporte = [this](const QString &importe) { totales << importe; };
        t = std::make_shared<TotalesGrillas>(v, l, txtEdit, txtEdit2, recorriendo);
        t->servicios.TextPropiedades = [](EditorCelda &e, int) {
            e.setProperty("DataField", QStringLiteral("X"));
        };
        // Records article, list and class as "A1@1/2" and answers 100 without VAT. The class is
        // taken by reference, so what is recorded is the value the walk passed in.
        t->servicios.ImporteLista = [this](const QString &lista, std::int16_t &clase, const QString &articulo,
                                           bool &ti, Moneda &ci, double) {
            precios << articulo + u'@' + lista.trimmed() + u'/' + QString::number(clase);
            ti = false;
            ci = Moneda();
            return Moneda(100);
        };
        t->servicios.ObtieneCotizacion = cotizaciones({});
        t->servicios.CampoValida = [this](EditorCelda &e) {
            // Flags as the validation sees them.
            validados << e.text() + (f.mValidacionFinal ? u'+' : u'-') + (recorriendo ? u'+' : u'-');
            // Assigned for accepted texts too, so an accepted line clears the error left by a
            // refused one.
            f.mHayError = rechazados.contains(e.text());
        };
        // Reads the code from the grid's current row, so the record is right only if the walk has
        // already moved the grid to the line it is recalculating.
        t->servicios.RecalculaLineaArticulo = [this] { recalculados << g2.TextMatrix(g2.Row(), C::Codigo); };
    }
    void campo(const char *dataField, const char *texto)
    {
        // The access is bounds-checked: an index outside the form's fields throws instead of
        // writing past them.
        f.txtfields.at(std::size_t(f.IndiceCampo(q(dataField)))).Text = q(texto);
    }
    // Cuts the grid to its header row first, so a test can call this once per case. An empty code
    // still gets a row with quantity 1, which is how the tests build an empty line in the middle
    // of a grid.
    void articulos(std::initializer_list<const char *> codigos)
    {
        g2.setRows(1);
        for (const char *cod : codigos) {
            g2.setRows(g2.Rows() + 1);
            g2.setTextMatrix(g2.Rows() - 1, C::Codigo, q(cod));
            g2.setTextMatrix(g2.Rows() - 1, C::Cantidad, QStringLiteral("1"));
        }
    }
    // Skips the header, so element 0 of the result is row 1 of the grid.
    QStringList columna(GrillaFlex &g, int col) const
    {
        QStringList r;
        for (int fila = 1; fila < g.Rows(); ++fila)
            r << g.TextMatrix(fila, col);
        return r;
    }
    void totaliza(bool calcular)
    {
        // Class 0 and list "9" differ on purpose from the form's values: a lookup recorded as
        // "A1@1/2" shows that the header's list and class were used instead of these arguments.
        std::int16_t clase = 0;
        t->TotalizarDetalleArticulos(calcular, clase, QStringLiteral("9"));
    }

    // The order of these members matters. The validation is built on the form and the loading
    // flag, so both come first; the engine is declared after the validation, the editors and the
    // walking flag it is given, so it is released before they are destroyed.
    EstadoVentas f;
    bool carga = false;
    ValidacionCampos v{f, carga};
    std::unique_ptr<clsTotales> totalesPropios;
    EditorCelda txtEdit{QStringLiteral("txtEdit")}, txtEdit2{QStringLiteral("txtEdit2")};
    bool recorriendo = false;
    std::shared_ptr<TotalesGrillas> t;
    QStringList precios, validados, recalculados, totales, rechazados;
};

// Without calculation the walk must leave prices alone: the 55 put in two columns has to survive,
// although both the validation and the final total still run.
TEST_F(TotalesGrillasPrueba, SinCalcularSoloValidaYTotaliza)
{
    articulos({"A1", "", "A3"});
    g2.setTextMatrix(1, C::PrecioUnitario, QStringLiteral("55"));
    g2.setTextMatrix(1, C::PrecioSinIVA, QStringLiteral("55"));
    totaliza(false);
    EXPECT_TRUE(precios.isEmpty());
    EXPECT_TRUE(recalculados.isEmpty());
    EXPECT_EQ(g2.TextMatrix(1, C::PrecioUnitario), QStringLiteral("55"));
    EXPECT_EQ(g2.TextMatrix(1, C::PrecioSinIVA), QStringLiteral("55"));
    // Every line, the empty one too, validated by program during the walk.
    EXPECT_EQ(validados, (QStringList{q("A1++"), q("++"), q("A3++")}));
    // The total is shown once at the end of the walk, not once per line: three rows give one
    // entry.
    EXPECT_EQ(totales.size(), 1);
    EXPECT_FALSE(f.mValidacionFinal);
    EXPECT_FALSE(recorriendo);
}

TEST_F(TotalesGrillasPrueba, CalcularPreciaConClaseYListaDelEncabezado)
{
    // With list "1" and class "2" in the header, both priced lines must be looked up as "@1/2".
    campo("IdLista", "1");
    articulos({"A1", "", "A3"});
    totaliza(true);
    // The empty line is neither priced nor recalculated; the argument list "9" is not read.
    EXPECT_EQ(precios, (QStringList{q("A1@1/2"), q("A3@1/2")}));
    EXPECT_EQ(recalculados, (QStringList{q("A1"), q("A3")}));
    // Letter "B": 100 + 21 %, then the line totalled by the engine.
    EXPECT_EQ(columna(g2, C::PrecioSinIVA), (QStringList{q("100"), QString(), q("100")}));
    EXPECT_EQ(g2.TextMatrix(1, C::Total).isEmpty(), false);
    EXPECT_EQ(totales.size(), 1);
    EXPECT_NE(totales.last(), QStringLiteral("0"));
}

// Each line is priced first and validated afterwards, so the refused R3 appears in both records
// while A4 and A5 appear in neither. Stopping early must still show the total, clear both flags
// and hide the editor.
TEST_F(TotalesGrillasPrueba, LineaRechazadaTerminaElRecorrido)
{
    articulos({"A1", "A2", "R3", "A4", "A5"});
    rechazados << QStringLiteral("R3");
    // Shown beforehand so that finding it hidden afterwards proves the walk hid it, even when it
    // ended early.
    txtEdit2.setVisible(true);
    totaliza(true);
    EXPECT_EQ(precios, (QStringList{q("A1@/2"), q("A2@/2"), q("R3@/2")}));
    EXPECT_EQ(validados, (QStringList{q("A1++"), q("A2++"), q("R3++")}));
    EXPECT_TRUE(g2.TextMatrix(4, C::PrecioSinIVA).isEmpty());
    EXPECT_EQ(totales.size(), 1);
    EXPECT_FALSE(f.mValidacionFinal);
    EXPECT_FALSE(recorriendo);
    EXPECT_FALSE(txtEdit2.isVisible());
    // The grid stays on the refused line, row 3, and does not move on to the last one.
    EXPECT_EQ(g2.Row(), 3);
}

// The error must reach the caller unchanged, but both flags must be off by then. A bulk flag left
// on would silence later repricing questions, as the bulk cases of SinPregunta show.
TEST_F(TotalesGrillasPrueba, UnErrorLlegaAlLlamadorConLasBanderasLimpias)
{
    articulos({"A1", "A2"});
    struct Caso {
        const char *nombre;
        std::function<void()> preparar;
        int numero;
    } casos[] = {
        {"class not a number", [this] { campo("ClasePr", "x"); }, 13},
        {"failing lookup",
         [this] {
             // Restores the valid class left broken by the first case; otherwise error 13 would be
             // raised before the lookup could throw 3021.
             campo("ClasePr", "2");
             t->servicios.ImporteLista = [](const QString &, std::int16_t &, const QString &, bool &,
                                            Moneda &, double) -> Moneda {
                 throw ErrorVB(3021, QStringLiteral("sin fila"));
             };
         },
         3021},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        k.preparar();
        try {
            totaliza(true);
            ADD_FAILURE() << "no error";
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, k.numero);
        }
        EXPECT_FALSE(recorriendo);
        EXPECT_FALSE(f.mValidacionFinal);
    }
}

// In this mode the walk still recalculates each line but does not consult the list nor write the
// columns that ordinary pricing fills.
TEST_F(TotalesGrillasPrueba, ModoMadereraNoEscribePrecios)
{
    // The mode is set through the hook and not on the state directly, so the test also requires
    // the engine to refresh its state before it decides whether to price.
    t->actualizaEstado = [](EstadoTotalesGrillas &e) { e.mMaderera = true; };
    articulos({"A1"});
    // These columns are filled with "7", a value the lookup cannot produce, so any write by the
    // pricing would show.
    const int escritas[] = {C::Largo,           C::PrecioSinIVA,  C::ListaConIVA,   C::PrecioConIVA,
                            C::TipoCoeficiente, C::UnidadCargada, C::PrecioAnterior};
    for (int col : escritas)
        g2.setTextMatrix(1, col, QStringLiteral("7"));
    totaliza(true);
    EXPECT_TRUE(precios.isEmpty());
    EXPECT_EQ(recalculados, QStringList{q("A1")});
    for (int col : escritas)
        EXPECT_EQ(g2.TextMatrix(1, col), QStringLiteral("7")) << col;
}

// Unlike the articles walk, a refused task does not stop this one: T3 is validated after T2 is
// refused. The "+-" marks show the bulk flag on and the articles' walking flag off.
TEST_F(TotalesGrillasPrueba, TareasValidadasPorProgramaSinCortar)
{
    g1.setRows(4);
    // The codes carry blanks on both sides, and the validation must receive them trimmed: " T1 "
    // arrives as "T1".
    for (int fila = 1; fila < 4; ++fila)
        g1.setTextMatrix(fila, ColTarea::Codigo, QStringLiteral(" T%1 ").arg(fila));
    rechazados << QStringLiteral("T2");
    txtEdit.setVisible(true);
    t->TotalizarDetalleTareas();
    EXPECT_EQ(validados, (QStringList{q("T1+-"), q("T2+-"), q("T3+-")}));
    EXPECT_FALSE(f.mValidacionFinal);
    EXPECT_FALSE(txtEdit.isVisible());
    EXPECT_TRUE(txtEdit.text().isEmpty());
    EXPECT_EQ(totales.size(), 1);

    // With no tasks nothing is validated, but the total is still shown, which brings the count to
    // 2.
    g1.setRows(1); // only its header row
    validados.clear();
    t->TotalizarDetalleTareas();
    EXPECT_TRUE(validados.isEmpty());
    EXPECT_EQ(totales.size(), 2);
}

// VAT is added to the amount without VAT only for letter "B": 100 at the 21 % set up gives 121. A
// rate of "-1" means no VAT, so 75 stays 75. Company "6" adds none even for customer "4".
TEST_F(TotalesGrillasPrueba, OtrosConceptosConIvaSegunLetra)
{
    struct Caso {
        const char *condCliente; // "1" "A", "4" "B"; company "6": "C"
        const char *empresa;
        int exentos;
        const char *gravado, *sinIva; // column 2 of a line of 100 and of a line of 75 with "-1"
    } casos[] = {
        {"4", "1", 0, "121", "75"},
        {"1", "1", 0, "100", "75"},
        {"4", "6", 0, "100", "75"},
        {"4", "1", 1, "1", "2"}, // exempt: nothing touched
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.empresa) + "/" + k.condCliente + "/" + std::to_string(k.exentos));
        g3.setRows(3);
        g3.setTextMatrix(1, O::ImporteSinIVA, QStringLiteral("100"));
        // The 1 and the 2 are starting values that no calculation here would give, so finding them
        // in the exempt case proves the column was not written.
        g3.setTextMatrix(1, O::Importe, QStringLiteral("1"));
        g3.setTextMatrix(2, O::ImporteSinIVA, QStringLiteral("75"));
        g3.setTextMatrix(2, O::Importe, QStringLiteral("2"));
        g3.setTextMatrix(2, O::TasaIVA, QStringLiteral("-1"));
        f.ChkOtrosExentos = k.exentos;
        // Emptied for each case so that the count below is one total per call, the exempt case
        // included.
        totales.clear();
        t->TotalizarDetalleOtrosConceptos(q(k.empresa), q(k.condCliente));
        EXPECT_EQ(columna(g3, O::Importe), (QStringList{q(k.gravado), q(k.sinIva)}));
        EXPECT_EQ(totales.size(), 1);
    }
}

// The whole detail is compared without regard to case: "Recargo" and "recargo" match, "Recargo
// tarjeta" does not. Matching rows are blanked, not removed, so the row count stays at 5 and the
// rows below keep their positions.
TEST_F(TotalesGrillasPrueba, EliminaRecargoBlanqueaSoloLasFilasDeRecargo)
{
    const char *detalles[] = {"Recargo", "Flete", "recargo", "Recargo tarjeta"};
    g3.setRows(5);
    for (int fila = 1; fila < 5; ++fila) {
        g3.setTextMatrix(fila, O::Detalle, q(detalles[fila - 1]));
        g3.setTextMatrix(fila, O::ImporteSinIVA, QStringLiteral("10"));
        g3.setTextMatrix(fila, O::Importe, QStringLiteral("12,1"));
        g3.setTextMatrix(fila, O::Cuenta, QStringLiteral("43101"));
        g3.setTextMatrix(fila, O::TasaIVA, QStringLiteral("0"));
    }
    t->EliminaRecargo();
    EXPECT_EQ(g3.Rows(), 5);
    EXPECT_EQ(columna(g3, O::Detalle), (QStringList{QString(), q("Flete"), QString(), q("Recargo tarjeta")}));
    EXPECT_EQ(columna(g3, O::ImporteSinIVA), (QStringList{QString(), q("10"), QString(), q("10")}));
    EXPECT_EQ(columna(g3, O::Importe), (QStringList{QString(), q("12,1"), QString(), q("12,1")}));
    // The account and the rate stay even in the blanked rows; only the detail and the two amounts
    // are cleared.
    EXPECT_EQ(columna(g3, O::Cuenta), QStringList(4, q("43101")));
    EXPECT_EQ(columna(g3, O::TasaIVA), QStringList(4, q("0")));
    // The walk leaves the grid on its last row, whether or not that row was a surcharge.
    EXPECT_EQ(g3.Row(), 4);
}

// ---- Repricing after a header change ------------------------------------------------------------

class RepreciosPrueba : public TotalesGrillasPrueba {
protected:
    // The base set-up must run first, because it makes the engine whose services and state are
    // changed here.
    void SetUp() override
    {
        TotalesGrillasPrueba::SetUp();
        // Codes are stored right-justified to 25 characters, while the grids of these tests hold
        // the short "EX" and "A1". Only "EX" has the origin that makes an article exempt by law.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, procedencia) VALUES "
                                "('%1', 'Exento', 'EXENTO LEY'), ('%2', 'Comun', 'NACIONAL')")
                     .arg(QStringLiteral("EX").rightJustified(25), QStringLiteral("A1").rightJustified(25)));
        campo("CUENTA", "  20");
        campo("IdLista", "4");
        // The previous account differs from the "  20" now in the form, so the engine sees a
        // change of customer.
        t->estado.mClienteAnt = QStringLiteral("  10");
        // The previous customer, in VAT condition "1".
        t->servicios.ExisteCliPro = [this](const QString &, QString &cuenta, int sucursal,
                                           ADODB::Recordset &rs) {
            // Logged before the account is checked, so failed searches are recorded too, as
            // account and branch: "  10/3".
            consultas << cuenta + u'/' + QString::number(sucursal);
            if (cuenta.trimmed() != u"10")
                return false;
            QString sql = QStringLiteral("SELECT '1' AS Iva, 'Cliente diez' AS NOMBRE");
            gDB_Dll().AbrirRecordset(sql, rs);
            return true;
        };
        t->servicios.AsignaDatosclienteTXT = [this](ADODB::Recordset &rs) {
            asignados << rs.Fields(QStringLiteral("NOMBRE")).Value().texto();
        };
        // Stands in for the exemption rule: it marks the line for that one origin, and other
        // articles keep an empty exemption cell.
        t->servicios.ExentoPorLey = [this](int fila, const QString &procedencia, const QString &) {
            if (procedencia == u"EXENTO LEY")
                g2.setTextMatrix(fila, C::Exento, QStringLiteral("1"));
        };
    }
    QStringList consultas, asignados;
};

// A list change asks first, and the prices move only on Yes. The No pass runs first, so the
// lookups found in the second pass can only come from the Yes.
TEST_F(RepreciosPrueba, CambioDeLista)
{
    articulos({"A1", "B2"});
    for (const int respuesta : {vbNo, vbYes}) {
        SCOPED_TRACE(respuesta);
        precios.clear();
        DialogosDePrueba dialogos;
        // The answer is set before the call because the question is asked, and must be answered,
        // inside it.
        dialogos->responder(respuesta);
        t->ValidoSiRecalculaArticulos(true);
        EXPECT_EQ(dialogos->ultimo().texto,
                  q("Desea que el sistema recalcule los precios en base a la lista seleccionada?"));
        EXPECT_EQ(dialogos->ultimo().icono, vbQuestion);
        if (respuesta == vbYes)
            EXPECT_EQ(precios, (QStringList{q("A1@4/2"), q("B2@4/2")}));
        else
            EXPECT_TRUE(precios.isEmpty());
    }
}

// The question appears because the VAT condition goes from the previous customer's "1" to "4" and
// the grid holds an article exempt by law. On Yes the codes are validated one by one first, so the
// new exemption is in place when the articles walk prices them.
TEST_F(RepreciosPrueba, CambioDeClienteConArticuloExentoPorLeySi)
{
    articulos({"A1", "EX", "B3"});
    // The branch is rounded, not cut: 2.6 is searched as branch 3.
    campo("SucursalCuenta", "2.6");
    DialogosDePrueba dialogos;
    dialogos->responder(vbYes);
    t->ValidoSiRecalculaArticulos(false);
    EXPECT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(q("Al cambiar el codigo de cuenta")));
    EXPECT_EQ(consultas, QStringList{q("  10/3")});
    // Every code validated again as typed, then the walk validates them by program.
    EXPECT_EQ(validados, (QStringList{q("A1--"), q("EX--"), q("B3--"), q("A1++"), q("EX++"), q("B3++")}));
    EXPECT_EQ(columna(g2, C::Exento), (QStringList{QString(), q("1"), QString()}));
    EXPECT_EQ(precios, (QStringList{q("A1@4/2"), q("EX@4/2"), q("B3@4/2")}));
    EXPECT_FALSE(f.mHayError);
}

// On No the previous customer comes back: the account field returns to "  10", its data are loaded
// again and the error flag refuses the change. No article is validated or priced.
TEST_F(RepreciosPrueba, CambioDeClienteNoRestauraElAnterior)
{
    articulos({"A1", "EX"});
    DialogosDePrueba dialogos;
    dialogos->responder(vbNo);
    t->ValidoSiRecalculaArticulos(false);
    EXPECT_EQ(f.txtfields[0].Text, QStringLiteral("  10"));
    EXPECT_EQ(asignados, QStringList{q("Cliente diez")});
    // With the branch field empty, the search goes out with branch 0.
    EXPECT_EQ(consultas.last(), q("  10/0"));
    EXPECT_TRUE(f.mHayError);
    EXPECT_TRUE(validados.isEmpty());
    EXPECT_TRUE(precios.isEmpty());
}

TEST_F(RepreciosPrueba, LaRamaDeCuentaRechazaLaCuentaNueva)
{
    // The account branch hands its previous account over and refuses the new one on No.
    RamaCuenta cuenta(v);
    unirRepreciosACuenta(cuenta, t);
    // Emptied so that the account restored below can come only from the account branch's own
    // state, handed over by the join.
    t->estado.mClienteAnt.clear();
    cuenta.estado.mCuentaAnterior = QStringLiteral("  10");
    articulos({"EX"});
    DialogosDePrueba dialogos;
    dialogos->responder(vbNo);
    // Starts with a text so that finding it empty afterwards proves the refusal cleared it.
    QString aplicado = QStringLiteral("0001000012A"), mensaje;
    cuenta.CampoValida5(cuenta.estado.mCuentaAnterior, aplicado, mensaje);
    EXPECT_EQ(mensaje, q("No puede cambiar el codigo de cliente, intentelo nuevamente"));
    EXPECT_EQ(f.txtfields[0].Text, QStringLiteral("  10"));
    EXPECT_TRUE(aplicado.isEmpty());
}

TEST_F(RepreciosPrueba, ArticuloInexistenteAvisaYSigue)
{
    // The engine's own lookup: the missing article's message, a price of 0, and the walk goes on.
    t->servicios.ImporteLista = nullptr;
    campo("IdLista", "");
    articulos({"ZZ", "A1"});
    // The old 55 must be replaced by 0: a missing article must not keep the price of an earlier
    // pricing.
    g2.setTextMatrix(1, C::PrecioSinIVA, QStringLiteral("55"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    totaliza(true);
    // One message for two lines: "ZZ" is not in the table and "A1" is, and the walk still reaches
    // "A1".
    EXPECT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, q("El Artículo informado no existe!!!"));
    EXPECT_EQ(g2.TextMatrix(1, C::PrecioSinIVA), QStringLiteral("0"));
    EXPECT_EQ(validados, (QStringList{q("ZZ++"), q("A1++")}));
}

// Each case removes one of the conditions for asking. The previous customer has VAT condition "1",
// so "1" is no change and "4" is one; codes that are empty or blank do not count as articles; and
// during a bulk pass neither kind of change asks.
TEST_F(RepreciosPrueba, SinPregunta)
{
    struct Caso {
        const char *nombre;
        std::initializer_list<const char *> lineas;
        const char *condicion;
        bool pasada;
        bool esLista;
    } casos[] = {
        {"same VAT condition", {"EX"}, "1", false, false},
        {"no article exempt by law", {"A1", "ZZ"}, "4", false, false},
        {"no articles", {"", " "}, "4", false, false},
        {"no articles, list change", {"", " "}, "4", false, true},
        {"bulk pass", {"EX"}, "4", true, false},
        {"bulk pass, list change", {"EX"}, "4", true, true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        articulos(k.lineas);
        campo("CONDICIONIVA", k.condicion);
        // The form is shared by all the cases, so the flag is written in each pass, false
        // included.
        f.mValidacionFinal = k.pasada;
        DialogosDePrueba dialogos;
        t->ValidoSiRecalculaArticulos(k.esLista);
        EXPECT_TRUE(dialogos->vistos().isEmpty());
        EXPECT_TRUE(validados.isEmpty());
        EXPECT_TRUE(precios.isEmpty());
        EXPECT_FALSE(f.mHayError);
    }
}

TEST_F(RepreciosPrueba, SeamDePreciosDeLineas)
{
    // The seam goes to the last one made while it lives, then back to the default.
    auto anterior = fijarPreciosLineas(std::make_unique<PreciosLineasDeFormulario>());
    {
        // The returned pointer keeps the installed engine alive: the seam answers with it inside
        // this block and must fall back when the block ends.
        auto instalado = TotalesGrillas::instalar(v, prueba::lineasDePrueba(g1, g2, g3, totalesPropios),
                                                  txtEdit, txtEdit2, recorriendo);
        instalado->servicios = t->servicios;
        articulos({"A1"});
        // Class 0 and an empty list are passed, yet the lookup records "A1@4/2": the call through
        // the seam takes both from the header too.
        preciosLineas().TotalizarDetalleArticulos(true, 0, QString());
        EXPECT_EQ(precios, QStringList{q("A1@4/2")});
    }
    {
        // The installed engine is gone here, so the same call must reach the default, which shows
        // its notice instead of pricing or using a destroyed object.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        preciosLineas().TotalizarDetalleArticulos(true, 0, QString());
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(q("Opcion no Implementada!")));
    }
    // Puts back what was installed before the test, since the seam outlives it and later tests
    // would otherwise find this one's default.
    fijarPreciosLineas(std::move(anterior));
}

} // namespace
