// The stored-document loader of ClsCmnCptes: its options and queries, the corrections of orders of
// the point of sale 9999, the task and other-concept lines, its error trap and hostile input, on the
// engine of this run. The article-line phase is watched through its seam: what it is handed.
#include "document/cargador/modglobal_busquedas.h"
#include "document/cargador_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/log_errores_prueba.h"
#include "util/formato.h"

#include <gtest/gtest.h>

namespace {

using prueba::Campos;

// What the article phase was handed.
struct FaseVista {
    // Remains false when the load stops before the article phase, which is how the aborted load
    // and the refused complements are recognised.
    bool llamada = false;
    // Starts at -1, a value that no limit in the tests has (0, 15, 20 and 9999), so a phase that
    // did not run cannot pass for one with no cap.
    std::int16_t limite = -1;
    bool signo = false;
    bool tipoCompras = false;
    QString prefijo;
    QStringList articulos; // the article-line recordset's codes, in its order
};

// Puts a recorder in the place of the article phase, so that a test can check what the loader
// hands over without the real article lines being written. Derived fixtures must call this SetUp
// first, or their loads go unrecorded.
class Cargador : public prueba::ConCargador {
protected:
    void SetUp() override
    {
        ConCargador::SetUp();
        // The lambda holds this fixture by its address. GoogleTest builds a new fixture for each
        // test, so the hook has to be set again in every SetUp for it to write into the living
        // one.
        ClsCmnCptesInterno::fijarFaseArticulos([this](ClsCmnCptes &, CargaComprobante &c) {
            fase.llamada = true;
            // The values are copied out here because the load's state is only lent by reference
            // for the length of the call, while the tests look at them after cargar has returned.
            fase.limite = c.limiteLineas;
            fase.signo = c.signo;
            fase.tipoCompras = c.tipoCompras;
            fase.prefijo = c.prefijo;
            // Reading the codes runs the recordset to its end. They are trimmed because articles
            // are stored padded on the left, and the tests compare the bare code.
            for (; !c.insumos->Eof(); c.insumos->MoveNext())
                fase.articulos
                    << ClsCmnCptesInterno::textoCampo(*c.insumos, QStringLiteral("IdArticulo")).trimmed();
        });
    }

    // The scalar fields are overwritten by each load, but articulos is appended to. A test that
    // loads twice and compares the codes must set fase = {} in between.
    FaseVista fase;
};

// ---- Options and queries -------------------------------------------------------------------------

TEST_F(Cargador, LimiteDeLineas)
{
    // Zero is a stored limit in its own right and must arrive as 0. It is not the same as a
    // missing row, which gives 9999.
    limite(QStringLiteral("FC"), QStringLiteral("B"), 0);
    limite(QStringLiteral("FC"), QStringLiteral("A"), 20);
    limite(QStringLiteral("FC"), QStringLiteral("A"), 30); // a later row does not decide
    // 15 differs from the 20 of letter A, so the result tells which letter the limit was looked up
    // with when the order has none.
    limite(QStringLiteral("FC"), QString(), 15);
    cabecera(QStringLiteral("NP"), QStringLiteral("000100000001A"));
    cabecera(QStringLiteral("FC"), QStringLiteral("000100000001A"));
    // One load and what it must give: the type stored, the type and letter asked for, the limit
    // handed to the article phase and the letter the caller finds in its arguments afterwards.
    struct Caso {
        const char *tc, *destino, *letra;
        std::int16_t limite;
        const char *letraDespues;
    };
    const Caso casos[] = {
        {"FC", "FC", "C", 9999, "C"}, // no row
        {"FC", "", "", 9999, ""},     // no row, empty type and letter
        {"FC", "FC", "B", 0, "B"},    // no cap
        {"FC", "FC", "A", 20, "A"},
        // An order invoiced with no letter: the caller gets "A", the limit is the empty letter's.
        {"NP", "FC", "", 15, "A"},
        {"NP", "FP", "", 9999, "A"},
        {"NP", "NP", "", 9999, ""}, // not invoiced: the letter stays empty
    };
    for (const Caso &c : casos) {
        // Without this reset, the call recorded for one case would satisfy the check of the next
        // one even if its load never reached the article phase.
        fase = {};
        ClsCmnCptes::ArgumentosCarga a =
            argumentos(QString::fromLatin1(c.tc), QStringLiteral("000100000001A"));
        a.CpteDestino = QString::fromLatin1(c.destino);
        a.LetraDestino = QString::fromLatin1(c.letra);
        cargar(a);
        EXPECT_TRUE(fase.llamada) << c.tc << " " << c.destino << " " << c.letra;
        EXPECT_EQ(fase.limite, c.limite) << c.tc << " " << c.destino << " " << c.letra;
        // LetraDestino goes in and comes out through the same field, so the arguments have to be
        // built anew for each case.
        EXPECT_EQ(a.LetraDestino, QString::fromLatin1(c.letraDespues)) << c.tc << " " << c.destino;
    }
}

TEST_F(Cargador, RepartoYSigno)
{
    // Both documents have the same number and run 7, so a difference in the results can come only
    // from the type.
    cabecera(QStringLiteral("RM"), QStringLiteral("000100000007R"), {{"IdReparto", 7}});
    cabecera(QStringLiteral("FCC"), QStringLiteral("000100000007R"), {{"IdReparto", 7}});
    // antes is the IdRepartoRM passed to the load and despues the one left in the arguments when
    // it ends.
    struct Caso {
        const char *tc;
        std::int16_t antes;
        bool signo;
        std::int16_t despues;
    };
    // Passing -98 sets the sign for both types, while 3 and 0 leave it off. Whether the run is
    // handed back does not depend on that value: RM returns 7 for -98 and for 3.
    const Caso casos[] = {
        {"RM", -98, true, 7}, // a sales document hands back its run
        {"RM", 3, false, 7},
        {"FCC", -98, true, -98}, // a purchase type keeps the value passed
        {"FCC", 0, false, 0},
    };
    for (const Caso &c : casos) {
        ClsCmnCptes::ArgumentosCarga a =
            argumentos(QString::fromLatin1(c.tc), QStringLiteral("000100000007R"));
        a.IdRepartoRM = c.antes;
        cargar(a);
        EXPECT_EQ(fase.signo, c.signo) << c.tc << " " << c.antes;
        EXPECT_EQ(a.IdRepartoRM, c.despues) << c.tc << " " << c.antes;
        // The QByteArray makes this a comparison of text. Comparing the two char pointers would
        // compare addresses.
        EXPECT_EQ(fase.tipoCompras, QByteArray(c.tc) == "FCC");
    }
}

TEST_F(Cargador, ComprasPorProveedor)
{
    // Two suppliers with the same number; the supplier's account carries an apostrophe.
    const QString id = QStringLiteral("000100000009A");
    // The supplier's account is also stored as the task code, the article and the note, so each
    // value loaded names the supplier whose row was read.
    for (const char *cuenta : {"O'Neil", "OTRO"}) {
        const QString cta = QString::fromLatin1(cuenta);
        // The last argument sends the header to the purchase tables. Its run is 4 and the one in
        // the sales tables is 5, which tells the two sources apart.
        cabecera(QStringLiteral("FC"), id, {{"CUENTA", cta}, {"IdReparto", 4}}, QStringLiteral("C_"));
        // The columns that follow the amounts are filled in on purpose: finding them blank in the
        // grid then proves that the loader skipped them, not that there was nothing to show.
        insertar(QStringLiteral("C_MV_CPTETAREAS"), {{"TC", "FC"},
                                                     {"IDCOMPROBANTE", id},
                                                     {"CUENTA", cta},
                                                     {"IDTAREA", cta},
                                                     {"DESCRIPCION", "Mano"},
                                                     {"Horas", 60},
                                                     {"ValorHora", 10},
                                                     {"valorHora_S_Iva", 8},
                                                     {"Total", 10},
                                                     {"descripcionadicional", "x"},
                                                     {"FechaEstInicio", "01/02/25"},
                                                     {"IdTecnico", "1"},
                                                     {"Prioridad", 2},
                                                     {"Usuario", "5"},
                                                     {"FHPRESENTACION", "01/02/25"},
                                                     {"NroExp", "9"}});
        insertar(QStringLiteral("C_MV_CPTEINSUMOS"),
                 {{"TC", "FC"}, {"IDCOMPROBANTE", id}, {"CUENTA", cta}, {"IDARTICULO", articulo(cuenta)}});
        insertar(QStringLiteral("C_MV_CPTE_OBSERV"), {{"TC", "FC"},
                                                      {"IDCOMPROBANTE", id},
                                                      {"CUENTA", cta},
                                                      {"OBSERVACION", cta},
                                                      {"TIPO_OBS", "OC"},
                                                      {"Importe", 1}});
    }
    // The sales tables hold the same key: they are not read.
    cabecera(QStringLiteral("FC"), id, {{"CUENTA", "O'Neil"}, {"IdReparto", 5}});

    ClsCmnCptes::ArgumentosCarga a = argumentos(QStringLiteral("FC"), id);
    // The type FC alone would lead to the sales tables. This flag is what makes the load read the
    // C_ ones.
    a.Compras = true;
    a.Proveedor = QStringLiteral("O'Neil");
    // A purchase document is found by its supplier, so this text does no harm here. In a sales
    // load a complement that is not a number is refused, as ComplementoQueNoEsNumero checks.
    a.IdComplemento = QStringLiteral("no se usa");
    // A recordset that is not null asks for the header to be handed back. With a null pointer the
    // caller would get none.
    a.LrcsCpte = std::make_shared<ADODB::Recordset>();
    cargar(a);

    EXPECT_EQ(fase.prefijo, QStringLiteral("C_"));
    // Exactly one article: the other supplier's line has the same type and number and would appear
    // here if the account were left out of the query.
    EXPECT_EQ(fase.articulos, QStringList{QStringLiteral("O'Neil")});
    EXPECT_EQ(a.LrcsCpte->Fields(QStringLiteral("IdReparto")).Value().CLng(), 4);
    EXPECT_EQ(a.IdRepartoRM, 4); // "FC" is of the sales system
    // Three rows are the heading, the one task of this supplier and the blank row at the end.
    // Reading both suppliers would give four.
    ASSERT_EQ(g1.Rows(), 3);
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Codigo), QStringLiteral("O'Neil"));
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Total), QStringLiteral("10,00"));
    // A purchase document's task line ends after its amounts; the original code (column 11) is
    // written with the code, before that end.
    for (int col = ColTarea::ObservAdic; col <= ColTarea::FhEntrega; ++col)
        EXPECT_EQ(g1.TextMatrix(1, col),
                  col == ColTarea::CodigoOriginal ? QStringLiteral("O'Neil") : QString())
            << col;
    ASSERT_EQ(g3.Rows(), 3);
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("O'Neil"));
}

TEST_F(Cargador, CabeceraParaElLlamador)
{
    const QString id = QStringLiteral("0001000'0001A"); // an apostrophe in the identifier
    // Two headers share type and number and differ in the complement. The account, C1 or C2, shows
    // which of them was read.
    cabecera(QStringLiteral("RM"), id, {{"CUENTA", "C1"}});
    cabecera(QStringLiteral("RM"), id, {{"IDCOMPLEMENTO", 1}, {"CUENTA", "C2"}});

    ClsCmnCptes::ArgumentosCarga sin = argumentos(QStringLiteral("RM"), id);
    cargar(sin);
    EXPECT_EQ(sin.LrcsCpte, nullptr);

    // Type, number and complement are passed with blanks around them, and the document must still
    // be found. The blanks have to go before the values reach the query.
    ClsCmnCptes::ArgumentosCarga con = argumentos(QStringLiteral(" RM "), QStringLiteral(" ") + id + u' ');
    con.IdComplemento = QStringLiteral(" 1 ");
    // Kept apart from the arguments so that the pointers can be compared afterwards: the load puts
    // another recordset in LrcsCpte instead of filling the one passed.
    const auto pasado = std::make_shared<ADODB::Recordset>();
    con.LrcsCpte = pasado;
    cargar(con);
    ASSERT_NE(con.LrcsCpte, nullptr);
    EXPECT_NE(con.LrcsCpte, pasado);
    // The header must come back standing on its row, since the caller reads fields from it without
    // moving first.
    ASSERT_FALSE(con.LrcsCpte->Eof());
    EXPECT_EQ(con.LrcsCpte->Fields(QStringLiteral("CUENTA")).Value().texto(), QStringLiteral("C2"));
}

TEST_F(Cargador, OrdenDeLasLineas)
{
    const QString id = QStringLiteral("000100000003A");
    cabecera(QStringLiteral("FC"), id);
    // B, A, C is neither ascending nor descending, so the order of entry cannot be mistaken for a
    // sorted one.
    for (const char *art : {"B", "A", "C"})
        insertar(QStringLiteral("V_MV_CPTEINSUMOS"),
                 {{"TC", "FC"}, {"IDCOMPROBANTE", id}, {"IDARTICULO", articulo(art)}});

    ClsCmnCptes::ArgumentosCarga a = argumentos(QStringLiteral("FC"), id);
    cargar(a);
    EXPECT_EQ(fase.articulos, QStringList({QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));

    // Lower case is used on purpose: the setting must count as on when written "si" as well as
    // "SI".
    ajuste("OrdenaPorCodigo", "si");
    // The text is added to the WHERE of the article query, hence the leading AND. The code is
    // written with its left padding, because C alone would not equal the stored value. Of the
    // three lines A and B remain, now sorted.
    a.WhrInsumos = QStringLiteral(" AND IDARTICULO <> '                        C'");
    fase = {};
    cargar(a);
    EXPECT_EQ(fase.articulos, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
}

// ---- Orders of the point of sale 9999 --------------------------------------------------------------

class Pedido9999 : public Cargador {
protected:
    void SetUp() override
    {
        // The base comes first because the settings and the header below are written to the
        // database it prepares.
        Cargador::SetUp();
        ajuste("PreciosFinales", "SI");
        ajuste("CONDIVA", "1");
        // Tax condition 1 on both sides, the company's and the order's, gives letter A. Together
        // with the final-prices setting and the number beginning with 9999, this meets the
        // conditions for the price correction.
        cabecera(QStringLiteral("NP"), id, {{"CondicionIva", "1"}});
    }
    // Stores a line of this order. mas is taken by value because the key columns are put in front
    // of it, so callers give just the columns that matter to their case.
    void linea(const char *art, Campos mas)
    {
        mas.insert(mas.begin(), {{"TC", "NP"}, {"IDCOMPROBANTE", id}, {"IDARTICULO", articulo(art)}});
        insertar(QStringLiteral("V_MV_CPTEINSUMOS"), mas);
    }
    // Reads the line back from the table, since the corrections are written there and not just
    // shown. It searches by article alone, so a test must store an article once. The hash is case
    // sensitive: columns are asked for in capitals.
    QHash<QString, Valor> lineaGuardada(const char *art)
    {
        return filas(QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = ") +
                     DB_Dll::SQLValue(Valor(articulo(art))))
            .value(0);
    }
    // Builds new arguments for each load, so nothing that one load wrote into them reaches the
    // next.
    void cargarPedido(bool modificacion = false)
    {
        ClsCmnCptes::ArgumentosCarga a = argumentos(QStringLiteral("NP"), id);
        a.esModificacion = modificacion;
        cargar(a);
    }
    // The first four digits are the point of sale, and 9999 is what makes the loader correct the
    // order.
    const QString id = QStringLiteral("999900000001X");
};

TEST_F(Pedido9999, PreciosFinales)
{
    // The price equals the price without tax, so the tax has not been added yet. 100 plus 10.5 %
    // is 110.5, and three units make a total of 331.5.
    linea("P",
          {{"Importe", 100}, {"Importe_S_IVA", 100}, {"AlicIVA", 10.5}, {"Cantidad", 3}, {"Total", 300}});
    // Has a rate of 21 too, but is exempt: its price must remain 100 and not become 121.
    linea("EX", {{"Importe", 100}, {"Importe_S_IVA", 100}, {"AlicIVA", 21}, {"Cantidad", 1}, {"Exento", 1}});
    cargarPedido();
    EXPECT_EQ(lineaGuardada("P").value(QStringLiteral("IMPORTE")).CCur(),
              Moneda::desdeTexto(QStringLiteral("110,5")));
    EXPECT_EQ(lineaGuardada("P").value(QStringLiteral("TOTAL")).CCur(),
              Moneda::desdeTexto(QStringLiteral("331,5")));
    EXPECT_EQ(lineaGuardada("EX").value(QStringLiteral("IMPORTE")).CCur(),
              Moneda::desdeTexto(QStringLiteral("100")));
    EXPECT_TRUE(fase.llamada);

    // The second load finds the amounts apart: nothing changes.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET TOTAL = 1"));
    // The price is now 110.5 against 100 without tax, and that difference marks the line as
    // already corrected. The total of 1 is a marker that a second correction would overwrite.
    cargarPedido();
    EXPECT_EQ(lineaGuardada("P").value(QStringLiteral("IMPORTE")).CCur(),
              Moneda::desdeTexto(QStringLiteral("110,5")));
    EXPECT_EQ(lineaGuardada("P").value(QStringLiteral("TOTAL")).CCur(),
              Moneda::desdeTexto(QStringLiteral("1")));
}

TEST_F(Pedido9999, LetraBOtroPuntoDeVenta)
{
    // This line meets the conditions of the correction by itself and would go to 121, so if it
    // stays at 100 the reason is the letter or the point of sale.
    linea("P", {{"Importe", 100}, {"Importe_S_IVA", 100}, {"AlicIVA", 21}, {"Cantidad", 1}});
    // Letter B (a final consumer): no change.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET CondicionIva = '3'"));
    cargarPedido();
    EXPECT_EQ(lineaGuardada("P").value(QStringLiteral("IMPORTE")).CCur(),
              Moneda::desdeTexto(QStringLiteral("100")));
    // Letter A on another point of sale: no change either.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET CondicionIva = '1', IDCOMPROBANTE = '000100000001X'"));
    // The line has to move with its header. Left under the old number it would not belong to the
    // order loaded, and the unchanged price would prove nothing.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET IDCOMPROBANTE = '000100000001X'"));
    // cargarPedido always loads the 9999 order, so the arguments for the renumbered one are built
    // by hand.
    ClsCmnCptes::ArgumentosCarga a = argumentos(QStringLiteral("NP"), QStringLiteral("000100000001X"));
    cargar(a);
    EXPECT_EQ(lineaGuardada("P").value(QStringLiteral("IMPORTE")).CCur(),
              Moneda::desdeTexto(QStringLiteral("100")));
}

TEST_F(Pedido9999, ImpuestosYCantidadPreparada)
{
    // Turns on the step that lowers the quantity to invoice to what has been prepared.
    ajuste("FacturaNPPreparadas", "SI");
    insertar(QStringLiteral("V_MA_ARTICULOS"), {{"IDARTICULO", articulo("T")}, {"Impuestos", 5}});
    insertar(QStringLiteral("V_MA_ARTICULOS"), {{"IDARTICULO", articulo("U")}, {"Impuestos", 5}});
    // Tax 0 is taken as not filled in and receives the 5 of the article. Of the 10 units ordered 4
    // are prepared, so 4 are left to invoice.
    linea("T", {{"Impuestos", 0}, {"Cantidad", 10}, {"CANTIDADAFACTURAR", 10}});
    // The counterpart of T: a tax of 2 is already there and wins over the article's 5, and with
    // all 10 units prepared the quantity stays as it is.
    linea("U", {{"Impuestos", 2}, {"Cantidad", 10}, {"CANTIDADAFACTURAR", 10}});
    insertar(QStringLiteral("MV_PREPARACION_DETALLES"),
             {{"TC", "NP"}, {"IDCOMPROBANTE", id}, {"IDARTICULO", articulo("T")}, {"Cantidadpreparada", 4}});
    insertar(QStringLiteral("MV_PREPARACION_DETALLES"),
             {{"TC", "NP"}, {"IDCOMPROBANTE", id}, {"IDARTICULO", articulo("U")}, {"Cantidadpreparada", 10}});

    // A change of the order leaves the prepared quantities alone.
    cargarPedido(true);
    // The tax is filled in during a change of the order too. The modification flag holds back just
    // the step of the quantities.
    EXPECT_EQ(lineaGuardada("T").value(QStringLiteral("IMPUESTOS")).CCur(),
              Moneda::desdeTexto(QStringLiteral("5")));
    EXPECT_EQ(lineaGuardada("T").value(QStringLiteral("CANTIDADAFACTURAR")).CCur(),
              Moneda::desdeTexto(QStringLiteral("10")));

    // The same order loaded without the flag: now the quantity of T goes down from 10 to 4.
    cargarPedido();
    EXPECT_EQ(lineaGuardada("T").value(QStringLiteral("CANTIDADAFACTURAR")).CCur(),
              Moneda::desdeTexto(QStringLiteral("4")));
    EXPECT_EQ(lineaGuardada("U").value(QStringLiteral("IMPUESTOS")).CCur(),
              Moneda::desdeTexto(QStringLiteral("2")));
    EXPECT_EQ(lineaGuardada("U").value(QStringLiteral("CANTIDADAFACTURAR")).CCur(),
              Moneda::desdeTexto(QStringLiteral("10")));
}

TEST_F(Pedido9999, UnaSentenciaRechazadaDeshaceTodas)
{
    insertar(QStringLiteral("V_MA_ARTICULOS"), {{"IDARTICULO", articulo("T")}, {"Impuestos", 5}});
    // T needs the tax step, which succeeds, and P the price step, which fails. Both are needed to
    // see that the first is undone along with the second.
    linea("T", {{"Impuestos", 0}});
    linea("P", {{"Importe", 100}, {"Importe_S_IVA", 100}, {"AlicIVA", 21}, {"Cantidad", 1}});
    // The task is there to show that the load goes on to the grids after the corrections have been
    // rolled back.
    insertar(QStringLiteral("V_MV_CPTETAREAS"),
             {{"TC", "NP"}, {"IDCOMPROBANTE", id}, {"IDTAREA", "T1"}, {"Horas", 30}});
    // The price statement names a column that is not there any more: the server refuses it.
    ejecutar(*db, QStringLiteral("ALTER TABLE V_MV_CPTEINSUMOS DROP COLUMN TOTAL"));
    // The answer is queued before the load because the message is raised, and must be answered,
    // inside it.
    dialogos().responder(vbOK);
    cargarPedido();

    // One message for the whole group of corrections, not one for each statement.
    ASSERT_EQ(dialogos().vistos().size(), 1);
    EXPECT_FALSE(dialogos().ultimo().texto.isEmpty());
    EXPECT_EQ(dialogos().ultimo().titulo, QString());
    EXPECT_EQ(dialogos().ultimo().botones, vbOKOnly);
    // The tax written before it is undone; the order loads as stored.
    EXPECT_EQ(lineaGuardada("T").value(QStringLiteral("IMPUESTOS")).CCur(), Moneda());
    EXPECT_EQ(lineaGuardada("P").value(QStringLiteral("IMPORTE")).CCur(),
              Moneda::desdeTexto(QStringLiteral("100")));
    // The transaction must be closed on the failure path as well. If it stayed open, later writes
    // on this connection would fall inside it.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_TRUE(fase.llamada);
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Codigo), QStringLiteral("T1"));
}

// ---- Task lines ------------------------------------------------------------------------------------

TEST_F(Cargador, SinTareasLaGrillaQuedaIgual)
{
    cabecera(QStringLiteral("OT"), QStringLiteral("000100000001A"));
    // A marker in the first data row: clearing the grid, or writing a blank line over it, would
    // remove the text.
    g1.setTextMatrix(1, ColTarea::Descripcion, QStringLiteral("lo que había"));
    ClsCmnCptes::ArgumentosCarga a = argumentos(QStringLiteral("OT"), QStringLiteral("000100000001A"));
    cargar(a);
    EXPECT_EQ(g1.Rows(), 2);
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Descripcion), QStringLiteral("lo que había"));
    EXPECT_EQ(g3.Rows(), 2);
}

TEST_F(Cargador, Tareas)
{
    // With "." the minutes are shown as hundredths of an hour, so 90 gives 1.50. With ":", set
    // further down, the same 90 gives 01:30.
    ajuste("SeparadorHora", ".");
    ModGlobal::gCantidadDecimales = QStringLiteral("3");
    const QString id = QStringLiteral("000100000002A");
    // The rate is stored from the start, yet the first load must ignore it: it counts only when
    // ConvertirMoneda is set.
    cabecera(QStringLiteral("OT"), id, {{"Cotizacion", 2}});
    // Most texts carry blanks on purpose, to tell the fields that are trimmed from those copied as
    // they are. The presentation, issue and delivery dates and the file number keep their blanks,
    // as the expected row shows.
    insertar(QStringLiteral("V_MV_CPTETAREAS"), {{"TC", "OT"},
                                                 {"IDCOMPROBANTE", id},
                                                 {"IDTAREA", " T1 "},
                                                 {"DESCRIPCION", " Pintura "},
                                                 {"Horas", 90},
                                                 {"ValorHora", 100},
                                                 {"valorHora_S_Iva", 82.6446},
                                                 {"Total", 150.5},
                                                 {"descripcionadicional", " adic "},
                                                 {"FechaEstInicio", " 01/02/25 08:00 "},
                                                 {"FechaEstFin", " 02/02/25 "},
                                                 {"IdTecnico", " 7 "},
                                                 {"FechaREALInicio", " 03/02/25 "},
                                                 {"FechaREALFin", " 04/02/25 "},
                                                 {"Prioridad", 3},
                                                 {"Usuario", "juan"},
                                                 {"FHPRESENTACION", " 05/02/25 "},
                                                 {"FhEmision", " 06/02/25"},
                                                 {"NroExp", " E-1 "},
                                                 {"FhEntrega", "07/02/25 "}});
    // Has no amounts, so they are null and must appear as zero. The user "12abc" must give 12, the
    // digits it begins with.
    insertar(QStringLiteral("V_MV_CPTETAREAS"),
             {{"TC", "OT"}, {"IDCOMPROBANTE", id}, {"IDTAREA", "T2"}, {"Horas", 30}, {"Usuario", "12abc"}});
    insertar(QStringLiteral("V_MV_CPTETAREAS"),
             {{"TC", "OT"}, {"IDCOMPROBANTE", id}, {"IDTAREA", "T3"}, {"Horas", 0}});

    ClsCmnCptes::ArgumentosCarga a = argumentos(QStringLiteral("OT"), id);
    cargar(a);
    // The heading, three tasks and one blank row at the end, ready for the next entry.
    ASSERT_EQ(g1.Rows(), 5);
    // Starts with every column empty and the whole row is compared, so a column without a value
    // below is checked to be blank.
    QStringList esperada(ColTarea::Columnas);
    esperada[ColTarea::Codigo] = QStringLiteral("T1");
    esperada[ColTarea::Descripcion] = QStringLiteral("Pintura");
    esperada[ColTarea::Cantidad] = QStringLiteral("1.50");
    esperada[ColTarea::Importe] = QStringLiteral("100,000");
    esperada[ColTarea::Total] = QStringLiteral("150,500");
    esperada[ColTarea::ImporteSinIVA] = QStringLiteral("82,645");
    esperada[ColTarea::ObservAdic] = QStringLiteral("adic");
    esperada[ColTarea::FechaInicio] = QStringLiteral("01/02/25 08:00");
    esperada[ColTarea::FechaFin] = QStringLiteral("02/02/25");
    esperada[ColTarea::IdTecnico] = QStringLiteral("7");
    esperada[ColTarea::CodigoOriginal] = QStringLiteral("T1");
    esperada[ColTarea::FechaRealInicio] = QStringLiteral("03/02/25");
    esperada[ColTarea::FechaRealFin] = QStringLiteral("04/02/25");
    esperada[ColTarea::Prioridad] = QStringLiteral("3");
    // "juan" does not begin with a digit, so the user becomes 0 and not an empty text.
    esperada[ColTarea::Usuario] = QStringLiteral("0");
    esperada[ColTarea::FhPresentacion] = QStringLiteral(" 05/02/25 ");
    esperada[ColTarea::FhEmision] = QStringLiteral(" 06/02/25");
    esperada[ColTarea::NroExp] = QStringLiteral(" E-1 ");
    esperada[ColTarea::FhEntrega] = QStringLiteral("07/02/25 ");
    EXPECT_EQ(filaGrilla(g1, 1), esperada);
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Codigo), QStringLiteral("T2"));
    // Less than an hour is shown with no zero before the point. With ":" the hours are padded
    // instead, as in 00:00.
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Cantidad), QStringLiteral(".50"));
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Usuario), QStringLiteral("12"));
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Total), QStringLiteral("0,000")); // a null amount
    EXPECT_EQ(g1.TextMatrix(3, ColTarea::Codigo), QStringLiteral("T3"));
    EXPECT_EQ(filaGrilla(g1, 4), QStringList(ColTarea::Columnas));

    // In the local currency: the amounts times the document's exchange rate; hours with ":".
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = ':' WHERE CLAVE = 'SeparadorHora'"));
    disponer(QStringLiteral("OT"));
    a.ConvertirMoneda = true;
    cargar(a);
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Cantidad), QStringLiteral("01:30"));
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Importe), QStringLiteral("200,000"));
    // Multiplied first and rounded afterwards: 82.6446 times 2 is 165.2892, shown as 165,289.
    // Doubling the displayed 82,645 would give 165,290.
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::ImporteSinIVA), QStringLiteral("165,289"));
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Total), QStringLiteral("301,000"));
    EXPECT_EQ(g1.TextMatrix(3, ColTarea::Cantidad), QStringLiteral("00:00"));
}

// ---- Other concepts --------------------------------------------------------------------------------

TEST_F(Cargador, OtrosConceptos)
{
    insertar(QStringLiteral("MA_CUENTAS"), {{"CODIGO", "4110"}, {"DESCRIPCION", "Fletes"}});
    // Titulo marks a heading account. It exists under its code, but a line that begins with it
    // must not be given the account.
    insertar(QStringLiteral("MA_CUENTAS"), {{"CODIGO", "4100"}, {"DESCRIPCION", "Gastos"}, {"Titulo", 1}});
    const QString id = QStringLiteral("000100000004A");
    cabecera(QStringLiteral("RM"), id, {{"Cotizacion", 3}});
    // The amount without tax is half the other, so a mix-up of the two columns would show.
    const auto otro = [&](const char *texto, double importe, const char *tipo = "OC",
                          const char *viaje = "") {
        insertar(QStringLiteral("V_MV_CPTE_OBSERV"), {{"TC", "RM"},
                                                      {"IDCOMPROBANTE", id},
                                                      {"OBSERVACION", texto},
                                                      {"TIPO_OBS", tipo},
                                                      {"Importe", importe},
                                                      {"Importe_S_IVA", importe / 2},
                                                      {"NroViaje", viaje}});
    };
    otro(" 4110 Fletes ", 50);
    otro("4100 Gastos varios", 1);
    otro("Flete 4110", 2);
    // An ordinary line in the first load. In the second, with the delivery-run program set, it is
    // the one whose row stays blank.
    otro("TROPA de hacienda", 3, "OC", " tropa ");
    otro("4110", 4);
    otro("Una nota", 5, "NO"); // not an other-concept line

    ClsCmnCptes::ArgumentosCarga a = argumentos(QStringLiteral("RM"), id);
    a.ConvertirMoneda = true;
    cargar(a);
    // Five of the six notes are of type OC, and with the heading and the blank last row they make
    // seven.
    ASSERT_EQ(g3.Rows(), 7);
    // The text loses its outer blanks and its first word is found as account 4110. At a rate of 3
    // the amounts become 25 x 3 = 75 without tax and 50 x 3 = 150.
    EXPECT_EQ(filaGrilla(g3, 1).mid(0, 4),
              QStringList({QStringLiteral("4110 Fletes"), ModGlobal::FmtMoneda(Valor(75.0), -1),
                           ModGlobal::FmtMoneda(Valor(150.0), -1), QStringLiteral("4110")}));
    // The same amount written out as text, so the check does not rest on the formatter that also
    // produced the expected row above.
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Importe), QStringLiteral("150,00"));
    EXPECT_EQ(g3.TextMatrix(2, ColOtroConcepto::Cuenta), QString()); // a heading account
    EXPECT_EQ(g3.TextMatrix(3, ColOtroConcepto::Cuenta), QString()); // no account first
    EXPECT_EQ(g3.TextMatrix(4, ColOtroConcepto::Detalle), QStringLiteral("TROPA de hacienda"));
    EXPECT_EQ(g3.TextMatrix(5, ColOtroConcepto::Detalle), QStringLiteral("4110"));
    EXPECT_EQ(g3.TextMatrix(5, ColOtroConcepto::Cuenta), QString()); // a code with no blank after it
    EXPECT_EQ(filaGrilla(g3, 6), QStringList(ColOtroConcepto::Columnas));

    // In the delivery-run sales program the troop line of a delivery note keeps its row blank.
    ProgramasSuite::fijarProgramaVentasReparto(ToziJix2::NombreEjecutable().toUpper());
    disponer(QStringLiteral("RM"));
    a.ConvertirMoneda = false;
    cargar(a);
    // The count is the same as before: the troop line is not shown but still takes its row, so the
    // line after it stays in row 5.
    ASSERT_EQ(g3.Rows(), 7);
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Importe), QStringLiteral("50,00"));
    EXPECT_EQ(filaGrilla(g3, 4), QStringList(ColOtroConcepto::Columnas));
    EXPECT_EQ(g3.TextMatrix(5, ColOtroConcepto::Detalle), QStringLiteral("4110"));
}

// ---- Errors and hostile input ----------------------------------------------------------------------

class CargadorConFalta : public Cargador {
protected:
    void SetUp() override
    {
        Cargador::SetUp();
        cabecera(QStringLiteral("OT"), id, {{"IdReparto", 2}});
        // "p" goes into a column written before the missing file number and "e" into one written
        // after it, so the grid shows at which point the step broke off.
        for (const char *t : {"T1", "T2"})
            insertar(QStringLiteral("V_MV_CPTETAREAS"), {{"TC", "OT"},
                                                         {"IDCOMPROBANTE", id},
                                                         {"IDTAREA", t},
                                                         {"Horas", 60},
                                                         {"FHPRESENTACION", "p"},
                                                         {"FhEntrega", "e"}});
        // Belongs to the phase after the tasks and shows whether the load went on to it.
        insertar(QStringLiteral("V_MV_CPTE_OBSERV"),
                 {{"TC", "OT"}, {"IDCOMPROBANTE", id}, {"OBSERVACION", "Flete"}, {"TIPO_OBS", "OC"}});
        // The file number is missing from the task lines.
        ejecutar(*db, QStringLiteral("ALTER TABLE V_MV_CPTETAREAS DROP COLUMN NroExp"));
        a = argumentos(QStringLiteral("OT"), id);
        // Each test compares this pointer after the load to see whether the header was handed
        // back.
        a.LrcsCpte = pasado;
    }
    const QString id = QStringLiteral("000100000005A");
    ClsCmnCptes::ArgumentosCarga a;
    std::shared_ptr<ADODB::Recordset> pasado = std::make_shared<ADODB::Recordset>();
};

TEST_F(CargadorConFalta, IgnorarSigueConElPasoSiguiente)
{
    // Both task lines meet the missing column, so the question comes twice and two answers must be
    // waiting.
    dialogos().responder(vbIgnore);
    dialogos().responder(vbIgnore);
    cargar(a);
    ASSERT_EQ(dialogos().vistos().size(), 2);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("AsignarDatosComprobante")));
    // Ignoring the error does not lose a row: the heading, both tasks and the blank last row are
    // all there.
    ASSERT_EQ(g1.Rows(), 4);
    for (int fila : {1, 2}) {
        EXPECT_EQ(g1.TextMatrix(fila, ColTarea::FhPresentacion), QStringLiteral("p")); // before the failure
        EXPECT_EQ(g1.TextMatrix(fila, ColTarea::FhEntrega), QString()); // the failed step's rest
    }
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Codigo), QStringLiteral("T2"));
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("Flete"));
    // A load that goes on to its end after ignored errors still gives the caller its results, the
    // header and run 2.
    EXPECT_NE(a.LrcsCpte, pasado);
    EXPECT_EQ(a.IdRepartoRM, 2);
}

TEST_F(CargadorConFalta, AbortarTerminaLaCarga)
{
    dialogos().responder(vbAbort);
    cargar(a);
    ASSERT_EQ(dialogos().vistos().size(), 1);
    // What was written stays; nothing after the failed step runs.
    EXPECT_EQ(g1.Rows(), 2);
    // The grid has no undo: the first task stays as far as it was written, and the second was
    // never reached.
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Codigo), QStringLiteral("T1"));
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::FhPresentacion), QStringLiteral("p"));
    EXPECT_FALSE(fase.llamada);
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Detalle), QString());
    // An aborted load leaves the caller's recordset in place, so the header read meanwhile does
    // not reach it.
    EXPECT_EQ(a.LrcsCpte, pasado);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

TEST_F(Cargador, ComplementoQueNoEsNumero)
{
    const QString id = QStringLiteral("000100000006A");
    // The document stored has complement 1, the number each of the texts below begins with. If the
    // text were cut at its first digits, this document would load and the checks would fail.
    cabecera(QStringLiteral("OT"), id, {{"IDCOMPLEMENTO", 1}, {"IdReparto", 9}});
    insertar(QStringLiteral("V_MV_CPTETAREAS"),
             {{"TC", "OT"}, {"IDCOMPROBANTE", id}, {"IDCOMPLEMENTO", 1}, {"IDTAREA", "T"}});
    const auto pasado = std::make_shared<ADODB::Recordset>();
    for (const char *complemento : {"1 OR 1=1", "1; DELETE FROM V_MV_CPTE", "1.5"}) {
        ClsCmnCptes::ArgumentosCarga a = argumentos(QStringLiteral("OT"), id);
        a.IdComplemento = QString::fromLatin1(complemento);
        a.LrcsCpte = pasado;
        // Retry is the answer most likely to start the load again, and it must not do so here.
        dialogos().responder(vbRetry); // whatever the answer, nothing loads
        cargar(a);
        // The message quotes the refused value, so the user can see which one it was.
        EXPECT_TRUE(dialogos().ultimo().texto.contains(QString::fromLatin1(complemento))) << complemento;
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("AsignarDatosComprobante")));
        EXPECT_EQ(a.LrcsCpte, pasado);
        // 0 and not the 9 of the stored header: the refusal comes before anything is handed back.
        EXPECT_EQ(a.IdRepartoRM, 0);
        EXPECT_FALSE(fase.llamada);
        EXPECT_EQ(g1.TextMatrix(1, ColTarea::Codigo), QString());
    }
    // The header is still in its table, so the DELETE inside the second text was not executed.
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE")).size(), 1);
}

// ---- The article and account lookups -----------------------------------------------------------------

TEST_F(Cargador, ArticuloDeOtraUnidadDeNegocio)
{
    // X belongs to unit 2 and Y to unit 1, the unit selected below. The units are padded to four
    // places on both sides of the comparison.
    insertar(QStringLiteral("V_MA_ARTICULOS"), {{"IDARTICULO", articulo("X")}, {"idTipo", "   2"}});
    insertar(QStringLiteral("V_MA_ARTICULOS"), {{"IDARTICULO", articulo("Y")}, {"idTipo", "   1"}});
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    ADODB::Recordset rs;
    std::int16_t bandera = 0;
    // The rule off: any unit.
    EXPECT_TRUE(ModGlobal::BuscaArticuloPorCodigo(articulo("X"), rs, true, false, {}, {}, {}, {}, nullptr,
                                                  nullptr, {}, {}, &bandera));
    EXPECT_FALSE(ModGlobal::BuscaArticuloPorCodigo(articulo("Z"), rs));

    // From here on the rule applies: the option is on and the running program is listed as a sales
    // program.
    ModGlobal::gRazonSocialPorUneg = true;
    ModGlobal::fijarProgramasVentas({ToziJix2::NombreEjecutable()});
    struct Caso {
        const char *codigo, *tipo;
        std::int16_t antes;
        bool encontrado;
        std::int16_t despues;
        bool mensaje;
    };
    // For X on an FC, flag 0 gives the message and no article. Flag 1 lets it through without a
    // message and becomes 2, and 2 goes on letting it through. NP and ncfp are exempt, the latter
    // in lower case, and Y is of the selected unit, so their flag stays 0.
    const Caso casos[] = {
        {"X", "FC", 0, false, 0, true}, {"X", "FC", 1, true, 2, false},   {"X", "FC", 2, true, 2, false},
        {"X", "NP", 0, true, 0, false}, {"X", "ncfp", 0, true, 0, false}, {"Y", "FC", 0, true, 0, false},
    };
    for (const Caso &c : casos) {
        // The messages are counted for each case, so those of the previous one have to go first.
        dialogos().limpiar();
        if (c.mensaje)
            dialogos().responder(vbOK);
        // The flag is read and written by the lookup, so each case sets its own starting value.
        bandera = c.antes;
        EXPECT_EQ(ModGlobal::BuscaArticuloPorCodigo(articulo(c.codigo), rs, true, false, {}, {}, {}, {},
                                                    nullptr, nullptr, {}, QString::fromLatin1(c.tipo),
                                                    &bandera),
                  c.encontrado)
            << c.codigo << " " << c.tipo << " " << c.antes;
        EXPECT_EQ(bandera, c.despues) << c.codigo << " " << c.tipo;
        EXPECT_EQ(dialogos().vistos().size(), c.mensaje ? 1 : 0) << c.codigo << " " << c.tipo;
        if (c.mensaje) {
            EXPECT_EQ(
                dialogos().ultimo().texto,
                QStringLiteral("Este articulo pertenece a una unidad de negocio distinta a la seleccionada"));
        }
    }
    db->CierraRecordset(rs);
}

TEST_F(Cargador, CuentaPorCodigoUOpcional)
{
    // The alternative code has an apostrophe, which the lookup must quote properly to find the
    // account.
    insertar(QStringLiteral("MA_CUENTAS"), {{"CODIGO", "1.1.01"}, {"CodigoOpcional", "CAJA'S"}});
    ADODB::Recordset rs;
    // Blanks after the code must not prevent the match, and the recordset is left open on the
    // account so that its fields can be read.
    EXPECT_TRUE(ModGlobal::ExisteCuenta(QStringLiteral("1.1.01  "), rs, true, false));
    EXPECT_EQ(rs.Fields(QStringLiteral("CodigoOpcional")).Value().texto(), QStringLiteral("CAJA'S"));
    // A code that is only an alternative code is found by it on the second read.
    EXPECT_TRUE(ModGlobal::ExisteCuenta(QStringLiteral("CAJA'S"), rs, true, false));
    // Written in lower case and with the last argument changed, the alternative code still leads
    // to the same account, whose main code is checked next.
    EXPECT_TRUE(ModGlobal::ExisteCuenta(QStringLiteral("caja's"), rs, true, true));
    EXPECT_EQ(rs.Fields(QStringLiteral("CODIGO")).Value().texto(), QStringLiteral("1.1.01"));
    db->CierraRecordset(rs);
}

} // namespace
