// The totals engine's line routines: task, article and other-concept lines by letter.
#include "document/totales_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/log_errores_prueba.h"

using namespace prueba;

namespace {

// Runs the engine's three line routines on real grid cells and reads back what they wrote. Each
// test fills row 1 with linea, calls the routine for that grid and compares amounts or exact cell
// text. Cells that linea does not name keep their content, so a test that reuses a row must itself
// reset whatever an earlier call or case left there. The closing tests feed unreadable cells, an
// unknown task, an overflowing price and a missing row, and check what the error dialog was asked
// and how much of the line was written.
class TotalesLineasTest : public ConTotales {
protected:
    // The article line of the examples: 3 units at 200 without VAT, 10.5 %, 5 % discount.
    void lineaArticulo()
    {
        linea(g2, {{ColArticulo::Codigo, "ART1"},
                   {ColArticulo::PrecioSinIVA, "200"},
                   {ColArticulo::TasaIVA, "10,5"},
                   {ColArticulo::Cantidad, "3"},
                   {ColArticulo::PorcDto, "5"}});
    }
    // Totals the article line of row 1 with the form's arguments; returns the letter as left.
    QString articulo(clsTotales &t, const char *letra, bool redondear = true, const char *tc = "FC",
                     bool exentos = false, bool robaIvaProforma = false)
    {
        // The routine changes the letter in place, hence a local copy whose final value is
        // returned to the test.
        QString l = QString::fromLatin1(letra);
        t.TotalizaLineaArticulos(g2, 1, l, g2.TextMatrix(1, 0), false, false, exentos, redondear,
                                 QString::fromLatin1(tc), robaIvaProforma);
        return l;
    }
    Moneda a(int columna) const { return g2.Importe(1, columna); }
    // Exact text, for checks where the format counts: "221" and "221,00" are the same amount to
    // a() but differ here.
    QString texto(const GrillaFlex &g, int columna) const { return g.TextMatrix(1, columna); }
};

TEST_F(TotalesLineasTest, ArticuloPorLetra)
{
    lineaArticulo();
    clsTotales t;
    EXPECT_EQ(articulo(t, "B"), QStringLiteral("B"));
    // 200 × 1.105 = 221. The discount is taken on the whole line with VAT, 3 × 221 × 5 % = 33.15,
    // which leaves 663 - 33.15 = 629.85.
    EXPECT_EQ(texto(g2, ColArticulo::PrecioUnitario), QStringLiteral("221,00"));
    EXPECT_EQ(a(ColArticulo::ImporteDescuento), m("33.15"));
    EXPECT_EQ(a(ColArticulo::Total), m("629.85"));
    EXPECT_EQ(texto(g2, ColArticulo::PrecioSinIVA), QStringLiteral("200")); // left as typed
    EXPECT_EQ(texto(g2, ColArticulo::TotalFinal), QStringLiteral("629,85"));
    EXPECT_EQ(a(ColArticulo::TotalImpInternos), Moneda());
    // Without internal taxes on the line this equals the total.
    EXPECT_EQ(a(ColArticulo::TotalSinImpInternos), m("629.85"));

    // Writes the five inputs again, so that this call starts from the typed price.
    lineaArticulo();
    EXPECT_EQ(articulo(t, "A"), QStringLiteral("A"));
    EXPECT_EQ(texto(g2, ColArticulo::PrecioUnitario), QStringLiteral("200,00"));
    EXPECT_EQ(texto(g2, ColArticulo::PrecioSinIVA), QStringLiteral("200,00"));
    EXPECT_EQ(a(ColArticulo::ImporteDescuento), m("30"));
    EXPECT_EQ(a(ColArticulo::Total), m("570"));
    // Under A the price with VAT is a unit price after discount: 221 × 0.95 = 209.95. The other
    // figures carry no VAT: 600 - 30 = 570.
    EXPECT_EQ(a(ColArticulo::PrecioConIVA), m("209.95"));
    EXPECT_EQ(a(ColArticulo::TotalSinImpInternos), m("570"));

    // "C" is computed as "B" and the caller's letter becomes "B".
    lineaArticulo();
    EXPECT_EQ(articulo(t, " c"), QStringLiteral("B"));
    EXPECT_EQ(a(ColArticulo::PrecioUnitario), m("221"));
    EXPECT_EQ(a(ColArticulo::ImporteDescuento), m("33.15"));
    EXPECT_EQ(a(ColArticulo::Total), m("629.85"));
}

TEST_F(TotalesLineasTest, ArticuloTasaPorDefectoProformaYListaConIva)
{
    ajuste("PIVA", "21");
    clsTotales t;
    struct Caso {
        const char *nombre;
        const char *tasa; // column 36
        const char *tc;
        bool robaIva;
        const char *listaConIva;  // column 29
        const char *precioConIva; // column 30
        bool redondear;
        const char *unitario; // column 17 as text
    };
    // An empty or 0 rate means the company's 21 %, except in the proforma types FP and ncfp (case
    // does not matter), which then add no VAT unless the robaIva flag is set. A rate typed on the
    // line applies in a proforma too. With -1 in the list column the price already containing VAT
    // is taken as it stands, but a price of 0 there falls back on 200 × 1.105.
    const Caso casos[] = {
        {"tasa de la empresa", "", "FC", false, "", "", true, "242,00"},
        {"proforma sin tasa", "", "FP", false, "", "", true, "200,00"},
        {"nota de proforma sin tasa", "0", "ncfp", false, "", "", true, "200,00"},
        {"proforma que lleva IVA", "", "FP", true, "", "", true, "242,00"},
        {"proforma con tasa propia", "10,5", "FP", false, "", "", true, "221,00"},
        {"lista con IVA", "10,5", "FC", false, "-1", "230,5", false, "230,5"},
        {"lista con IVA redondeada", "10,5", "FC", false, " -1 ", "230,5", true, "230,50"},
        {"lista con IVA sin precio", "10,5", "FC", false, "-1", "0", true, "221,00"},
        {"sin redondear", "10,5", "FC", false, "", "", false, "221"},
    };
    for (const Caso &c : casos) {
        lineaArticulo();
        // All three cells are written in each case, even when empty, because the routine or the
        // previous case may have filled them.
        linea(g2, {{ColArticulo::TasaIVA, c.tasa},
                   {ColArticulo::ListaConIVA, c.listaConIva},
                   {ColArticulo::PrecioConIVA, c.precioConIva}});
        articulo(t, "B", c.redondear, c.tc, false, c.robaIva);
        EXPECT_EQ(texto(g2, ColArticulo::PrecioUnitario), QString::fromLatin1(c.unitario)) << c.nombre;
    }
    // A proforma line without a rate: the discount carries no VAT either.
    lineaArticulo();
    linea(g2, {{ColArticulo::TasaIVA, ""}});
    articulo(t, "B", true, "FP");
    // 3 × 200 × 5 % = 30; with the company's VAT it would be 36.30.
    EXPECT_EQ(a(ColArticulo::ImporteDescuento), m("30"));
    EXPECT_EQ(a(ColArticulo::Total), m("570"));
}

TEST_F(TotalesLineasTest, ArticuloExencionesYVariantes)
{
    struct Caso {
        const char *nombre;
        const char *letra;
        bool exentos;       // the document's articles are exempt
        const char *exento; // column 19
        const char *porcDto;
        const char *unitario, *descuento, *total, *conIva; // 17, 32, 18, 30 ("" not checked)
    };
    // Either exemption, the article's or the document's, removes VAT from the unit price, the
    // discount and the total. The price with VAT is still worked out for an exempt document: 221 ×
    // 0.95 = 209.95. An empty discount counts as 0, so 3 × 200 stays 600.
    const Caso casos[] = {
        {"artículo exento", "B", false, "1", "5", "200", "30", "570", ""},
        {"documento exento", "B", true, "0", "5", "200", "30", "570", "209.95"},
        {"sin descuento", "B", false, "", "0", "221", "0", "663", ""},
        {"sin descuento en A", "A", false, "", "", "200", "0", "600", "221"},
    };
    clsTotales t;
    for (const Caso &c : casos) {
        lineaArticulo();
        // Clearing the price with VAT ensures that a value checked below was written by this call
        // and not by an earlier one.
        linea(g2, {{ColArticulo::Exento, c.exento},
                   {ColArticulo::PorcDto, c.porcDto},
                   {ColArticulo::PrecioConIVA, ""}});
        articulo(t, c.letra, true, "FC", c.exentos);
        EXPECT_EQ(a(ColArticulo::PrecioUnitario), m(c.unitario)) << c.nombre;
        EXPECT_EQ(a(ColArticulo::ImporteDescuento), m(c.descuento)) << c.nombre;
        EXPECT_EQ(a(ColArticulo::Total), m(c.total)) << c.nombre;
        if (*c.conIva) {
            EXPECT_EQ(a(ColArticulo::PrecioConIVA), m(c.conIva)) << c.nombre;
        }
    }
}

TEST_F(TotalesLineasTest, ArticuloConImpuestosInternosYRedondeo)
{
    clsTotales t;
    lineaArticulo();
    linea(g2,
          {{ColArticulo::Impuestos, "2"}, {ColArticulo::ITC, "0,5"}, {ColArticulo::RedondeoLinea, "0,01"}});
    articulo(t, "B");
    EXPECT_EQ(a(ColArticulo::Total), m("629.85"));
    EXPECT_EQ(a(ColArticulo::TotalFinal), m("637.36")); // 629.85 + 3 × 2 + 3 × 0.5 + 0.01
    EXPECT_EQ(a(ColArticulo::TotalImpInternos), m("6"));
    // Only the internal taxes, 3 × 2 = 6, are taken off the final total; the ITC and the rounding
    // remain: 637.36 - 6 = 631.36.
    EXPECT_EQ(a(ColArticulo::TotalSinImpInternos), m("631.36"));
    EXPECT_EQ(a(ColArticulo::PrecioUnitario), m("221")); // internal taxes only under final prices
}

TEST_F(TotalesLineasTest, ArticuloConPreciosFinales)
{
    ajuste("PreciosFinales", "SI");
    clsTotales t;
    lineaArticulo();
    linea(g2, {{ColArticulo::Impuestos, "2"}, {ColArticulo::ITC, "0,5"}});
    // Final prices force the letter to B, so the price carries VAT although A was asked for.
    EXPECT_EQ(articulo(t, "A"), QStringLiteral("B"));
    EXPECT_EQ(texto(g2, ColArticulo::PrecioUnitario), QStringLiteral("223,50")); // 221 + 2 + 0.5
    // The taxes per unit appear in the shown price but not in this total, which is still 3 × 221
    // less 5 %.
    EXPECT_EQ(a(ColArticulo::Total), m("629.85"));

    // Per equivalent unit the shown price keeps three decimals.
    lineaArticulo();
    // The tax cells must be emptied, since lineaArticulo does not touch them and the 2 and 0.5
    // from above would be added again.
    linea(g2, {{ColArticulo::CantidadEquiv, "2"}, {ColArticulo::Impuestos, ""}, {ColArticulo::ITC, ""}});
    articulo(t, "B", false);
    // Three decimals appear although rounding is off; a line without an equivalent quantity shows
    // a bare "221" in that case.
    EXPECT_EQ(texto(g2, ColArticulo::PrecioUnitario), QStringLiteral("221,000"));
}

TEST_F(TotalesLineasTest, ArticuloConPreciosFinalesNetoYMaderera)
{
    ajuste("PreciosFinalesNeto", "SI");
    clsTotales t;
    lineaArticulo();
    articulo(t, "B");
    // The net mode gives a B line the figures of an A line: a price without VAT, 570 in total and
    // the price with VAT in its own column.
    EXPECT_EQ(texto(g2, ColArticulo::PrecioUnitario), QStringLiteral("200,00"));
    EXPECT_EQ(texto(g2, ColArticulo::PrecioSinIVA), QStringLiteral("200,00"));
    EXPECT_EQ(a(ColArticulo::Total), m("570"));
    EXPECT_EQ(a(ColArticulo::PrecioConIVA), m("209.95"));

    ModGlobal::gMaderera = true; // timber trade: the prices are left as computed
    clsTotales maderera;
    lineaArticulo();
    articulo(maderera, "A");
    // Rounding is requested here, yet neither price gets its two decimals.
    EXPECT_EQ(texto(g2, ColArticulo::PrecioUnitario), QStringLiteral("200"));
    EXPECT_EQ(texto(g2, ColArticulo::PrecioSinIVA), QStringLiteral("200"));
}

TEST_F(TotalesLineasTest, Tareas)
{
    ajuste("PIVA", "21");
    // Registers the tasks with their exemption flag, which the routine looks up by code. Without
    // this the lookup would fail and open the error dialog.
    tarea("1", false);
    tarea("2", true);
    clsTotales t;
    struct Caso {
        const char *nombre;
        const char *letra;
        const char *codigo;
        const char *cantidad;
        const char *precio; // column 6
        const char *tasa;   // column 23
        bool serviciosExentos;
        const char *importe, *total, *exento; // 3, 4, 5
    };
    // The quantity is hours and minutes, so 0:45 at 80 is 0.75 × 80 = 60, and a plain 2 means two
    // hours. Only B, in either case and with blanks around it, adds VAT: 80 × 1.21 = 96.80 and
    // 0.75 × 96.80 = 72.60. C is treated like A, unlike in article lines. The exempt column
    // repeats the task's own flag, so exempting all services still leaves "0" there.
    const Caso casos[] = {
        {"A", "A", "1", "0:45", "80", "", false, "80,00", "60,00", "0"},
        {"B", "B", "1", "0:45", "80", "", false, "96,80", "72,60", "0"},
        {"b en minúscula", " b ", "1", "0:45", "80", "", false, "96,80", "72,60", "0"},
        {"C", "C", "1", "0:45", "80", "", false, "80,00", "60,00", "0"},
        {"tarea exenta", "B", "2", "0:45", "80", "", false, "80,00", "60,00", "1"},
        {"servicios exentos", "B", "1", "0:45", "80", "", true, "80,00", "60,00", "0"},
        {"tasa de la línea", "B", "1", "0:45", "80", "10,5", false, "88,40", "66,30", "0"},
        {"hora y media", "A", "1", "1:30", "100", "", false, "100,00", "150,00", "0"},
        {"horas sin minutos", "A", " 1 ", "2", "100", "", false, "100,00", "200,00", "0"},
    };
    for (const Caso &c : casos) {
        linea(g1, {{ColTarea::Codigo, c.codigo},
                   {ColTarea::Cantidad, c.cantidad},
                   {ColTarea::ImporteSinIVA, c.precio},
                   {ColTarea::TasaIVA, c.tasa}});
        t.TotalizaLineaTareas(g1, 1, QString::fromLatin1(c.letra), QString::fromLatin1(c.codigo), false,
                              c.serviciosExentos);
        EXPECT_EQ(texto(g1, ColTarea::Importe), QString::fromLatin1(c.importe)) << c.nombre;
        EXPECT_EQ(texto(g1, ColTarea::Total), QString::fromLatin1(c.total)) << c.nombre;
        EXPECT_EQ(texto(g1, ColTarea::Exento), QString::fromLatin1(c.exento)) << c.nombre;
        // The typed price must survive unformatted, because it is the input for the next time the
        // line is totalled.
        EXPECT_EQ(texto(g1, ColTarea::ImporteSinIVA), QString::fromLatin1(c.precio)) << c.nombre;
    }
}

TEST_F(TotalesLineasTest, OtrosConceptosConIvaEnCualquierLetra)
{
    ajuste("PIVA", "21");
    clsTotales t;
    struct Caso {
        const char *letra;
        const char *tasa; // column 6
        bool exentos;
        bool totalFinal;
        const char *sinIva, *importe;
    };
    // The letter plays no part: A and B both give 121, and an empty rate means the company's 21 %.
    // A rate of -1, even after a blank, marks a concept without VAT, and so does the exemption
    // flag. With totalFinal the routine leaves both cells alone.
    const Caso casos[] = {{"A", "", false, false, "100,00", "121,00"},
                          {"B", "21", false, false, "100,00", "121,00"},
                          {"A", " -1", false, false, "100,00", "100,00"},
                          {"C", "", true, false, "100,00", "100,00"},
                          {"A", "", false, true, "100", "x"}};
    for (const Caso &c : casos) {
        // The "x" is a marker: finding it afterwards proves that the amount was not written.
        linea(g3, {{ColOtroConcepto::ImporteSinIVA, "100"},
                   {ColOtroConcepto::Importe, "x"},
                   {ColOtroConcepto::TasaIVA, c.tasa}});
        t.TotalizaLineaOtrosConceptos(g3, 1, QString::fromLatin1(c.letra), false, c.totalFinal, c.exentos);
        EXPECT_EQ(texto(g3, ColOtroConcepto::ImporteSinIVA), QString::fromLatin1(c.sinIva))
            << c.letra << c.tasa;
        EXPECT_EQ(texto(g3, ColOtroConcepto::Importe), QString::fromLatin1(c.importe)) << c.letra << c.tasa;
    }
}

// Empty or non-numeric cells read 0 and the line is still written.
TEST_F(TotalesLineasTest, CeldasVaciasOTextoLeenCero)
{
    tarea("1", false);
    clsTotales t;
    // The quantity is left out as well, so both factors of the total read 0.
    linea(g2, {{ColArticulo::PrecioSinIVA, "abc"}, {ColArticulo::PorcDto, "x"}, {ColArticulo::TasaIVA, "?"}});
    articulo(t, "B");
    // Prices are formatted with two decimals while the totals are plain numbers, hence "0,00" here
    // and "0" below.
    EXPECT_EQ(texto(g2, ColArticulo::PrecioUnitario), QStringLiteral("0,00"));
    EXPECT_EQ(texto(g2, ColArticulo::Total), QStringLiteral("0"));
    EXPECT_EQ(texto(g2, ColArticulo::TotalFinal), QStringLiteral("0"));
    EXPECT_EQ(texto(g2, ColArticulo::TotalSinImpInternos), QStringLiteral("0"));

    linea(g1, {{ColTarea::Cantidad, "abc"}, {ColTarea::ImporteSinIVA, ""}});
    t.TotalizaLineaTareas(g1, 1, QStringLiteral("B"), QStringLiteral("1"), false, false);
    EXPECT_EQ(texto(g1, ColTarea::Importe), QStringLiteral("0,00"));
    EXPECT_EQ(texto(g1, ColTarea::Total), QStringLiteral("0,00"));
    // An empty price cell is filled with 0, whereas a typed price is left as it was.
    EXPECT_EQ(texto(g1, ColTarea::ImporteSinIVA), QStringLiteral("0"));

    linea(g3, {{ColOtroConcepto::ImporteSinIVA, " "}});
    t.TotalizaLineaOtrosConceptos(g3, 1, QStringLiteral("A"), false, false, false);
    EXPECT_EQ(texto(g3, ColOtroConcepto::Importe), QStringLiteral("0,00"));
}

// A task missing from the task master fails when its exemption is read: the error handler is asked
// under the routine's label; Ignore goes on with the line, Abort leaves it as far as it got.
TEST_F(TotalesLineasTest, TareaInexistenteAlManejadorDeErrores)
{
    ajuste("PIVA", "21");
    clsTotales t;
    // Code 9 has not been registered with tarea, which is what makes the lookup fail.
    linea(g1, {{ColTarea::Codigo, "9"}, {ColTarea::Cantidad, "1"}, {ColTarea::ImporteSinIVA, "80"}});
    dialogosInesperados->responder(vbIgnore);
    t.TotalizaLineaTareas(g1, 1, QStringLiteral("B"), QStringLiteral("9"), false, false);
    ASSERT_EQ(dialogosInesperados->vistos().size(), 1);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("TotalizaLineaTareas")));
    EXPECT_EQ(dialogosInesperados->ultimo().botones, vbAbortRetryIgnore);
    // The failed step is the one that fills this cell, so it stays empty, while the steps after it
    // still run: 80 × 1.21 = 96.80 for one hour.
    EXPECT_EQ(texto(g1, ColTarea::Exento), QString());
    EXPECT_EQ(texto(g1, ColTarea::Importe), QStringLiteral("96,80"));
    EXPECT_EQ(texto(g1, ColTarea::Total), QStringLiteral("96,80"));
    EXPECT_TRUE(log.lineas().constLast().contains(QStringLiteral("TotalizaLineaTareas")))
        << log.lineas().join(u'\n').toStdString();

    // Blanks the results of the first call; otherwise the old 96,80 would hide whether Abort
    // really stopped the routine before it wrote them.
    linea(g1, {{ColTarea::Importe, ""}, {ColTarea::Total, ""}});
    dialogosInesperados->responder(vbAbort);
    t.TotalizaLineaTareas(g1, 1, QStringLiteral("B"), QStringLiteral("9"), false, false);
    EXPECT_EQ(texto(g1, ColTarea::ImporteSinIVA), QStringLiteral("80"));
    EXPECT_EQ(texto(g1, ColTarea::Importe), QString());
    EXPECT_EQ(texto(g1, ColTarea::Total), QString());
}

// An amount beyond the currency range goes to the handler under the article routine's label.
TEST_F(TotalesLineasTest, DesbordeEnLineaDeArticulo)
{
    clsTotales t;
    lineaArticulo();
    // The price itself fits the currency type, but with 10.5 % VAT it becomes 994500000000000,
    // above the limit of about 922337203685477.
    linea(g2, {{ColArticulo::PrecioSinIVA, "900000000000000"}});
    dialogosInesperados->responder(vbAbort);
    articulo(t, "B");
    ASSERT_EQ(dialogosInesperados->vistos().size(), 1);
    // The label in the log is spelled TotalizarLineaArticulos, with an r that the method's name
    // lacks; a search by method name will not find it.
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("TotalizarLineaArticulos")));
    EXPECT_TRUE(dialogosInesperados->ultimo().texto.contains(QStringLiteral("(6)")));
    // The error strikes before the total is written, and Abort skips the remaining steps.
    EXPECT_EQ(texto(g2, ColArticulo::Total), QString());

    // A row outside the grid goes to the handler too, never a crash.
    dialogosInesperados->limpiar();
    dialogosInesperados->responder(vbAbort);
    QString letra = QStringLiteral("A");
    // Called directly because the articulo helper is tied to row 1; row 7 does not exist in this
    // grid.
    t.TotalizaLineaArticulos(g2, 7, letra, QString(), false, false, false, true, QStringLiteral("FC"));
    ASSERT_EQ(dialogosInesperados->vistos().size(), 1);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("TotalizarLineaArticulos")));
}

} // namespace
