// The article and task line rows of a saved sales document, on the engine of this run: the rows and
// their values, the lote grouping, the line amounts with the perception share, the origin order's
// pending quantities and the task rows, each script run in a transaction and read back.
#include "sales/escritura/renglones_cpte.h"

#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/stock/stock.h"
#include "document/totales/clstotales.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/formulario/documento_venta_armado.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/guion_prueba.h"
#include "support/insercion_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/constructores.h"
#include "util/scripts.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using namespace Ventas;

using prueba::Insercion;

// Parses one generated INSERT into its columns and their raw SQL values, so a test can ask for a
// value by column name and see whether the column was written at all.
Insercion leerRenglon(const QString &sentencia)
{
    return prueba::leerInsercion(sentencia);
}

Moneda imp(const char *texto)
{
    return Moneda::desdeTexto(QLatin1String(texto));
}

// Expected article codes go through the same formatter, at width 25, because codes are stored
// padded. The task test shows the effect at width 4, where "T1" becomes "  T1".
QString articulo(const char *codigo)
{
    return ToziJix2::FormatoCodigo(QLatin1String(codigo), 25);
}

using Celdas = std::initializer_list<std::pair<int, const char *>>;

// Fixture for the line writers. It holds the form state, the three grids and the writer's
// arguments, and it saves the global settings that the tests change. A usual test fills the grids,
// calls escribir() to build the script, then either inspects the INSERT texts or calls ejecutar()
// and reads the tables back.
class Renglones : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // These settings are globals shared by the whole process. They are copied before the first
        // change so that TearDown can put them back; without that, a test that runs later would
        // depend on the one before it.
        largo = gLenDescripcion;
        maderera = ModGlobal::gMaderera;
        unidadBL = ModGlobal::gUnidadMedidaBL;
        caja = ModGlobal::gCaja;
        alicuota = ModGlobal::gAlicPercepcionIIBB;
        gLenDescripcion = 100;
        ModGlobal::gMaderera = false;
        // Without a package unit the line's quantity is not converted to packages. BultosDeLaLinea
        // sets the unit when it needs that column.
        ModGlobal::gUnidadMedidaBL.clear();
        ModGlobal::gCaja = QStringLiteral("2");
        ModGlobal::gAlicPercepcionIIBB.clear();
        // The columns must exist before a cell is written, since fila() adds rows but not columns.
        g1.setCols(ColTarea::Columnas);
        g2.setCols(ColArticulo::Columnas);
        g3.setCols(ColOtroConcepto::Columnas);
        // The rate a taxed line gets when its own VAT cell is empty. The expected 21 in the
        // article and task tests comes from here.
        r.mPIVA = 21;
        tipo(QStringLiteral("FC"));
    }
    void TearDown() override
    {
        gLenDescripcion = largo;
        ModGlobal::gMaderera = maderera;
        ModGlobal::gUnidadMedidaBL = unidadBL;
        ModGlobal::gCaja = caja;
        ModGlobal::gAlicPercepcionIIBB = alicuota;
        // Removes the converter that BultosDeLaLinea installs. It is set through a static
        // function, so it would otherwise outlive the fixture object.
        Stock::fijarConvierteCantidadUnidad({});
        prueba::ConEsquema::TearDown();
    }

    // Sets the document type in both places it is read from: the form's combo, which goes into the
    // assembled document, and tc, which is passed to the writers as an argument. Changing just one
    // would leave the two in disagreement.
    void tipo(const QString &codigo)
    {
        f.CmbTC = {ItemTC(QStringLiteral("Comprobante"), codigo)};
        f.ListIndex = 0;
        tc = codigo;
    }
    // Returns a reference into the form state, so assigning to the result edits the field. The
    // index is used without a check, which means the data field name has to exist in the form.
    QString &campo(const char *dataField)
    {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    }
    // Sets the cells of a grid row, adding rows up to it.
    static void fila(GrillaFlex &g, int n, Celdas celdas)
    {
        // Row 0 is the header, so row n needs n + 1 rows. Writing row 3 of a grid with two rows
        // grows it to four, and row 2 then exists without a code. The grid is not shrunk here.
        if (g.Rows() <= n)
            g.setRows(n + 1);
        for (const auto &[col, texto] : celdas)
            g.setTextMatrix(n, col, QString::fromUtf8(texto));
    }
    // Puts a minimal valid line, code A1 and quantity 1, in the row and then applies the given
    // cells, which can override both. On a row that already exists the other cells keep their old
    // text, so tests call setRows(1) first when they need a fresh line.
    void articuloEn(int n, Celdas celdas)
    {
        fila(g2, n, {{ColArticulo::Codigo, "A1"}, {ColArticulo::Cantidad, "1"}});
        fila(g2, n, celdas);
    }

    // The document of the form's state as it stands.
    DocumentoVenta documento()
    {
        // The totals are created on first use and then kept. A test that needs a perception amount
        // creates the object itself beforehand, and this leaves it alone.
        if (!totales)
            totales = std::make_unique<clsTotales>();
        return armaDocumentoVenta(f, r, g1, g2, g3, *totales);
    }
    // Runs the article writer on a list holding one statement and its free element.
    void escribir()
    {
        // The list is built anew on each call, so inserciones() sees the statements of the last
        // run and not those of earlier ones.
        lista = prueba::guion({QStringLiteral("SELECT 1"), QString()});
        const DocumentoVenta d = documento();
        // The perception share is worked out while the document is assembled, not by the writer,
        // so it is taken from the document and can be checked even when no line is written.
        percepcion = d.totales.percepcionPorLinea;
        // porIva is read back after the call: the writer leaves in it the VAT rate of the line, or
        // its former value when there are no lines.
        ActualizaInsumosComprobante(d, lista, tc, sucNroLetra, condIva, apSucNroLetra, apTc, porIva);
    }
    // Picks the article INSERTs by their opening text, which skips the starting SELECT, the empty
    // elements and the UPDATEs on the origin order. The order of the list is kept, so index 0 is
    // the first written line.
    QList<Insercion> inserciones() const
    {
        QList<Insercion> todas;
        for (const QString &s : prueba::textos(lista))
            if (s.startsWith(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS")))
                todas << leerRenglon(s);
        return todas;
    }
    // For tests with a single line. EXPECT is used because ASSERT needs a function that returns
    // void, and value(0) yields an empty Insercion instead of an invalid access when nothing was
    // written.
    Insercion unaLinea()
    {
        escribir();
        const auto todas = inserciones();
        EXPECT_EQ(todas.size(), 1);
        return todas.value(0);
    }
    // Runs the current list against the test database and prints the whole script if it fails. A
    // failed ASSERT leaves this helper but not the calling test, so later checks may fail as a
    // consequence.
    void ejecutar()
    {
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado, textoError;
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, textoError,
                                         false);
        ASSERT_FALSE(huboError) << textoError.toStdString() << "\n"
                                << prueba::textos(lista).join(u'\n').toStdString();
    }

    EstadoVentas f;
    EstadoCabecera r; // the form's switches the line writers read
    GrillaFlex g1, g2, g3;
    std::unique_ptr<clsTotales> totales;
    ADODB::Guion lista;
    // Key and conditions passed to the writer. The origin's type and key start out empty, which
    // means a document with no origin; CantidadesPendientesDelPedido fills them in.
    QString tc, sucNroLetra = QStringLiteral("000100000123A"), condIva = QStringLiteral("1"),
                condVta = QStringLiteral("2"), apSucNroLetra, apTc;
    Moneda percepcion, porIva;

private:
    // The values of the global settings from before the test, kept for TearDown.
    std::int32_t largo = 0;
    bool maderera = false;
    QString unidadBL, caja, alicuota;
};

TEST_F(Renglones, UnaFilaPorLineaConCodigoYSuSecuencia)
{
    articuloEn(1, {{ColArticulo::Descripcion, "  Tornillo largo  "}});
    fila(g2, 2, {{ColArticulo::Descripcion, "sin código"}});
    articuloEn(3, {{ColArticulo::Codigo, "B2"}});
    articuloEn(4, {{ColArticulo::Codigo, " "}}); // a blank is a code: only empty text is no line
    // The description is trimmed before the cut as well as after it. "Tornillo largo" cut to 9 is
    // "Tornillo ", which trims to "Tornillo" and gets one blank. Cutting first would have kept the
    // leading blanks and given "Tornill".
    gLenDescripcion = 9;
    escribir();
    const auto filas = inserciones();
    ASSERT_EQ(filas.size(), 3);
    // Secuencia is the row number in the grid, not a running count. The row without a code leaves
    // a gap, so the numbers are 1, 3 and 4.
    EXPECT_EQ(filas[0]["Secuencia"], QStringLiteral("1"));
    EXPECT_EQ(filas[1]["Secuencia"], QStringLiteral("3"));
    EXPECT_EQ(filas[2]["Secuencia"], QStringLiteral("4"));
    EXPECT_EQ(filas[0]["Descripcion"], QStringLiteral("'Tornillo '")); // cut to 9, trimmed, one blank
    EXPECT_EQ(filas[1]["IdArticulo"], QStringLiteral("'") + articulo("B2") + u'\'');
    EXPECT_EQ(filas[0].columnas.first(), QStringLiteral("TC"));
    EXPECT_EQ(filas[0]["TC"], QStringLiteral("'FC'"));
    // The list: the statement, its empty element and one more after each line.
    EXPECT_EQ(lista.size(), 2 + 3 * 3);
    EXPECT_EQ(TextoSentencia(lista[0]), QStringLiteral("SELECT 1"));
    EXPECT_TRUE(lista[1].texto.isEmpty());
    EXPECT_TRUE(TextoSentencia(lista[2]).startsWith(
        QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC,IdComprobante,")));
    // Each line takes three elements. For the first one they are the INSERT at index 2 and the
    // empty elements at 3 and 4, so three lines bring the list to 2 + 9 = 11.
    EXPECT_TRUE(lista[3].texto.isEmpty() && lista[4].texto.isEmpty());
    EXPECT_TRUE(lista.last().texto.isEmpty());

    // "LenDescripcion" 0 allows 100 characters.
    gLenDescripcion = 0;
    // 120 letters are cut to 100, and the closing blank is added after the cut, so the stored text
    // has 101 characters.
    g2.setTextMatrix(1, ColArticulo::Descripcion, QString(120, u'd'));
    escribir();
    EXPECT_EQ(inserciones()[0]["Descripcion"], u'\'' + QString(100, u'd') + QStringLiteral(" '"));

    // Without lines nothing is appended, but the share is still worked out; PorIVA keeps its value.
    g2.setRows(1);
    // Growing the grid to row 2 also creates row 1, so there are two rows and neither has a code.
    // The total of 50 does not turn row 2 into a line.
    fila(g2, 2, {{ColArticulo::Total, "50"}});
    g2.setTextMatrix(2, ColArticulo::Codigo, QString());
    totales = std::make_unique<clsTotales>();
    totales->mPercepcionIBrutos = Moneda::desdeTexto(QStringLiteral("10"));
    // An arbitrary earlier value. Finding 7 again after the call shows that the writer did not
    // assign the rate.
    porIva = Moneda::desdeTexto(QStringLiteral("7"));
    escribir();
    EXPECT_EQ(prueba::textos(lista), (QStringList{QStringLiteral("SELECT 1"), QString()}));
    // No row carries a code, yet the share is the full 10 and the calculation does not fail.
    EXPECT_EQ(percepcion, Moneda::desdeTexto(QStringLiteral("10")));
    EXPECT_EQ(porIva, Moneda::desdeTexto(QStringLiteral("7")));
}

TEST_F(Renglones, ValoresDeLaLinea)
{
    // One row per rule, checking one column of the INSERT. For the base-unit equivalence the
    // quantity is divided by the equivalent quantity: 9 / 3 gives 3 and 10 / 4 gives 2.5. An
    // equivalent quantity of 0 gives 1, which avoids a division by zero.
    struct Caso {
        const char *nombre;
        // The cells are views on arrays that live as long as casos itself, because initialising
        // the aggregate extends them. A Caso copied to somewhere that outlives this test would
        // point to dead storage.
        Celdas celdas;
        const char *columna;
        // Compared with the raw SQL text, so strings carry their quotes and padding, NULL is bare,
        // and numbers use a point although the cell has a comma: "1,5" becomes 1.5.
        const char *esperado; // nullptr: the column is not written
        // Switches that change the result. A return on loan negates the quantity, 3 to -3. With
        // the timber setting the equivalence is the length, 2.75, and not 1 / 4 = 0.25, and the
        // thickness column is written. With exempt articles the line still stores 10.5 as its
        // rate, while the rate handed back is 0.
        bool comodato = false, maderera = false, exentos = false;
        // The surcharge rate is written for conditions 2 and 6 on a taxed line. The case " 6 "
        // shows that blanks around the condition are ignored, and condition 1 or an exempt line
        // leaves the column out.
        const char *condIva = "1";
        // The rate expected back from the writer; nullptr means the case does not check it.
        const char *porIva = nullptr;
    } casos[] = {
        {"devolución en comodato", {{ColArticulo::Cantidad, "3"}}, "Cantidad", "-3", true},
        {"cantidad decimal", {{ColArticulo::Cantidad, "1,5"}}, "Cantidad", "1.5"},
        {"equivalencia sin cantidad equivalente", {{ColArticulo::CantidadEquiv, "0"}}, "EQUIV_UDBASE", "1"},
        {"equivalencia",
         {{ColArticulo::Cantidad, "9"}, {ColArticulo::CantidadEquiv, "3"}},
         "EQUIV_UDBASE",
         "3"},
        {"equivalencia 10 / 4",
         {{ColArticulo::Cantidad, "10"}, {ColArticulo::CantidadEquiv, "4"}},
         "EQUIV_UDBASE",
         "2.5"},
        {"maderera: el largo",
         {{ColArticulo::Largo, "2,75"}, {ColArticulo::CantidadEquiv, "4"}},
         "EQUIV_UDBASE",
         "2.75",
         false,
         true},
        {"maderera: espesor", {{ColArticulo::Espesor, "2"}}, "Espesor", "2", false, true},
        {"sin maderera no hay espesor", {{ColArticulo::Espesor, "2"}}, "Espesor", nullptr},
        {"IVA vacío en línea gravada", {}, "AlicIVA", "21", false, false, false, "1", "21"},
        {"IVA de la línea",
         {{ColArticulo::TasaIVA, "10,5"}},
         "AlicIVA",
         "10.5",
         false,
         false,
         false,
         "1",
         "10.5"},
        {"línea exenta sin IVA",
         {{ColArticulo::Exento, "-1"}},
         "AlicIVA",
         "0",
         false,
         false,
         false,
         "1",
         "0"},
        {"artículos exentos",
         {{ColArticulo::TasaIVA, "10,5"}},
         "AlicIVA",
         "10.5",
         false,
         false,
         true,
         "1",
         "0"},
        {"exento", {{ColArticulo::Exento, "-1"}}, "Exento", "1"},
        {"no exento", {{ColArticulo::Exento, "0"}}, "Exento", "0"},
        {"sobretasa condición 2",
         {{ColArticulo::TasaIVARecargo, "10,5"}},
         "AlicIVARec",
         "10.5",
         false,
         false,
         false,
         "2"},
        {"sobretasa condición 6",
         {{ColArticulo::TasaIVARecargo, "10,5"}},
         "AlicIVARec",
         "10.5",
         false,
         false,
         false,
         " 6 "},
        {"sin sobretasa en condición 1", {{ColArticulo::TasaIVARecargo, "10,5"}}, "AlicIVARec", nullptr},
        {"sin sobretasa en línea exenta",
         {{ColArticulo::TasaIVARecargo, "10,5"}, {ColArticulo::Exento, "-1"}},
         "AlicIVARec",
         nullptr,
         false,
         false,
         false,
         "2"},
        {"unidad vacía", {}, "IdUnidad", "NULL"},
        {"unidad", {{ColArticulo::Unidad, "un"}}, "IdUnidad", "'  un'"},
        {"lista de la línea", {{ColArticulo::Lista, "3"}}, "IdLista", "'   3'"},
        {"sin lista", {}, "IdLista", "NULL"},
        {"origen del lote", {{ColArticulo::LoteOrigen, "IMP"}}, "IdOrigen", "' IMP '"},
        {"sin origen del lote", {}, "IdOrigen", nullptr},
        {"caja", {}, "IdCaja", "'   2'"},
        {"celda que no es número", {{ColArticulo::Costo, "abc"}}, "Costo", "0"},
        {"bultos", {{ColArticulo::Bultos, "2,5"}}, "CANT_BL", "2.5"},
        {"sin lotes", {}, "Nro_Lote", "' '"},
    };
    for (const Caso &k : casos) {
        // Dropping the rows clears the cells of the previous case, since articuloEn() resets just
        // the code and the quantity.
        g2.setRows(1);
        articuloEn(1, k.celdas);
        // The switches are set in each turn, also to their default, so a case does not inherit
        // them from the one before.
        r.mDevolucionEnComodato = k.comodato;
        ModGlobal::gMaderera = k.maderera;
        f.ChkInsumosExentos = k.exentos ? 1 : 0;
        condIva = QLatin1String(k.condIva);
        const Insercion fila = unaLinea();
        if (k.esperado)
            EXPECT_EQ(fila[k.columna], QLatin1String(k.esperado)) << k.nombre;
        else
            EXPECT_FALSE(fila.tiene(k.columna)) << k.nombre;
        if (k.porIva) {
            EXPECT_EQ(porIva, imp(k.porIva)) << k.nombre;
        }
    }

    // The header's price list when the line has none.
    g2.setRows(1);
    articuloEn(1, {});
    // The line's own list wins and this field is the fallback. Its text is trimmed and padded to
    // width 4, so " 5 " is written as '   5'. With both empty, as in the case "sin lista", NULL is
    // written.
    campo("IDLISTA") = QStringLiteral(" 5 ");
    EXPECT_EQ(unaLinea()["IdLista"], QStringLiteral("'   5'"));
}

TEST_F(Renglones, AgrupacionDeLotes)
{
    // Lotes and quantities are two parallel lists split by bars, and a repeated lote adds up its
    // quantities: A|B|A with 2|3|1 gives A 2 + 1 = 3 and B 3. Case is ignored and the first
    // spelling stays, so a1 and A1 with 1,5 and 2 give a1 with 3,5. A missing quantity counts 0,
    // and an empty lote is dropped together with its quantity.
    struct Caso {
        const char *nombre;
        Celdas celdas;
        // Without lotes the result depends on the article's flags: a single bar when it asks for a
        // series, a lote or a size or is perishable, and empty text otherwise. The lote flag
        // counts at 1 and not at -1, unlike the other three, as the last case shows.
        const char *lotes;
        const char *cantidades;
    } casos[] = {
        {"repetidos",
         {{ColArticulo::NroLote, "|A|B|A|"}, {ColArticulo::NroSerie, "|2|3|1|"}},
         "|A|B|",
         "|3|3|"},
        {"sin distinguir mayúsculas",
         {{ColArticulo::NroLote, "|a1|A1|"}, {ColArticulo::NroSerie, "|1,5|2|"}},
         "|a1|",
         "|3,5|"},
        {"menos cantidades que lotes",
         {{ColArticulo::NroLote, "|A|B|"}, {ColArticulo::NroSerie, "|2|"}},
         "|A|B|",
         "|2|0|"},
        {"lote vacío", {{ColArticulo::NroLote, "|A||"}, {ColArticulo::NroSerie, "|2|5|"}}, "|A|", "|2|"},
        {"sin barra final",
         {{ColArticulo::NroLote, "A|B"}, {ColArticulo::NroSerie, "1|1"}},
         "|A|B|",
         "|1|1|"},
        {"pide serie sin lotes", {{ColArticulo::PideSerie, "-1"}}, "|", "|"},
        {"pide lote", {{ColArticulo::PideLote, "1"}}, "|", "|"},
        {"perecedero", {{ColArticulo::Perecedero, "-1"}}, "|", "|"},
        {"pide talle", {{ColArticulo::PideTalle, "-1"}}, "|", "|"},
        {"nada", {{ColArticulo::PideLote, "-1"}}, "", ""},
    };
    for (const Caso &k : casos) {
        g2.setRows(1);
        articuloEn(1, k.celdas);
        // Both outputs start with text in them, so the cases that expect an empty result also
        // prove that the function overwrites what it was given.
        QString lotes = QStringLiteral("x"), cantidades = QStringLiteral("x");
        AgruparLotes(g2, lotes, cantidades, 1);
        EXPECT_EQ(lotes, QLatin1String(k.lotes)) << k.nombre;
        EXPECT_EQ(cantidades, QLatin1String(k.cantidades)) << k.nombre;
    }

    // In the row: both lists with their blank; a long list cut to 250 on its own.
    g2.setRows(1);
    // The bar alone becomes "| " in the row, because the same closing blank as in the description
    // is added to both lists.
    articuloEn(1, {{ColArticulo::PideSerie, "-1"}});
    Insercion fila = unaLinea();
    EXPECT_EQ(fila["Nro_Lote"], QStringLiteral("'| '"));
    EXPECT_EQ(fila["Nro_Serie"], QStringLiteral("'| '"));
    QString largos, unos;
    // Each lote takes five characters with its bar, so 60 of them and the last bar make 301 and
    // are cut to 250, the first 50 lotes. The quantities take 2 × 60 + 1 = 121 characters and stay
    // whole, so the two stored lists no longer have the same number of items.
    for (int i = 0; i < 60; ++i) {
        largos += QStringLiteral("|L%1").arg(i, 3, 10, QLatin1Char('0'));
        unos += QStringLiteral("|1");
    }
    articuloEn(1, {});
    g2.setTextMatrix(1, ColArticulo::NroLote, largos + u'|');
    g2.setTextMatrix(1, ColArticulo::NroSerie, unos + u'|');
    fila = unaLinea();
    EXPECT_EQ(fila["Nro_Lote"], u'\'' + (largos + u'|').left(250) + QStringLiteral(" '"));
    EXPECT_EQ(fila["Nro_Serie"], u'\'' + unos + QStringLiteral("| '"));
}

TEST_F(Renglones, LaAgrupacionDeLotesAtrapaSusErrores)
{
    // Row 5 is outside the grid: the entry test fails and, ignored, goes on as if the line had lotes;
    // the split fails too and Abort leaves with the lists as far as they were built.
    articuloEn(1, {{ColArticulo::NroLote, "|A|"}});
    // Stands in for the message boxes and hands out the answers in the order they were queued:
    // Ignore for the first error, Abort for the second.
    DialogosDePrueba dialogos;
    dialogos->responder(vbIgnore);
    dialogos->responder(vbAbort);
    QString lotes = QStringLiteral("x"), cantidades = QStringLiteral("x");
    AgruparLotes(g2, lotes, cantidades, 5);
    // Both outputs had "x" before the call, so they were cleared before the error that ended the
    // function.
    EXPECT_TRUE(lotes.isEmpty());
    EXPECT_TRUE(cantidades.isEmpty());
    // Two errors were reported, one for each queued answer. A third or a missing one would mean
    // that the error handling took another path.
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("AgruparLotes")));
}

TEST_F(Renglones, ImportesConLaPercepcion)
{
    // The code is stored padded to width 4 while the form field holds a plain "7", so the lookup
    // has to pad it to find this row. Code 8 has no row and acts as a rate of 0, which leaves the
    // amount at 100.
    db->gCnn().Execute(QStringLiteral(
        "INSERT INTO V_TA_PERCEPCION (IDPERCEPCION, DESCRIPCION, Percepcion) VALUES ('   7', 'IIBB', 3)"));
    totales = std::make_unique<clsTotales>();
    totales->mPercepcionIBrutos = Moneda::desdeTexto(QStringLiteral("10"));
    // 999 does not follow from the other cells. Finding it in the INSERT proves that the total was
    // copied from the grid, and 252 proves that it was calculated.
    const Celdas linea = {{ColArticulo::PrecioUnitario, "100"}, {ColArticulo::TasaIVA, "21"},
                          {ColArticulo::Cantidad, "2"},         {ColArticulo::Total, "200"},
                          {ColArticulo::PrecioSinIVA, "100"},   {ColArticulo::TotalFinal, "999"}};
    struct Caso {
        const char *nombre;
        bool finales;
        const char *codigo;
        // When this is not empty it takes the place of the rate in the table: 5 is used although
        // the row for code 7 says 3.
        const char *alicuotaCliente;
        const char *importe;
        const char *totalFinal;
    } casos[] = {
        {"sin precios finales", false, "7", "", "100", "252"},
        {"precios finales", true, "7", "", "97.5806", "999"},
        {"precios finales sin código", true, " ", "", "100", "999"},
        {"alícuota del cliente", true, "7", "5", "96.0317", "999"},
        {"código sin fila", true, "8", "", "100", "999"},
    };
    for (const Caso &k : casos) {
        g2.setRows(1);
        articuloEn(1, linea);
        r.mPreciosFinales = k.finales;
        campo("RETIBR_IdRetencion") = QLatin1String(k.codigo);
        ModGlobal::gAlicPercepcionIIBB = QLatin1String(k.alicuotaCliente);
        const Insercion fila = unaLinea();
        // There is one line, so the whole perception amount falls on it whichever prices are used.
        EXPECT_EQ(percepcion, Moneda::desdeTexto(QStringLiteral("10"))) << k.nombre;
        EXPECT_EQ(fila["Importe"], QLatin1String(k.importe)) << k.nombre;
        EXPECT_EQ(fila["TotalFinal"], QLatin1String(k.totalFinal)) << k.nombre;
    }

    // Per-step rounding of the final total: 0,3333 × 21,5 = 7,16595 → 7,166 / 100 → 0,0717.
    r.mPreciosFinales = false;
    // A zero perception keeps the share out of the sum, so the rounding of the VAT is the one
    // thing under test.
    totales->mPercepcionIBrutos = Moneda();
    g2.setRows(1);
    articuloEn(1, {{ColArticulo::PrecioUnitario, "0,3333"},
                   {ColArticulo::TasaIVA, "21,5"},
                   {ColArticulo::Cantidad, "3"}});
    const DocumentoVenta redondeo = documento();
    ASSERT_EQ(redondeo.articulos.size(), 1);
    // The rounded VAT gives 0,3333 + 0,0717 = 0,405, and times 3 that is 1,215. Rounding once at
    // the end would give 0,3333 × 1,215 × 3 = 1,2149, so the order of the rounding steps matters.
    EXPECT_EQ(SumaTotalLineaArticulo(redondeo.banderas, redondeo.articulos[0], Moneda()),
              Moneda::desdeTexto(QStringLiteral("1,215")));

    // A rate that is not a number ends the writer: the lines before it stay, nothing is executed.
    g2.setRows(1);
    articuloEn(1, linea);
    articuloEn(2, linea);
    r.mPreciosFinales = true;
    totales->mPercepcionIBrutos = imp("10");
    ModGlobal::gAlicPercepcionIIBB = QStringLiteral("3 %");
    lista = prueba::guion({QStringLiteral("SELECT 1"), QString()});
    try {
        // The document is assembled inside the try as well, so the error is caught whether it is
        // raised there or in the writer.
        ActualizaInsumosComprobante(documento(), lista, tc, sucNroLetra, condIva, apSucNroLetra, apTc,
                                    porIva);
        ADD_FAILURE() << "sin error";
    } catch (const ErrorVB &e) {
        // Error 13 is Visual Basic's type mismatch, raised because "3 %" cannot be converted to a
        // number.
        EXPECT_EQ(e.Number, 13);
    }
    // The failure comes while the first line is being worked out, before its INSERT is appended,
    // so the list is exactly as it was passed in.
    EXPECT_EQ(prueba::textos(lista), (QStringList{QStringLiteral("SELECT 1"), QString()}));
}

TEST_F(Renglones, BultosDeLaLinea)
{
    ModGlobal::gUnidadMedidaBL = QStringLiteral("BL");
    // A converter that knows one conversion, UN to BL at two packages per unit, and returns 0 for
    // others. It also checks that the article code arrives padded and, by comparing with "UN",
    // that the blanks of the cell " UN " have been removed.
    Stock::fijarConvierteCantidadUnidad(
        [](const QString &art, const QString &de, double q, const QString &a) {
            EXPECT_EQ(art, articulo("A1"));
            return de == u"UN" && a == u"BL" ? q * 2 : 0;
        });
    // Lines that ask for an equivalence take the packages from their own cell: 4 is written, and 0
    // leaves the column out. The other two go through the converter: 1,5 UN gives 3, and KG gives
    // 0, which is also left out.
    articuloEn(1, {{ColArticulo::PideEquivalencia, "-1"}, {ColArticulo::Bultos, "4"}});
    articuloEn(2, {{ColArticulo::PideEquivalencia, " -1 "}, {ColArticulo::Bultos, "0"}});
    articuloEn(3, {{ColArticulo::Unidad, " UN "}, {ColArticulo::Cantidad, "1,5"}});
    articuloEn(4, {{ColArticulo::Unidad, "KG"}});
    escribir();
    const auto filas = inserciones();
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[0]["ControladoPor"], QStringLiteral("'4'"));
    EXPECT_FALSE(filas[1].tiene("ControladoPor"));
    EXPECT_EQ(filas[2]["ControladoPor"], QStringLiteral("'3'"));
    EXPECT_FALSE(filas[3].tiene("ControladoPor"));

    // The converter is still installed here, so the column disappears because no package unit is
    // set.
    ModGlobal::gUnidadMedidaBL.clear();
    escribir();
    EXPECT_FALSE(inserciones()[2].tiene("ControladoPor"));
}

TEST_F(Renglones, CantidadesPendientesDelPedido)
{
    // The order note: article A1 ordered twice (sequences 1 and 2), B2 once.
    const QString origen = QStringLiteral("000100000001X");
    // Empties the table and writes the three order lines again with 3 pending in both quantities.
    // It also removes the rows stored by the previous run, so each part that calls it starts from
    // the same figures.
    auto preparar = [&] {
        db->gCnn().Execute(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
        for (const auto &[art, sec] : {std::pair{"A1", 1}, std::pair{"A1", 2}, std::pair{"B2", 3}})
            db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, "
                                              "Secuencia, CANTIDADAFACTURAR, CANTIDADAFACTURARUD) VALUES "
                                              "('NP', '%1', '%2', %3, 3, 3)")
                                   .arg(origen, articulo(art))
                                   .arg(sec));
    };
    // Reads one order line by its sequence. The result is an empty hash if the line is missing.
    auto origenDe = [&](int sec) {
        const auto fs = filas(
            QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND Secuencia = %1").arg(sec));
        return fs.value(0);
    };
    apTc = QStringLiteral("NP");
    apSucNroLetra = origen;

    // Prepared orders: 5 invoiced against 3 left leaves 0; only the line named is lowered.
    preparar();
    r.mFacturaNPPreparadas = true;
    // The pending quantity stops at 0 instead of going to 3 - 5 = -2. The one in base units is
    // lowered by the coefficient cell and not by the quantity: 3 - 1,5 = 1,5.
    articuloEn(1, {{ColArticulo::Cantidad, "5"},
                   {ColArticulo::Coeficiente, "1,5"},
                   {ColArticulo::SecuenciaOrigen, "1"}});
    // This line names no origin sequence, so with the setting on it is matched by article and
    // lowers B2 from 3 to 1,5. With the setting off the same line changes nothing on the order.
    articuloEn(2, {{ColArticulo::Codigo, "B2"}, {ColArticulo::Cantidad, "1,5"}});
    escribir();
    ejecutar();
    EXPECT_EQ(origenDe(1).value(QStringLiteral("CANTIDADAFACTURAR")).CCur(), Moneda());
    EXPECT_EQ(origenDe(1).value(QStringLiteral("CANTIDADAFACTURARUD")).CCur(), imp("1,5"));
    EXPECT_EQ(origenDe(1).value(QStringLiteral("RECEPCION")).CLng(), -999);
    // Sequence 2 has the same article as sequence 1 and keeps its 3, which shows that a named
    // sequence takes precedence over a match by article.
    EXPECT_EQ(origenDe(2).value(QStringLiteral("CANTIDADAFACTURAR")).CCur(), imp("3"));
    EXPECT_EQ(origenDe(3).value(QStringLiteral("CANTIDADAFACTURAR")).CCur(), imp("1,5"));
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE TC = 'FC'")).size(), 2);

    // An order made from an order: nothing on the origin.
    tipo(QStringLiteral("NP"));
    // The script is inspected but not run, so the tables still hold the result of the previous
    // part.
    escribir();
    for (const QString &s : prueba::textos(lista))
        EXPECT_FALSE(s.startsWith(QStringLiteral("UPDATE"))) << s.toStdString();

    // Without the setting: the origin line named gets the quantity as prepared.
    tipo(QStringLiteral("FC"));
    preparar();
    r.mFacturaNPPreparadas = false;
    escribir();
    ejecutar();
    const auto uno = origenDe(1);
    EXPECT_EQ(uno.value(QStringLiteral("CANTIDADPREPARADA")).CCur(), imp("5"));
    EXPECT_EQ(uno.value(QStringLiteral("CANTIDADPREPARADAUD")).CCur(), imp("1,5"));
    // In this mode both pending quantities are set to 0, whatever was invoiced. The base-unit one
    // ends at 0 here, where the prepared-orders mode left 1,5.
    EXPECT_EQ(uno.value(QStringLiteral("CANTIDADAFACTURAR")).CCur(), Moneda());
    EXPECT_EQ(uno.value(QStringLiteral("CANTIDADAFACTURARUD")).CCur(), Moneda());
    EXPECT_EQ(uno.value(QStringLiteral("RECEPCION")).CLng(), -999);
    EXPECT_TRUE(origenDe(2).value(QStringLiteral("CANTIDADPREPARADA")).esNull());
    // B2 names no origin line: left alone.
    EXPECT_EQ(origenDe(3).value(QStringLiteral("CANTIDADAFACTURAR")).CCur(), imp("3"));
    // Again on the same line: added to what was prepared.
    escribir();
    ejecutar();
    EXPECT_EQ(origenDe(1).value(QStringLiteral("CANTIDADPREPARADA")).CCur(), imp("10"));

    // A quote is an origin too; another type is not.
    apTc = QStringLiteral("PR");
    // Only the text of the script is checked, because the table holds no quote lines that the
    // UPDATE could change.
    escribir();
    EXPECT_TRUE(prueba::textos(lista).join(QString()).contains(
        QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADPREPARADA")));
    apTc = QStringLiteral("RM");
    escribir();
    EXPECT_FALSE(prueba::textos(lista).join(QString()).contains(QStringLiteral("UPDATE")));
}

TEST_F(Renglones, LaFilaGuardaLoEscrito)
{
    // Apostrophes in the description, the presentation and a lote must be escaped in the script
    // and come back single. An unescaped one would break the statement and make ejecutar() fail.
    articuloEn(1, {{ColArticulo::Descripcion, "Perno D'Amico"},
                   {ColArticulo::Presentacion, "caja x 10 'grande'"},
                   {ColArticulo::NroLote, "|L'1|L2|"},
                   {ColArticulo::NroSerie, "|1|2,25|"},
                   {ColArticulo::Exento, "-1"},
                   {ColArticulo::Cantidad, "3,25"},
                   {ColArticulo::Unidad, "UN"},
                   {ColArticulo::Deposito, "1"},
                   {ColArticulo::LoteOrigen, "IMP"},
                   {ColArticulo::Bultos, "2"},
                   {ColArticulo::PideEquivalencia, "-1"}});
    ModGlobal::gMaderera = true;
    articuloEn(2,
               {{ColArticulo::Codigo, "B2"}, {ColArticulo::UnidadPrecio, "M3"}, {ColArticulo::Espesor, "2"}});
    // With condition 2 the surcharge column applies to taxed lines. The exempt first line stores
    // NULL, while the second has an empty surcharge cell and stores 0.
    condIva = QStringLiteral("2");
    escribir();
    ejecutar();
    // The local variable hides the fixture's method of the same name, even inside its own
    // initialiser, so the call needs this->.
    const auto filas =
        this->filas(QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '000100000123A' "
                                   "ORDER BY Secuencia"));
    ASSERT_EQ(filas.size(), 2);
    const auto &a = filas[0];
    auto texto = [&](const char *col) { return a.value(QLatin1String(col)).textoNoNulo(); };
    EXPECT_EQ(texto("TC"), QStringLiteral("FC"));
    EXPECT_EQ(texto("IDARTICULO"), articulo("A1"));
    // The closing blank added by the writer is really stored, so anything that compares this
    // column has to expect it.
    EXPECT_EQ(texto("DESCRIPCION"), QStringLiteral("Perno D'Amico "));
    EXPECT_EQ(texto("PRESENTACION"), QStringLiteral("caja x 10 'grande'"));
    EXPECT_EQ(texto("NRO_LOTE"), QStringLiteral("|L'1|L2| "));
    EXPECT_EQ(texto("NRO_SERIE"), QStringLiteral("|1|2,25| "));
    EXPECT_EQ(texto("IDORIGEN"), QStringLiteral(" IMP "));
    EXPECT_EQ(texto("IDUNIDAD"), QStringLiteral("  UN"));
    EXPECT_EQ(texto("IDDEPOSITO"), QStringLiteral("   1"));
    EXPECT_EQ(texto("IDCAJA"), QStringLiteral("   2"));
    EXPECT_EQ(texto("CONTROLADOPOR"), QStringLiteral("2"));
    EXPECT_EQ(a.value(QStringLiteral("CANTIDAD")).CCur(), imp("3,25"));
    EXPECT_TRUE(a.value(QStringLiteral("EXENTO")).CBool());
    EXPECT_EQ(a.value(QStringLiteral("SECUENCIA")).CLng(), 1);
    // A new line starts with 0 prepared and not NULL, so a later addition to the column gives a
    // number.
    EXPECT_EQ(a.value(QStringLiteral("CANTIDADPREPARADAUD")).CCur(), Moneda());
    EXPECT_TRUE(a.value(QStringLiteral("ALICIVAREC")).esNull());
    EXPECT_DOUBLE_EQ(filas[1].value(QStringLiteral("ALICIVAREC")).CDbl(), 0);
    EXPECT_EQ(filas[1].value(QStringLiteral("UD_PR")).textoNoNulo(), QStringLiteral("  M3"));
    EXPECT_DOUBLE_EQ(filas[1].value(QStringLiteral("ESPESOR")).CDbl(), 2);
}

TEST_F(Renglones, Tareas)
{
    const QString ot = QStringLiteral("000100000009X");
    // The work order has T1 and T2. The invoice below bills T1, T3 and T4, so one task matches and
    // T2 has to stay open.
    for (const char *t : {"T1", "T2"})
        db->gCnn().Execute(
            QStringLiteral(
                "INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDTAREA) VALUES ('OT', '%1', '%2')")
                .arg(ot, ToziJix2::FormatoCodigo(QLatin1String(t), 4)));
    // The quantity cell holds time, and it is stored in minutes: "1:30" gives 90, "2" is two hours
    // and gives 120, and an empty cell gives 0.
    fila(g1, 1,
         {{ColTarea::Codigo, "T1"},
          {ColTarea::Descripcion, " Service O'Neil "},
          {ColTarea::Cantidad, "1:30"},
          {ColTarea::Importe, "10,5"},
          {ColTarea::Total, "15,75"},
          {ColTarea::Exento, "-1"},
          {ColTarea::TasaIVA, "10,5"}});
    // Row 2 is left without a code and gets no record, and the sequence keeps the row number, so
    // this task is stored with sequence 3.
    fila(g1, 3, {{ColTarea::Codigo, "T3"}, {ColTarea::Cantidad, "2"}});
    fila(g1, 4, {{ColTarea::Codigo, "T4"}});
    QString apTcTareas = TipoAplicadoTareas(QStringLiteral("FC"), QStringLiteral(" OT "));
    ASSERT_EQ(apTcTareas, QStringLiteral("OT"));
    QString apNro = ot;
    lista.clear();
    Actualiza_Tareas(documento(), lista, tc, sucNroLetra, apTcTareas, apNro);
    ASSERT_EQ(lista.size(), 12); // three rows, each an INSERT and an UPDATE with their empty elements
    ejecutar();
    const auto propias =
        filas(QStringLiteral("SELECT * FROM V_MV_CPTETAREAS WHERE TC = 'FC' ORDER BY Secuencia"));
    ASSERT_EQ(propias.size(), 3);
    // A task description is trimmed but gets no closing blank, unlike the description of an
    // article.
    EXPECT_EQ(propias[0].value(QStringLiteral("DESCRIPCION")).textoNoNulo(),
              QStringLiteral("Service O'Neil"));
    EXPECT_EQ(propias[0].value(QStringLiteral("IDTAREA")).textoNoNulo(), QStringLiteral("  T1"));
    EXPECT_DOUBLE_EQ(propias[0].value(QStringLiteral("HORAS")).CDbl(), 90);
    EXPECT_DOUBLE_EQ(propias[1].value(QStringLiteral("HORAS")).CDbl(), 120);
    EXPECT_DOUBLE_EQ(propias[2].value(QStringLiteral("HORAS")).CDbl(), 0);
    EXPECT_DOUBLE_EQ(propias[0].value(QStringLiteral("ALICIVA")).CDbl(), 10.5);
    // T3 has no rate of its own and takes the document's 21.
    EXPECT_DOUBLE_EQ(propias[1].value(QStringLiteral("ALICIVA")).CDbl(), 21);
    EXPECT_TRUE(propias[0].value(QStringLiteral("EXENTO")).CBool());
    EXPECT_FALSE(propias[1].value(QStringLiteral("EXENTO")).CBool());
    EXPECT_EQ(propias[0].value(QStringLiteral("VALORHORA")).CCur(), imp("10,5"));
    EXPECT_EQ(propias[1].value(QStringLiteral("SECUENCIA")).CLng(), 3);
    const auto orden =
        filas(QStringLiteral("SELECT * FROM V_MV_CPTETAREAS WHERE TC = 'OT' ORDER BY IDTAREA"));
    ASSERT_EQ(orden.size(), 2);
    // The UPDATE writes the invoice's key on the matching task of the order. Those for T3 and T4
    // find no row, which is not an error.
    EXPECT_EQ(orden[0].value(QStringLiteral("NROFACTURA")).textoNoNulo(), sucNroLetra);
    EXPECT_TRUE(orden[1].value(QStringLiteral("NROFACTURA")).esNull());

    // Without an applied type no update; a credit note without one updates the invoice's tasks.
    QString sinTipo = TipoAplicadoTareas(QStringLiteral("FC"), QString());
    EXPECT_TRUE(sinTipo.isEmpty());
    lista.clear();
    Actualiza_Tareas(documento(), lista, tc, sucNroLetra, sinTipo, apNro);
    EXPECT_FALSE(prueba::textos(lista).join(QString()).contains(QStringLiteral("UPDATE")));
    // For a credit note, a type of blanks counts as none, and the result falls back to FC. The
    // UPDATE is then aimed at the tasks of the invoice with the applied number.
    QString deNota = TipoAplicadoTareas(QStringLiteral("NC"), QStringLiteral("  "));
    EXPECT_EQ(deNota, QStringLiteral("FC"));
    lista.clear();
    Actualiza_Tareas(documento(), lista, tc, sucNroLetra, deNota, apNro);
    EXPECT_TRUE(prueba::textos(lista).join(QString()).contains(
        QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA = "
                       "'000100000123A' WHERE TC='FC' AND "
                       "IDCOMPROBANTE='000100000009X' AND IDTAREA='  T1'")));

    // Only a header row: nothing.
    g1.setRows(1);
    lista.clear();
    Actualiza_Tareas(documento(), lista, tc, sucNroLetra, apTcTareas, apNro);
    EXPECT_TRUE(lista.isEmpty());
}

} // namespace
