// The article card's lines on both engines: the article data, the stock section with its pending
// order notes and purchase orders, the current offer, the grey rows, the loads that change nothing,
// and a failing stock query.
#include "articles/side/ficha_articulo.h"

#include "db/kd_oc_pendiente.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "util/globales.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>

namespace {

using Articulos::FichaArticulo;
using Articulos::ColFicha::Titulo;
using Articulos::ColFicha::Valor;
using Carga = Articulos::FichaArticulo::Carga;

// Puts an article code in the width the inserts store it with. The tests hand the card the raw
// code, such as "A1", while the row holds art("A1"), so a successful load also depends on the card
// formatting the code itself.
QString art(const QString &codigo)
{
    return ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo);
}
// The same for the four-wide codes, used here for warehouses and for the price list: cod4("1")
// goes into IdDeposito and IDLISTA.
QString cod4(const char *codigo)
{
    return ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 4);
}

// Holds the lookup rows the card resolves (unit UN, brand ACME, supplier P1) and the inserts that
// build one article's stock, order notes and purchases. The tests fill in their own articles and
// then read the card's grid back as text.
class FichaArticuloBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The decimal count is a global shared by the whole test program, so the value found is
        // kept and TearDown puts it back; otherwise the "2" would reach whatever runs next. The
        // expected balances, such as "8,00", are written for two decimals.
        decimalesAntes = ModGlobal::gCantidadDecimales;
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        sql("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('UN', 'UNIDAD')");
        // The code carries two leading blanks. An article has to hold the same four characters in
        // IdMarca for its brand to resolve to ACME.
        sql("INSERT INTO V_TA_MARCAS (IdMarca, DESCRIPCION) VALUES ('  10', 'ACME')");
        sql("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('P1', 'PROVEEDOR UNO', 'PR')");
    }
    void TearDown() override
    {
        ModGlobal::gCantidadDecimales = decimalesAntes;
        ConEsquema::TearDown();
    }
    // Turns a failing statement into a test failure that shows the text and the engine's
    // description, and lets the test go on. The type is written ::Valor because plain Valor here
    // means the grid's value column, brought in by the using above.
    void sql(const char *texto, const QList<::Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(QString::fromUtf8(texto), valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto << ": " << e.Description.toStdString();
        }
    }
    // `columnas` and `valores` must match in number and order, since one "?" is added for each
    // value. "PuntoPedido, notas" with two values gives "IDUNIDAD,PuntoPedido, notas" and "'UN',
    // ?, ?"; with neither, both places stay empty.
    void articulo(const QString &codigo, const QString &columnas = {}, const QList<::Valor> &valores = {})
    {
        const QString texto =
            QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, IDUNIDAD%1) "
                           "VALUES (?, ?, 0, 'UN'%2)")
                .arg(columnas.isEmpty() ? QString() : u',' + columnas,
                     QString(QStringLiteral(", ?")).repeated(int(valores.size())));
        // The bound values follow the placeholders: code, description, then the extras. An error
        // is not caught here as it is in sql(), so it ends the test instead of leaving it to run
        // without its article.
        db->gCnn().Execute(
            texto, QList<::Valor>{::Valor(art(codigo)), ::Valor(QStringLiteral("DESC ") + codigo)} + valores);
    }
    void stock(const QString &codigo, const char *deposito, double cantidad)
    {
        sql("INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES (?, ?, ?)",
            {::Valor(art(codigo)), ::Valor(cod4(deposito)), ::Valor(cantidad)});
    }
    // An order-note line pending `falta` of a document finished or not.
    void pedido(const char *cpte, const QString &codigo, double cantidad, double preparada, bool finalizada)
    {
        // FINALIZADA sits on the header, while the quantities sit on the line below; the two rows
        // are joined by TC and IDCOMPROBANTE. As a header is written on each call, a new order
        // note needs a new number.
        sql("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FINALIZADA) VALUES ('NP', ?, ?)",
            {::Valor(QString::fromLatin1(cpte)), ::Valor(finalizada)});
        sql("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad, Cantidadpreparada) "
            "VALUES ('NP', ?, ?, ?, ?)",
            {::Valor(QString::fromLatin1(cpte)), ::Valor(art(codigo)), ::Valor(cantidad),
             ::Valor(preparada)});
    }
    // A purchase order line.
    void compra(const char *cpte, const QString &codigo, const char *deposito, double cantidad,
                double recibida, const char *unidad, const char *unidadBase, const QDate &entrega,
                bool finalizado = false)
    {
        // The state and the delivery date belong to the header. The supplier is P1 in both rows,
        // so the line matches its header by account as well as by type and number.
        sql("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FechaEntrega, ANULADA, FINALIZADO) "
            "VALUES ('OC', ?, 'P1', ?, 0, ?)",
            {::Valor(QString::fromLatin1(cpte)), ::Valor(QDateTime(entrega, QTime())), ::Valor(finalizado)});
        // The base-unit quantity is set to ten times the ordered one, so a result shows which unit
        // was used. For 6 ordered and 5 received it stores 60, and the 1 still pending is worth 60
        // / 6 = 10 base units.
        sql("INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, CUENTA, IDARTICULO, Cantidad, "
            "Cantidadpreparada, "
            "IdUnidad, IdUnidadBase, IdDeposito, Equiv_UDBase) VALUES ('OC', ?, 'P1', ?, ?, ?, ?, ?, ?, ?)",
            {::Valor(QString::fromLatin1(cpte)), ::Valor(art(codigo)), ::Valor(cantidad), ::Valor(recibida),
             ::Valor(QString::fromLatin1(unidad)), ::Valor(QString::fromLatin1(unidadBase)),
             ::Valor(cod4(deposito)), ::Valor(cantidad * 10)});
    }
    // The card's lines as "caption=value", from row 1 to the last row (empty rows as "=").
    static QStringList lineas(const FichaArticulo &f)
    {
        QStringList r;
        // Row 0 is the header and is left out, so entry 0 of the result is grid row 1. Blanks are
        // kept on both sides of the "=": the caption "Minimo / Maximo " ends in one, and the tests
        // expect it.
        for (int i = 1; i < f.MSFlexGrid1.Rows(); ++i)
            r << f.MSFlexGrid1.TextMatrix(i, Titulo) + u'=' + f.MSFlexGrid1.TextMatrix(i, Valor);
        return r;
    }
    // The grid gives the font of its current cell, so the cell is made current first. That moves
    // the card's selection, which is why the card is not const here.
    static bool negrita(FichaArticulo &f, int fila, int col)
    {
        f.MSFlexGrid1.fijarCeldaActual(fila, col);
        return f.MSFlexGrid1.CellFontBold();
    }
    static bool gris(FichaArticulo &f, int fila, int col)
    {
        f.MSFlexGrid1.fijarCeldaActual(fila, col);
        return f.MSFlexGrid1.CellBackColor() == Articulos::GrisFicha;
    }

    // The global decimal count found by SetUp, held until TearDown restores it.
    QString decimalesAntes;
};

// An article with nothing but its description and unit still gets the supplier line, the limits
// line and a closing empty row. Lines for other missing data are left out, not shown blank.
TEST_F(FichaArticuloBase, ArticuloSinDatosOpcionales)
{
    articulo(QStringLiteral("A1"));
    FichaArticulo f;
    ASSERT_EQ(f.cargarArticulo(QStringLiteral("A1"), QString(), false), Carga::Leido);
    // The supplier value is a single blank, what remains of "code name" when both are empty. The
    // limits keep their " / " and the unit in the same way.
    EXPECT_EQ(lineas(f), (QStringList{QStringLiteral("Cod. Prov.= "),
                                      QStringLiteral("Minimo / Maximo = /  UNIDAD"), QStringLiteral("=")}));
    // The notes are the description, a blank line and three rules of 52 dashes. The empty parts
    // between the rules keep their line break.
    const QString sep = QString(52, u'-') + QStringLiteral("\r\n");
    EXPECT_EQ(f.TxtNotas, QStringLiteral("DESC A1\r\n\r\n") + sep + QStringLiteral("\r\n") + sep +
                              QStringLiteral("\r\n") + sep);
    // Odd rows grey in columns 1 and 2, up to the last row; the others not.
    for (int fila = 1; fila <= 3; ++fila)
        for (int col : {Titulo, Valor})
            EXPECT_EQ(gris(f, fila, col), fila % 2 == 1) << fila << "," << col;
    // The shading starts at column 1; column 0 stays plain even on an odd row.
    EXPECT_FALSE(gris(f, 1, 0));
    EXPECT_EQ(f.MSFlexGrid1.ColWidth(Titulo), 2028); // 4455 / 2 - 200 = 2027.5, half to even
    EXPECT_EQ(f.MSFlexGrid1.ColWidth(Valor), 2128);
}

// Fills the optional columns so the full order of lines can be checked: article data, offer stock,
// stock section, empty row, offer. It then takes away the conditions of the offer one at a time.
TEST_F(FichaArticuloBase, LineasDelArticuloYOferta)
{
    articulo(QStringLiteral("A2"),
             QStringLiteral(
                 "Presentacion, IdMarca, codigobarra, CUENTAPROVEEDOR, ubicacion_habitual, PuntoPedido, "
                 "PuntoMaximo, procedencia, stockoferta, RutaImagen, notas"),
             {::Valor(QStringLiteral(" CAJA X 12 ")), ::Valor(QStringLiteral("  10")),
              ::Valor(QStringLiteral("779123")), ::Valor(QStringLiteral("P1")),
              ::Valor(QStringLiteral("PASILLO 3")), ::Valor(5.0), ::Valor(20.5),
              ::Valor(QStringLiteral(" IMPORTADO")), ::Valor(5.0),
              ::Valor(QStringLiteral(" Imagenes\\A2.jpg ")), ::Valor(QStringLiteral("frágil"))});
    // Today is read once, so the dates stored and the text expected below come from the same day.
    // The offer runs from three days ago to three days ahead and is current whenever the test
    // runs.
    const QDate hoy = QDate::currentDate();
    sql("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO5, precio9, precio10, cantidadof2, "
        "cantidadof3, fhofertadesde, fhofertahasta) VALUES (?, ?, 'V', 90, 85, 80, 10, 20, ?, ?)",
        {::Valor(cod4("1")), ::Valor(art(QStringLiteral("A2"))), ::Valor(QDateTime(hoy.addDays(-3), QTime())),
         ::Valor(QDateTime(hoy.addDays(3), QTime()))});
    stock(QStringLiteral("A2"), "1", 8);

    FichaArticulo f;
    ASSERT_EQ(f.cargarArticulo(QStringLiteral("A2"), QStringLiteral("1"), false), Carga::Leido);
    // The expected dates go through Regional::textoFecha, so the comparison does not depend on a
    // date format written out here.
    const QString vigencia = Regional::textoFecha(QDateTime(hoy.addDays(-3), QTime())) +
                             QStringLiteral(" a ") + Regional::textoFecha(QDateTime(hoy.addDays(3), QTime()));
    // The quantities are not all written alike: the limits come as "5" and "20,5", the balances
    // with two decimals. Presentacion loses its outer blanks, while procedencia keeps its leading
    // one. cantidadof2 = 10 pairs with precio9 = 85, and cantidadof3 = 20 with precio10 = 80.
    EXPECT_EQ(lineas(f),
              (QStringList{
                  QStringLiteral("Presentación=CAJA X 12"), QStringLiteral("Marca=ACME"),
                  QStringLiteral("Cod. Barra=779123"), QStringLiteral("Cod. Prov.=P1 PROVEEDOR UNO"),
                  QStringLiteral("Ubicacion=PASILLO 3"), QStringLiteral("Minimo / Maximo =5 / 20,5 UNIDAD"),
                  QStringLiteral("Mas datos = IMPORTADO"), QStringLiteral("OFERTA HASTA AGOTAR=5"),
                  QStringLiteral("Saldo Dep. 1=8,00"), QStringLiteral("Stock Disponible=8,00"),
                  QStringLiteral("O.Compra Pendientes=0,00"), QStringLiteral("="),
                  QStringLiteral("Ofertas disponibles="), QStringLiteral("Vigencia=") + vigencia,
                  QStringLiteral("="), QStringLiteral("Precio Oferta=90"), QStringLiteral("Más de 10=85"),
                  QStringLiteral("Más de 20=80"), QStringLiteral("=")}));
    EXPECT_EQ(f.RutaImagenArticulo, QStringLiteral("Imagenes\\A2.jpg"));
    EXPECT_TRUE(f.TxtNotas.contains(QStringLiteral("frágil")));
    // Bold: "Stock Disponible" both cells, "Ofertas disponibles" its caption.
    EXPECT_TRUE(negrita(f, 10, Titulo));
    EXPECT_TRUE(negrita(f, 10, Valor));
    EXPECT_TRUE(negrita(f, 13, Titulo));
    EXPECT_FALSE(negrita(f, 13, Valor));
    // The grey rows stop at the last row of the stock section (row 12 then); the offer rows are not grey.
    EXPECT_TRUE(gris(f, 11, Titulo));
    // Rows 13 and 15 are odd, so they would be grey if the shading ran on past the stock section.
    EXPECT_FALSE(gris(f, 13, Titulo));
    EXPECT_FALSE(gris(f, 15, Titulo));

    // No list, or an offer out of its dates: no offer lines, "OFERTA HASTA AGOTAR" stays.
    for (const char *lista : {"", "2"}) {
        // A new card for each list, because a card that already shows A2 answers SinCambio without
        // reading anything.
        FichaArticulo g;
        g.cargarArticulo(QStringLiteral("A2"), QString::fromLatin1(lista), false);
        EXPECT_TRUE(lineas(g).contains(QStringLiteral("OFERTA HASTA AGOTAR=5"))) << lista;
        EXPECT_FALSE(lineas(g).contains(QStringLiteral("Ofertas disponibles="))) << lista;
    }
    // Moves the end of the offer to yesterday. A2 has the one price row in the table, so no
    // condition is needed.
    sql("UPDATE V_MA_PRECIOS SET fhofertahasta = ?", {::Valor(QDateTime(hoy.addDays(-1), QTime()))});
    FichaArticulo vencida;
    vencida.cargarArticulo(QStringLiteral("A2"), QStringLiteral("1"), false);
    EXPECT_FALSE(lineas(vencida).contains(QStringLiteral("Ofertas disponibles=")));
    // Without offer stock: neither line, whatever the prices hold.
    sql("UPDATE V_MA_ARTICULOS SET stockoferta = 0");
    FichaArticulo sinOferta;
    sinOferta.cargarArticulo(QStringLiteral("A2"), QStringLiteral("1"), false);
    EXPECT_FALSE(lineas(sinOferta).join(u'|').contains(QStringLiteral("OFERTA")));
}

// Follows one article through the arithmetic of the section. Balances: 10 + 0 - 2.5 = 7.5.
// Available: 7.5 - 3 pending = 4.5. Purchases: 4 + 10 + 0 = 14, with the date of order 0011, the
// latest of the three.
TEST_F(FichaArticuloBase, SeccionDeStock)
{
    const QString a = QStringLiteral("A3");
    articulo(a);
    stock(a, "1", 10);
    // A balance of 0 gets no line, but the warehouse still takes part in the purchases: order 0010
    // is for warehouse 2 and its 4 units are in the sum.
    stock(a, "2", 0);
    stock(a, "3", -2.5);
    pedido("0001", a, 5, 2, false);                               // 3 pending
    pedido("0002", a, 50, 0, true);                               // finished: does not count
    compra("0010", a, "2", 4, 0, "UN", "KG", QDate(2026, 3, 10)); // warehouse at 0: counts
    compra("0011", a, "1", 6, 5, "CJ", "UN", QDate(2026, 4, 20)); // base unit: 1 x 10 = 10
    compra("0012", a, "3", 7, 0, "CJ", "KG", QDate(2026, 2, 1));  // neither unit: 0

    FichaArticulo f;
    ASSERT_EQ(f.cargarArticulo(a, QString(), false), Carga::Leido);
    const QStringList l = lineas(f);
    // The first two lines, supplier and limits, are the same as for an article without data and
    // are skipped.
    EXPECT_EQ(l.mid(2),
              (QStringList{QStringLiteral("Saldo Dep. 1=10,00"), QStringLiteral("Saldo Dep. 3=-2,50"),
                           QStringLiteral("Saldo Total=7,50"), QStringLiteral("Pedidos Pendientes.=3"),
                           QStringLiteral("Stock Disponible=4,50"),
                           QStringLiteral("O.Compra Pendientes=14,00 | 20/04/2026"), QStringLiteral("=")}));

    // Pending notes above the stock: nothing available, never below 0; no purchase pending: the 0 alone.
    pedido("0003", a, 100, 0, false);
    // Finishes all the purchase orders at once. With note 0003 the pending notes are 3 + 100 = 103
    // against a stock of 7.5, so the available line has to stop at 0.
    sql("UPDATE C_MV_CPTE SET FINALIZADO = 1");
    FichaArticulo g;
    g.cargarArticulo(a, QString(), false);
    EXPECT_TRUE(lineas(g).contains(QStringLiteral("Stock Disponible=0,00")));
    EXPECT_TRUE(lineas(g).contains(QStringLiteral("O.Compra Pendientes=0,00")));

    // One warehouse: no total; no stock rows: no line from the section.
    articulo(QStringLiteral("A4"));
    stock(QStringLiteral("A4"), "1", 2);
    FichaArticulo h;
    h.cargarArticulo(QStringLiteral("A4"), QString(), false);
    EXPECT_EQ(lineas(h).mid(2),
              (QStringList{QStringLiteral("Saldo Dep. 1=2,00"), QStringLiteral("Stock Disponible=2,00"),
                           QStringLiteral("O.Compra Pendientes=0,00"), QStringLiteral("=")}));
    articulo(QStringLiteral("A5"));
    FichaArticulo sinStock;
    sinStock.cargarArticulo(QStringLiteral("A5"), QString(), false);
    // The three rows are supplier, limits and the closing empty row.
    EXPECT_EQ(lineas(sinStock).size(), 3);
}

// Checks the pending quantity twice, from the procedure and through the card's method that picks
// the unit. A6 has no article row: the order lines are enough for both.
TEST_F(FichaArticuloBase, PedidoPendienteDelProcedimiento)
{
    const QString a = QStringLiteral("A6");
    // 8 ordered less 3 received leaves 5, and order 0021 adds 2: 7 in the line's unit. In base
    // units that is 50 + 20 = 70.
    compra("0020", a, "1", 8, 3, "UN", "KG", QDate(2026, 1, 5));
    compra("0021", a, "1", 2, 0, "UN", "KG", QDate(2026, 1, 6));
    compra("0022", a, "2", 9, 0, "UN", "KG", QDate(2026, 1, 7));       // another warehouse
    compra("0023", a, "1", 9, 0, "UN", "KG", QDate(2026, 1, 8), true); // finished
    ADODB::Recordset rs;
    // The procedure is called with both codes already formatted, while the card's method below
    // takes them raw.
    KD_OC_PENDIENTE(db->gCnn(), art(a), cod4("1"), rs);
    ASSERT_FALSE(rs.Eof());
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("SUMACANTIDAD")).Value().CDbl(), 7);
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("SUMACANTIDADud")).Value().CDbl(), 70);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof()); // at most one row
    FichaArticulo f;
    // The unit matches despite its case and blanks, and so does the warehouse. UN is the line's
    // unit and gives 7, KG its base unit and gives 70; a unit that is neither gives 0, as does a
    // warehouse without orders.
    EXPECT_DOUBLE_EQ(f.PedidoEnOtrasOCsxDeposito(QStringLiteral(" un "), a, QStringLiteral(" 1 ")), 7);
    EXPECT_DOUBLE_EQ(f.PedidoEnOtrasOCsxDeposito(QStringLiteral("KG"), a, QStringLiteral("1")), 70);
    EXPECT_DOUBLE_EQ(f.PedidoEnOtrasOCsxDeposito(QStringLiteral("CJ"), a, QStringLiteral("1")), 0);
    EXPECT_DOUBLE_EQ(f.PedidoEnOtrasOCsxDeposito(QStringLiteral("UN"), a, QStringLiteral("9")), 0);
}

TEST_F(FichaArticuloBase, CargasQueNoCambianNada)
{
    articulo(QStringLiteral("A7"));
    FichaArticulo f;
    ASSERT_EQ(f.cargarArticulo(QStringLiteral("a7"), QString(), false), Carga::Leido);
    const QStringList antes = lineas(f);
    // The count after the first load is the reference. If it has not moved, the later calls
    // returned before reaching the database.
    const int consultas = f.consultas;
    // The same code in other case or with blanks: no query.
    for (const char *mismo : {"A7", "  a7 ", "A7   "})
        EXPECT_EQ(f.cargarArticulo(QString::fromLatin1(mismo), QString(), false), Carga::SinCambio) << mismo;
    EXPECT_EQ(f.consultas, consultas);
    // A final validation changes nothing, not even the codes kept.
    EXPECT_EQ(f.cargarArticulo(QStringLiteral("OTRO"), QString(), true), Carga::SinCambio);
    // The code is kept as it was passed, in lower case, although the stored one is A7.
    EXPECT_EQ(f.ArticuloMostrado, QStringLiteral("a7"));
    EXPECT_EQ(f.consultas, consultas);
    // After Inicializa it loads again; the code for the stock card stays.
    f.Inicializa();
    // The header and one empty row, the smallest grid the card leaves.
    EXPECT_EQ(f.MSFlexGrid1.Rows(), 2);
    EXPECT_EQ(f.ArticuloFicha, QStringLiteral("a7"));
    // This is the code shown before, so it loads only because Inicializa forgot it.
    EXPECT_EQ(f.cargarArticulo(QStringLiteral("A7"), QString(), false), Carga::Leido);
    EXPECT_EQ(lineas(f), antes);
    // A blank code changes nothing on the card but is the code for the stock card.
    EXPECT_EQ(f.cargarArticulo(QStringLiteral("  "), QString(), false), Carga::SinCambio);
    EXPECT_EQ(lineas(f), antes);
    EXPECT_EQ(f.ArticuloFicha.trimmed(), QString());
    // A code the view lacks: the header row and one empty row, no notes.
    EXPECT_EQ(f.cargarArticulo(QStringLiteral("NOHAY"), QString(), false), Carga::SinArticulo);
    // Unlike a blank code, an unknown one does empty the card.
    EXPECT_EQ(f.MSFlexGrid1.Rows(), 2);
    EXPECT_EQ(f.TxtNotas, QString());
}

// As a pattern, "O'B%1" would also match "O'BX1", and "O'B%" would match both articles. The first
// must find its own row and the second none. The apostrophe would end a literal if the code were
// pasted into the statement.
TEST_F(FichaArticuloBase, CodigosConApostrofesYPorcentaje)
{
    const QString raro = QStringLiteral("O'B%1");
    articulo(raro);
    articulo(QStringLiteral("O'BX1"));
    stock(raro, "1", 3);
    FichaArticulo f;
    ASSERT_EQ(f.cargarArticulo(raro, QString(), false), Carga::Leido);
    EXPECT_TRUE(f.TxtNotas.startsWith(QStringLiteral("DESC O'B%1")));
    EXPECT_TRUE(lineas(f).contains(QStringLiteral("Saldo Dep. 1=3,00")));
    EXPECT_EQ(f.cargarArticulo(QStringLiteral("O'B%"), QString(), false), Carga::SinArticulo);
}

TEST_F(FichaArticuloBase, ConsultaDeStockQueFalla)
{
    const QString a = QStringLiteral("A8");
    articulo(a);
    stock(a, "1", 4);
    // Takes away a view the stock section reads after the balances, so the failure comes when part
    // of the section is already written.
    sql("DROP VIEW VT_V_MV_INSUMOS_NPPENDIENTEud");
    struct CasoFalla {
        int respuesta;
        QStringList esperado;
    };
    // Ignore carries on as if no notes were pending: available 4,00 and purchases 0,00. Abort ends
    // the section, leaving the balance already written and the closing empty row.
    const CasoFalla casos[] = {
        {vbIgnore,
         {QStringLiteral("Saldo Dep. 1=4,00"), QStringLiteral("Stock Disponible=4,00"),
          QStringLiteral("O.Compra Pendientes=0,00"), QStringLiteral("=")}},
        {vbAbort, {QStringLiteral("Saldo Dep. 1=4,00"), QStringLiteral("=")}},
    };
    for (const CasoFalla &c : casos) {
        DialogosDePrueba dialogos;
        // The answer is set before the load, because the box comes up during it.
        dialogos->responder(c.respuesta);
        FichaArticulo f;
        // The result is still Leido: the article itself was read, and a failure in the stock
        // section does not change that.
        ASSERT_EQ(f.cargarArticulo(a, QString(), false), Carga::Leido);
        EXPECT_EQ(lineas(f).mid(2), c.esperado) << c.respuesta;
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("CargarStock")));
        EXPECT_EQ(dialogos->ultimo().botones, vbAbortRetryIgnore);
    }
}

} // namespace
