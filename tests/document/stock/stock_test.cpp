// The stock movement rows of a document (ClsCmnCptes::ActualizaStock): the code form of lots, the
// lot and serial lists of a line, the rows built from the articles grid and read back from the
// database of this run's engine, the purchase order's reception date, the automatic lot between two
// workstations and the error trap.
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "document/stock/forma_codigo.h"
#include "document/stock_prueba.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "support/hijo_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/avisoprogreso.h"
#include "util/constructores.h"
#include "util/soporte.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace C = ColArticulo;
using Args = ClsCmnCptes::ArgumentosStock;

namespace {

// The mark that closes a lot inside some lists, as in "|A17ÿ|B02ÿ|". ExtraeSerieLote hands it back
// as part of the item, while ExtraeSerieLoteConValor and the written rows drop it, so an expected
// value must say which form it means.
const QString Y = QString(QChar(0xFF));

QString espacios(int n)
{
    return QString(n, u' ');
}

TEST(FormaCodigo, NumerosALaDerechaYTextosComoSeEscribieron)
{
    // A text that reads as a number is trimmed and padded on the left to the width: " 41 " in 25
    // places gives 23 spaces and "41". Anything else comes back as typed, without padding, and so
    // does "-". The width is no limit: "12345" in 4 places keeps its five digits and is not cut.
    const struct {
        const char *texto;
        int ancho;
        QString forma;
    } casos[] = {
        {"7", 4, QStringLiteral("   7")},
        {"41", 25, espacios(23) + QStringLiteral("41")},
        {" 41 ", 25, espacios(23) + QStringLiteral("41")},
        {"OC", 4, QStringLiteral("OC")},
        {"A-17", 25, QStringLiteral("A-17")},
        {"ELDELGRID", 4, QStringLiteral("ELDELGRID")},
        {"12345", 4, QStringLiteral("12345")},
        {"-", 25, QStringLiteral("-")},
        {"", 4, QString()},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ToziJix2::FormaCodigo(QString::fromUtf8(c.texto), c.ancho), c.forma) << c.texto;
    // Each listed text is removed wherever it appears, and what is not listed stays: the quote and
    // the double dash go, the semicolon remains.
    EXPECT_EQ(ToziJix2::QuitaTextos(QStringLiteral("a'b;c--d"), QStringLiteral("'"), QStringLiteral("--")),
              QStringLiteral("ab;cd"));
}

TEST(ListasDeLotes, LecturaDeItems)
{
    // Positions count from 1 and the opening bar is optional. An item counts when a bar closes it,
    // so "|A17|B02" has nothing at position 2 while "A17|B02|" gives B02 there; a text without
    // bars is itself item 1. Position 0 or one past the end gives the empty text, and the blanks
    // around an item are kept.
    const struct {
        const char *lista;
        int posicion;
        QString item;
    } casos[] = {
        {"", 1, QString()},
        {"A17", 1, QStringLiteral("A17")},
        {"|A17|B02", 2, QString()}, // the last item is not closed
        {"A17|B02|", 2, QStringLiteral("B02")},
        {"|A17|-|B02|", 2, QStringLiteral("-")},
        {"|A17| B02 |", 2, QStringLiteral(" B02 ")},
        {"|A17|B02|", 0, QString()},
        {"|A17|B02|", 3, QString()},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ClsCmnCptes::ExtraeSerieLote(QString::fromUtf8(c.lista), c.posicion), c.item)
            << c.lista << " " << c.posicion;
    // The 0xFF mark belongs to the item here: a caller that compares this result with a plain lot
    // code has to take the mark off first.
    EXPECT_EQ(
        ClsCmnCptes::ExtraeSerieLote(u'|' + QStringLiteral("A17") + Y + QStringLiteral("|B02") + Y + u'|', 2),
        QStringLiteral("B02") + Y);

    // The same list is passed three times without being cleared, and each expectation holds the
    // new items alone, so the call replaces the earlier contents. An empty text still leaves one
    // empty entry.
    QStringList a;
    ClsCmnCptes::DescomponeSerieLote(QString(), a);
    EXPECT_EQ(a, QStringList{QString()});
    ClsCmnCptes::DescomponeSerieLote(QStringLiteral("A17"), a);
    EXPECT_EQ(a, (QStringList{QStringLiteral("A17"), QString()}));
    // The opening bar makes no entry, the blank item between bars comes back as an empty text, and
    // one empty entry follows the last item. A loop over the result must therefore expect one
    // entry more than there are items.
    ClsCmnCptes::DescomponeSerieLote(QStringLiteral("|A17| |B02"), a);
    EXPECT_EQ(a, (QStringList{QStringLiteral("A17"), QString(), QStringLiteral("B02"), QString()}));
}

TEST(ListasDeLotes, CuentaDeEntradas)
{
    // Serials rule the count when there are any: two serials with the lot L1 twice give 2,
    // although L1 is a single lot. With lots alone, consolidating joins equal codes whatever their
    // case, so a17, A17 and B02 count 2; without consolidating they count 3. A "-" item counts
    // like any other, which makes "|3|2|-|" three entries.
    const struct {
        const char *series, *lotes;
        bool sinConsolidar;
        int cuenta;
    } casos[] = {
        {"", "", false, 0},
        {"", "", true, 0},
        {"", "|a17|A17|B02|", false, 2},
        {"", "|a17|A17|B02|", true, 3},
        {"|S1|S2|", "|L1|L1|", false, 2},
        {"|S1|S2|", "|L1|L1|", true, 2},
        {"|3|2|-|", "", false, 3},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ClsCmnCptes::Cuenta_Series_Lotes(QString::fromUtf8(c.series), QString::fromUtf8(c.lotes),
                                                   c.sinConsolidar),
                  c.cuenta)
            << c.series << " / " << c.lotes << " " << c.sinConsolidar;
}

// A credit note keeps one lot per line: the lot of the first positive quantity, CHR(255) gone from
// both of the caller's lists.
TEST(ListasDeLotes, LoteDeLaPrimeraCantidadPositiva)
{
    // The two lists run in parallel: the position of the first quantity above zero picks the lot.
    // In "|0|2|" position 1 holds 0 and is passed over, position 2 holds 2, and the lot is B02. A
    // "-" is no positive quantity, so "|-|0|" picks nothing.
    const struct {
        QString cantidades, lotes, lote, lotesDespues;
    } casos[] = {
        {QStringLiteral("|0|2|"), u'|' + QStringLiteral("A17") + Y + QStringLiteral("|B02") + Y + u'|',
         QStringLiteral("B02"), QStringLiteral("|A17|B02|")},
        {QStringLiteral("|3|2|-|"), QStringLiteral("|A17|B02|C11|"), QStringLiteral("A17"),
         QStringLiteral("|A17|B02|C11|")},
        {QStringLiteral("|-|0|"), QStringLiteral("|A17|B02|"), QString(), QStringLiteral("|A17|B02|")},
        {QString(), QStringLiteral("|A17|"), QString(), QStringLiteral("|A17|")},
        {QStringLiteral("|0|2|"), QStringLiteral("|A17|"), QString(),
         QStringLiteral("|A17|")}, // one past the lots
    };
    // Each case is taken by value because the call rewrites the lists it receives, and the table
    // is const.
    for (auto c : casos) {
        EXPECT_EQ(ClsCmnCptes::ExtraeSerieLoteConValor(c.cantidades, c.lotes), c.lote)
            << c.cantidades.toStdString();
        EXPECT_EQ(c.lotes, c.lotesDespues);
    }
    // A positive quantity past the end of the lots has no lot: the empty text, no error.
    QString cantidades = QStringLiteral("|0|0|3|"), lotes = QStringLiteral("|A17|");
    EXPECT_EQ(ClsCmnCptes::ExtraeSerieLoteConValor(cantidades, lotes), QString());
}

// A dialog service whose message boxes run the test's action, which gives the answer.
class DialogosQueResponden : public ServicioDialogos {
public:
    // The action usually captures locals of the test by reference. The test therefore has to put
    // the previous service back before those locals go out of scope.
    explicit DialogosQueResponden(std::function<int(const QString &texto, const QString &titulo)> accion)
        : m_accion(std::move(accion))
    {
    }
    // The returned number is the button pressed. The buttons and icon asked for are ignored, so
    // the action must answer with a button that suits the box.
    int MsgBox(const QString &texto, int, const QString &titulo) override { return m_accion(texto, titulo); }
    QString InputBox(const QString &, const QString &, const QString &, bool, bool *) override { return {}; }
    std::optional<QString> AbrirArchivo(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> GuardarArchivo(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    int MostrarModal(QWidget *) override { return 0; }

private:
    std::function<int(const QString &, const QString &)> m_accion;
};

// The fixture gives each test a prepared document database, a grid with no lines and known
// settings. A test adds lines with linea, turns the grid into arguments with argumentos, runs them
// through grabar and reads the stored rows with movimientos. The calls go in that order, because
// the arguments are built from the grid as it stands.
class Stock : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        // The base set-up comes first: articulo writes through db, which the base class provides.
        ConDocumento::SetUp();
        // These two are globals of the process and outlive the test. Their values are kept here
        // and put back in TearDown, or later tests would run with this unit and cash desk.
        unidad = ModGlobal::gUnidadNegocio;
        caja = ModGlobal::gCaja;
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        // Left without padding on purpose of the checks: the rows are expected to hold the
        // four-character form "   1".
        ModGlobal::gCaja = QStringLiteral("1");
        // The rate 21 is the one rows show in IVARI when a line is not exempt and has no rate of
        // its own; the stock reason 2 further down appears in them as "   2".
        ajuste("PIVA", "21");
        ajuste("DepositoDefault", "9");
        ajuste("MotivoStockDefault", "2");
        // Document types must be registered before an update can use them. The type XX of a later
        // test is left out of both lists for that reason, and OP is added by the one test that
        // needs it.
        for (const char *t : {"FC", "NC", "TR", "RM"})
            tipo(t, "VADOZA");
        for (const char *t : {"FCC", "RMC", "OC"})
            tipo(t, "COMPRAS");
        // A1 has a cost and a supplier account; B1 has cost 0 and a NULL account. Tests count on
        // both facts and on there being two articles at the start.
        articulo("A1", "70", "P0001");
        articulo("B1", "0", nullptr);
        g.setCols(C::Columnas);
        // The one row left is the heading. Lines begin at grid row 1, so grid row f is element f -
        // 1 of the arguments' lines.
        g.setRows(1);
    }
    // GoogleTest runs this also after a failed ASSERT has left the test body, so the globals are
    // restored in that case too.
    void TearDown() override
    {
        ModGlobal::gUnidadNegocio = unidad;
        ModGlobal::gCaja = caja;
        ConDocumento::TearDown();
    }

    // The code is stored in its 25-character form, the form in which the rows hold it. The cost
    // goes into the statement as it is written, so it must be a plain SQL number with a point; the
    // account passes through SQLValue, which lets one like P'0003 be stored, and a null pointer
    // writes NULL.
    void articulo(const char *codigo, const char *costo, const char *cuenta)
    {
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO, CUENTAPROVEEDOR) "
                           "VALUES (%1, 'Articulo', %2, %3)")
                .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 25))),
                     QString::fromLatin1(costo),
                     cuenta ? DB_Dll::SQLValue(Valor(cuenta)) : QStringLiteral("NULL")));
    }
    // A line of the grid: article, quantity, and any other cells.
    int linea(const char *art, const QString &cantidad,
              std::initializer_list<std::pair<int, QString>> celdas = {})
    {
        return prueba::lineaDeArticulo(g, QString::fromLatin1(art),
                                       QStringLiteral("Artículo ") + QString::fromLatin1(art), cantidad,
                                       celdas);
    }
    // Every document built here carries the number 000100000012A. Tests that plant a row of the
    // same document beforehand repeat that number, so both places have to change together.
    Args argumentos(const char *tc)
    {
        Args a = prueba::argumentosDeStock(g, tc, QStringLiteral("000100000012A"));
        a.IdVendedor = QStringLiteral("   3");
        return a;
    }
    // Runs the update and then its text in one transaction; false when the update failed.
    bool grabar(Args &a)
    {
        ClsCmnCptes c;
        c.ActualizaStock(a);
        // A failure arrives as this flag and not as an exception. Leaving before the transaction
        // opens means that a failed update writes nothing through this method.
        if (a.HayError)
            return false;
        // The transaction is undone when it goes out of scope without a commit, so a statement
        // that throws takes the earlier ones back with it.
        ADODB::Transaccion tx(db->gCnn());
        db->gCnn().Execute(a.Sentencias);
        tx.commit();
        return true;
    }
    QList<QHash<QString, Valor>> movimientos()
    {
        // Tests read the rows by index, so the order has to be fixed: by sequence, with ID
        // deciding between equal sequences.
        return filas(QStringLiteral("SELECT * FROM V_MV_STOCK ORDER BY SECUENCIA, ID"));
    }

    GrillaFlex g;
    QString unidad, caja;
};

// Each line takes the cost (when its cell holds none) and the supplier account of its own article;
// an article without a row takes neither, and an article named twice gives both lines its data.
TEST_F(Stock, CostoYCuentaDeCadaArticulo)
{
    // The apostrophe in the account has to survive both the insert here and the trip through the
    // update.
    articulo("C1", "12.5", "P'0003");
    const struct {
        const char *articulo;
        double costo;
        const char *cuenta; // null: no account written
    } casos[] = {{"A1", 70, "P0001"},
                 {"ZZ9", 0, nullptr},
                 {"C1", 12.5, "P'0003"},
                 {"B1", 0, nullptr},
                 {"A1", 70, "P0001"}};
    // A cost cell holding "0" counts as no cost, so A1 takes 70 and C1 takes 12.5 from their
    // articles. ZZ9 has no article row and B1 has one with a NULL account: both end with cost 0
    // and no account. A1 stands first and last, with other articles in between, to tie the data to
    // the article and not to the neighbouring line.
    for (const auto &c : casos)
        linea(c.articulo, QStringLiteral("1"),
              {{C::Costo, QStringLiteral("0")},
               {C::TasaIVA, QStringLiteral("0")},
               {C::Exento, QStringLiteral("0")}});
    Args a = argumentos("FC");
    ASSERT_TRUE(grabar(a));
    const auto r = movimientos();
    // The loop below uses the row index to read the table of cases, so a wrong number of rows has
    // to stop the test here.
    ASSERT_EQ(r.size(), std::size(casos));
    for (qsizetype i = 0; i < r.size(); ++i) {
        const auto &c = casos[i];
        SCOPED_TRACE(c.articulo);
        EXPECT_EQ(r[i][QStringLiteral("IDARTICULO")].texto(),
                  ToziJix2::CodigoFormateado(QString::fromLatin1(c.articulo), 25));
        EXPECT_EQ(r[i][QStringLiteral("COSTO")].CDbl(), c.costo);
        if (c.cuenta)
            EXPECT_EQ(r[i][QStringLiteral("CUENTAPROVEEDOR")].texto(), QString::fromLatin1(c.cuenta));
        else
            EXPECT_TRUE(r[i][QStringLiteral("CUENTAPROVEEDOR")].esNull());
    }
}

TEST_F(Stock, LineaDeFacturaEnSuUnidadBase)
{
    const int f = linea("A1", QStringLiteral("5"),
                        {{C::Costo, QStringLiteral("0")},
                         {C::TasaIVA, QStringLiteral("0")},
                         {C::Exento, QStringLiteral("0")}});
    Args a = argumentos("FC");
    ASSERT_TRUE(grabar(a));
    // The helper shows the statements as text, and each one starts with a carriage return. The
    // column list is checked as written, so reordering the columns of the insert breaks this line
    // even if the stored row is the same.
    EXPECT_TRUE(prueba::textoDe(a).startsWith(
        QStringLiteral("\rINSERT INTO V_MV_STOCK (TC,IdComprobante,IdComplemento,")))
        << prueba::textoDe(a).toStdString();
    const auto r = movimientos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("SECUENCIA")].CDbl(), 1);
    EXPECT_EQ(r[0][QStringLiteral("TC")].texto(), QStringLiteral("FC"));
    EXPECT_EQ(r[0][QStringLiteral("IDDEPOSITO")].texto(), QStringLiteral("   1"));
    EXPECT_EQ(r[0][QStringLiteral("IDCAJA")].texto(), QStringLiteral("   1"));
    EXPECT_EQ(r[0][QStringLiteral("IDARTICULO")].texto(),
              ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25));
    // An invoice takes goods out: the 5 typed on the line is stored as -5. The sign is applied to
    // the row alone, since the line's own quantity is still 5 when it comes back.
    EXPECT_EQ(r[0][QStringLiteral("CANTIDAD")].CDbl(), -5);
    EXPECT_EQ(r[0][QStringLiteral("CANTIDADUD")].CDbl(), -5);
    EXPECT_EQ(r[0][QStringLiteral("IDUNIDADBASE")].texto(), QStringLiteral("  UN"));
    EXPECT_TRUE(r[0][QStringLiteral("NROLOTE")].esNull());
    EXPECT_TRUE(r[0][QStringLiteral("NROSERIE")].esNull());
    EXPECT_EQ(r[0][QStringLiteral("COSTO")].CDbl(), 70);
    EXPECT_EQ(r[0][QStringLiteral("IVARI")].CDbl(), 21);
    EXPECT_EQ(r[0][QStringLiteral("EQUIV_UDBASE")].CDbl(), 1);
    EXPECT_EQ(r[0][QStringLiteral("CUENTAPROVEEDOR")].texto(), QStringLiteral("P0001"));
    EXPECT_EQ(r[0][QStringLiteral("IDMOTIVOSTOCK")].texto(), QStringLiteral("   2"));
    EXPECT_EQ(r[0][QStringLiteral("FECHA")].CDate().date(), QDate(2024, 3, 5));
    // An origin that was not given is stored as NULL, not as an empty text, although the arguments
    // come back with an empty text.
    EXPECT_TRUE(r[0][QStringLiteral("TC_ORIGEN")].esNull());
    EXPECT_TRUE(r[0][QStringLiteral("IDCOMPROBANTE_ORIGEN")].esNull());
    EXPECT_EQ(r[0][QStringLiteral("IDCOMPLEMENTO")].CLng(), 0);
    // The line comes back with the values the update settled; the grid is left as it was.
    ASSERT_EQ(a.lineas.size(), f);
    const LineaStock &l = a.lineas[f - 1];
    // The coefficient cell was empty, so the value is settled by the update: 1, the same as in
    // EQUIV_UDBASE. It is written into the line held by the arguments, which is why the grid cell
    // is still empty afterwards.
    ASSERT_TRUE(l.coeficiente.has_value());
    EXPECT_EQ(l.coeficiente->importe(), Moneda(1));
    EXPECT_EQ(l.cantidadConsulta.importe(), Moneda(5));
    EXPECT_FALSE(l.pideTalle);
    EXPECT_FALSE(l.pesable);
    EXPECT_TRUE(g.TextMatrix(f, C::Coeficiente).isEmpty());
    // The caller gets the prepared forms back.
    EXPECT_EQ(a.IdDeposito, QStringLiteral("   1"));
    EXPECT_EQ(a.IdMotivoStock, QStringLiteral("   2"));
    EXPECT_EQ(a.TcOrigen, QString());
    EXPECT_EQ(a.IdDepositoDestino, QString());
}

TEST_F(Stock, LotesDeSalidaYSeriesDeDevolucion)
{
    // When the article asks for no serials, the serial cell carries the quantity of each lot,
    // position by position: 3 for A17, 2 for B02 and "-" for C11. The "-" makes no row, so the 5
    // units leave as two rows, -3 and -2, numbered 1 and 2.
    linea("A1", QStringLiteral("5"),
          {{C::NroLote, u'|' + QStringLiteral("A17") + Y + QStringLiteral("|B02") + Y +
                            QStringLiteral("|C11") + Y + u'|'},
           {C::NroSerie, QStringLiteral("|3|2|-|")}});
    Args a = argumentos("FC");
    ASSERT_TRUE(grabar(a));
    auto r = movimientos();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][QStringLiteral("NROLOTE")].texto(), QStringLiteral("A17"));
    EXPECT_EQ(r[0][QStringLiteral("CANTIDAD")].CDbl(), -3);
    EXPECT_EQ(r[0][QStringLiteral("SECUENCIA")].CDbl(), 1);
    EXPECT_EQ(r[1][QStringLiteral("NROLOTE")].texto(), QStringLiteral("B02"));
    EXPECT_EQ(r[1][QStringLiteral("CANTIDAD")].CDbl(), -2);
    EXPECT_EQ(r[1][QStringLiteral("SECUENCIA")].CDbl(), 2);

    // Both the stored rows and the grid lines go, so that the indexes below refer to the second
    // document alone.
    ejecutar(*db, QStringLiteral("DELETE FROM V_MV_STOCK"));
    g.setRows(1);
    // With the serial flag set to "-1" the same cell holds real serials. Each gives a row of one
    // unit, positive because a credit note brings goods back in.
    linea("A1", QStringLiteral("2"),
          {{C::PideSerie, QStringLiteral("-1")}, {C::NroSerie, QStringLiteral("|SN-7|SN-8|")}});
    a = argumentos("NC");
    ASSERT_TRUE(grabar(a));
    r = movimientos();
    ASSERT_EQ(r.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r[i][QStringLiteral("CANTIDAD")].CDbl(), 1) << i;
        EXPECT_TRUE(r[i][QStringLiteral("NROLOTE")].esNull()) << i;
        EXPECT_EQ(r[i][QStringLiteral("NROSERIE")].texto(), QStringLiteral("SN-%1").arg(7 + i));
    }
}

// One document of one type through the update; each row as "lot|serial|quantity|sequence" (lot and
// serial trimmed, "-" for NULL).
struct CasoExpansion {
    const char *nombre;
    const char *tc;
    std::vector<std::vector<std::pair<int, QString>>> lineas; // cells of each line (article A1)
    // Runs on the finished arguments just before the update, for what a grid cell cannot express,
    // such as a fixed lot or a forced direction.
    std::function<void(Args &)> ajustar;
    QStringList filas;
};

TEST_F(Stock, ExpansionDeLasLineas)
{
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('OP', 1, 'STOCK')"));
    const auto nada = [](Args &) {};
    // Three serials give three rows of 1, but a lone serial keeps the line's quantity 3 in one
    // row. With a fixed sequence of 10 the lines get 11 and 12: the line with neither quantity nor
    // packages makes no row and uses no number, while packages alone are enough for a row of
    // quantity 0. In the production order the marked line is written first, as +2 at sequence 9,
    // though it is second in the grid; the unmarked one follows as -3 at 10.
    const std::vector<CasoExpansion> casos = {
        {"entrada de lotes: el primero con la cantidad de la línea",
         "NC",
         {{{C::Cantidad, QStringLiteral("10")},
           {C::PideLote, QStringLiteral("-1")},
           {C::NroLote, QStringLiteral("|L1|L2|")},
           {C::NroSerie, QStringLiteral("|6|4|")}}},
         nada,
         {QStringLiteral("L1|6|10|1"), QStringLiteral("L2|4|4|2")}},
        {"entrada de series con lote: una unidad cada una",
         "NC",
         {{{C::Cantidad, QStringLiteral("3")},
           {C::PideSerie, QStringLiteral("-1")},
           {C::NroLote, QStringLiteral("|L1|L1|L1|")},
           {C::NroSerie, QStringLiteral("|S1|S2|S3|")}}},
         nada,
         {QStringLiteral("L1|S1|1|1"), QStringLiteral("L1|S2|1|2"), QStringLiteral("L1|S3|1|3")}},
        {"una sola serie con lote: la cantidad de la línea",
         "NC",
         {{{C::Cantidad, QStringLiteral("3")},
           {C::PideSerie, QStringLiteral("-1")},
           {C::NroLote, QStringLiteral("|L1|")},
           {C::NroSerie, QStringLiteral("|S1|")}}},
         nada,
         {QStringLiteral("L1|S1|3|1")}},
        {"perecedero: la celda entera es el lote",
         "NC",
         {{{C::Cantidad, QStringLiteral("2")},
           {C::Perecedero, QStringLiteral("-1")},
           {C::NroLote, QStringLiteral("V2025")}}},
         nada,
         {QStringLiteral("V2025|-|2|1")}},
        {"lote fijo numérico alineado a la derecha",
         "NC",
         {{{C::Cantidad, QStringLiteral("2")}}},
         [](Args &a) { a.LoteFijo = QStringLiteral("77"); },
         {QString(23, u' ') + QStringLiteral("77|-|2|1")}},
        {"talles que salen",
         "FC",
         {{{C::Cantidad, QStringLiteral("3")},
           {C::PideTalle, QStringLiteral("-1")},
           {C::NroLote, u'|' + QStringLiteral("M") + Y + u'|' + QStringLiteral("L") + Y + u'|'},
           {C::NroSerie, QStringLiteral("|2|1|")}}},
         nada,
         {QStringLiteral("M|-|-2|1"), QStringLiteral("L|-|-1|2")}},
        {"secuencia fija y línea sin cantidad ni bultos",
         "FC",
         {{{C::Cantidad, QStringLiteral("1")}},
          {{C::Cantidad, QStringLiteral("0")}},
          {{C::Cantidad, QStringLiteral("2")}}},
         [](Args &a) { a.SecuenciaFija = 10; },
         {QStringLiteral("-|-|-1|11"), QStringLiteral("-|-|-2|12")}},
        {"bultos sin cantidad",
         "FC",
         {{{C::Cantidad, QStringLiteral("0")}, {C::Bultos, QStringLiteral("2")}}},
         nada,
         {QStringLiteral("-|-|0|1")}},
        {"dirección forzada",
         "NC",
         {{{C::Cantidad, QStringLiteral("4")}}},
         [](Args &a) { a.SignoRemota = -1; },
         {QStringLiteral("-|-|-4|1")}},
        {"orden de producción: entra lo marcado, sale lo demás, tras la secuencia guardada",
         "OP",
         {{{C::Cantidad, QStringLiteral("3")}},
          {{C::Cantidad, QStringLiteral("2")}, {C::CantidadInsumo, QStringLiteral("-1")}}},
         nada,
         {QStringLiteral("-|-|0|7"), QStringLiteral("-|-|2|9"), QStringLiteral("-|-|-3|10")}},
    };
    for (const CasoExpansion &caso : casos) {
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_STOCK"));
        // A row of the same document is planted with sequence 7, because a production order goes
        // on after the sequences already stored. It has quantity 0 and appears as the first
        // expected row of that case.
        if (QLatin1String(caso.tc) == u"OP")
            ejecutar(*db, QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, SECUENCIA, CANTIDAD) "
                                         "VALUES ('OP', '000100000012A', 7, 0)"));
        g.setRows(1);
        for (const auto &celdas : caso.lineas) {
            // The line starts with an empty quantity and the cells of the case fill it in, so a
            // case must give its own Cantidad cell if it wants one.
            const int f = linea("A1", QString());
            for (const auto &[col, texto] : celdas)
                g.setTextMatrix(f, col, texto);
        }
        Args a = argumentos(caso.tc);
        caso.ajustar(a);
        ASSERT_TRUE(grabar(a)) << caso.nombre;
        QStringList r;
        for (const auto &m : movimientos()) {
            const auto t = [&](const char *c) {
                const Valor v = m[QString::fromLatin1(c)];
                return v.esNull() ? QStringLiteral("-") : v.texto().trimmed();
            };
            // The lot keeps its spaces here, unlike the serial: the numeric fixed lot is expected
            // as 23 spaces followed by 77, and trimming would hide a wrong alignment.
            const QString lote = m[QStringLiteral("NROLOTE")].esNull() ? QStringLiteral("-")
                                                                       : m[QStringLiteral("NROLOTE")].texto();
            r << lote + u'|' + t("NROSERIE") + u'|' + QString::number(m[QStringLiteral("CANTIDAD")].CDbl()) +
                     u'|' + QString::number(m[QStringLiteral("SECUENCIA")].CDbl());
        }
        EXPECT_EQ(r, caso.filas) << caso.nombre << "\n" << r.join(u'\n').toStdString();
    }
}

TEST_F(Stock, TransferenciaSaleYEntra)
{
    linea("A1", QStringLiteral("4"));
    linea("B1", QStringLiteral("6"), {{C::Costo, QStringLiteral("3")}});
    Args a = argumentos("TR");
    // Given without padding; the rows show it as "   3", aligned like the other deposit.
    a.IdDepositoDestino = QStringLiteral("3");
    a.EsTransferencia = true;
    ASSERT_TRUE(grabar(a));
    const auto r = movimientos();
    ASSERT_EQ(r.size(), 4);
    // The outgoing rows of both lines come first and the incoming ones after them: -4 and -6 at
    // sequences 1 and 2, then 4 and 6 at 3 and 4. In the second half the deposit and the
    // destination change places, so each row reads from the side of the deposit it moves.
    const double cantidades[] = {-4, -6, 4, 6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i][QStringLiteral("SECUENCIA")].CDbl(), i + 1);
        EXPECT_EQ(r[i][QStringLiteral("IDDEPOSITO")].texto(),
                  i < 2 ? QStringLiteral("   1") : QStringLiteral("   3"));
        EXPECT_EQ(r[i][QStringLiteral("IDDEPOSITO_DESTINO")].texto(),
                  i < 2 ? QStringLiteral("   3") : QStringLiteral("   1"));
        EXPECT_EQ(r[i][QStringLiteral("CANTIDAD")].CDbl(), cantidades[i]) << i;
    }
}

// The price per price unit of the movement: outside the timber trade the price unit is the line's
// own, so it is the line's unit price, whatever column 16 kept from the article's entry (a price
// typed or discounted afterwards); in the timber trade it is the price per price unit of column 16.
TEST_F(Stock, ImportePorUnidadDelPrecio)
{
    const bool maderera = ModGlobal::gMaderera;
    const struct {
        bool maderera;
        double importeUd;
    } casos[] = {{false, 45}, {true, 50}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.maderera);
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_STOCK"));
        g.setRows(1);
        // The two prices differ so that the stored value tells which one was used: 50 is the price
        // of column 16 and 45 the unit price of the line. The sale price is 45 in both cases.
        linea("A1", QStringLiteral("3"),
              {{C::ImporteUnidad, QStringLiteral("50")},
               {C::PrecioUnitario, QStringLiteral("45")},
               {C::UnidadPrecio, QStringLiteral("UN")}});
        ModGlobal::gMaderera = k.maderera;
        Args a = argumentos("FC");
        const bool grabado = grabar(a);
        // Restored before the ASSERT, since a failed one leaves the test at once and the global
        // would stay changed for the tests that follow.
        ModGlobal::gMaderera = maderera;
        ASSERT_TRUE(grabado);
        const auto r = movimientos();
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0][QStringLiteral("IMPORTE_UD")].CDbl(), k.importeUd);
        EXPECT_EQ(r[0][QStringLiteral("PRECIOVENTA")].CDbl(), 45);
    }
}

TEST_F(Stock, ValoresDeLaGrillaYColumnasQueFaltan)
{
    // The origin cell packs two values: the first four characters are the type, padded with
    // blanks, and the rest is the document number. "RM  000300000451B" is split into RM and
    // 000300000451B.
    linea("B1", QStringLiteral("1"),
          {{C::MotivoStock, QStringLiteral("5")}, {C::CpteOrigen, QStringLiteral("RM  000300000451B")}});
    Args a = argumentos("FC");
    // ELDELGRID is a marker, not a code: it tells the update to take the value from the cell of
    // each line. The account marker further down works likewise and sends the update to the
    // article's own account.
    a.IdMotivoStock = QStringLiteral("ELDELGRID");
    a.TcOrigen = QStringLiteral("ELDELGRID");
    a.ComprobanteOrigen = QStringLiteral("ELDELGRID");
    a.Cuenta = QStringLiteral("pordefault");
    ASSERT_TRUE(grabar(a));
    // A column without a value is left out of the insert altogether, here the account and the
    // technician, instead of being written as an empty text.
    EXPECT_FALSE(prueba::textoDe(a).contains(QStringLiteral("CuentaProveedor"))); // the article has none
    EXPECT_FALSE(prueba::textoDe(a).contains(QStringLiteral("IdTecnico")));
    auto r = movimientos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("IDMOTIVOSTOCK")].texto(), QStringLiteral("   5"));
    EXPECT_EQ(r[0][QStringLiteral("TC_ORIGEN")].texto(), QStringLiteral("RM"));
    EXPECT_EQ(r[0][QStringLiteral("IDCOMPROBANTE_ORIGEN")].texto(), QStringLiteral("000300000451B"));
    // The marker is still there after the update, because the value is settled line by line;
    // replacing it with the first line's origin would give that origin to the following lines.
    EXPECT_EQ(a.TcOrigen, QStringLiteral("ELDELGRID"));

    // A technician is written in its code form; a purchase type has no complement column.
    ejecutar(*db, QStringLiteral("DELETE FROM V_MV_STOCK"));
    // The grid still holds the line of B1. Fresh arguments are needed because the old ones carry
    // the statements and settings of the first run.
    a = argumentos("RMC");
    a.IdTecnico = QStringLiteral("7");
    ASSERT_TRUE(grabar(a));
    EXPECT_FALSE(prueba::textoDe(a).contains(QStringLiteral("IdComplemento")));
    r = movimientos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("IDTECNICO")].texto(), QStringLiteral("   7"));
    EXPECT_EQ(r[0][QStringLiteral("CANTIDAD")].CDbl(), 1);
}

// The numbers of a line's cells as the rows store them: the regional comma and the point, an empty
// cell, a negative quantity, more decimals than an amount keeps (the lot expansion counts with all of
// them, the rows store four), an empty or typed coefficient, packages rounded half to even and the
// VAT rate of an exempt line.
TEST_F(Stock, CifrasDeLasCeldas)
{
    // A comma makes the points thousands separators, so "1.234,56" is 1234.56, while a point alone
    // is the decimal sign, as in "2.25". An invoice turns the sign round: a quantity of -2 is
    // stored as 2. Packages round half to even before the sign, so 2,5 becomes -2 and 3,5 becomes
    // -4. The exempt line stores rate 0, and a typed rate of 10,5 takes the place of the general
    // 21.
    const struct {
        const char *nombre, *tc;
        std::initializer_list<std::pair<int, QString>> celdas;
        QStringList filas; // CANTIDAD|CANTIDADUD|COSTO|PRECIOVENTA|EQUIV_UDBASE|CANT_BL|IVARI
    } casos[] = {
        {"coma decimal y miles, costo vacío del artículo",
         "FC",
         {{C::Cantidad, QStringLiteral("1,5")}, {C::PrecioUnitario, QStringLiteral("1.234,56")}},
         {QStringLiteral("-1.5|-1.5|70|1234.56|1|0|21")}},
        {"punto decimal, costo y coeficiente escritos",
         "FC",
         {{C::Cantidad, QStringLiteral("2.25")},
          {C::Costo, QStringLiteral("3,125")},
          {C::Coeficiente, QStringLiteral("2,5")},
          {C::PrecioUnitario, QStringLiteral("10.5")}},
         {QStringLiteral("-2.25|-2.25|3.125|10.5|2.5|0|21")}},
        {"cantidad negativa",
         "FC",
         {{C::Cantidad, QStringLiteral("-2")}, {C::PrecioUnitario, QStringLiteral("-7,5")}},
         {QStringLiteral("2|0|70|-7.5|1|0|21")}},
        {"bultos redondeados a par y exento sin tasa",
         "FC",
         {{C::Cantidad, QStringLiteral("1")},
          {C::Bultos, QStringLiteral("2,5")},
          {C::Exento, QStringLiteral("-1")}},
         {QStringLiteral("-1|-1|70|0|1|-2|0")}},
        {"bultos que suben y tasa propia",
         "FC",
         {{C::Cantidad, QStringLiteral("1")},
          {C::Bultos, QStringLiteral("3,5")},
          {C::TasaIVA, QStringLiteral("10,5")}},
         {QStringLiteral("-1|-1|70|0|1|-4|10.5")}},
        {"más decimales que un importe: la expansión cuenta con todos",
         "NC",
         {{C::Cantidad, QStringLiteral("2,00005")},
          {C::PideLote, QStringLiteral("-1")},
          {C::NroLote, QStringLiteral("|L1|L2|L3|")},
          {C::NroSerie, QStringLiteral("|1|2|3|")}},
         {QStringLiteral("2|2|70|0|1|0|21"), QStringLiteral("2|2|70|0|1|0|21"),
          QStringLiteral("3|3|70|0|1|0|21")}},
    };
    for (const auto &caso : casos) {
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_STOCK"));
        g.setRows(1);
        linea("A1", QString(), caso.celdas);
        Args a = argumentos(caso.tc);
        ASSERT_TRUE(grabar(a)) << caso.nombre;
        QStringList r;
        for (const auto &m : movimientos()) {
            QStringList campos;
            for (const char *c :
                 {"CANTIDAD", "CANTIDADUD", "COSTO", "PRECIOVENTA", "EQUIV_UDBASE", "CANT_BL", "IVARI"})
                campos << QString::number(m[QString::fromLatin1(c)].CDbl());
            // QString::number prints six significant digits by default, just enough for 1234.56. A
            // case with a longer figure would need another format, or a difference in its last
            // digits would not show.
            r << campos.join(u'|');
        }
        EXPECT_EQ(r, caso.filas) << caso.nombre << "\n" << r.join(u'\n').toStdString();
    }
}

// A quantity too large for an amount fails where its row is written and where the entry adds it up,
// each in its trap: the lines are built all the same, and Ignore goes on with the next line.
TEST_F(Stock, CantidadQueNoCabeEnUnImporte)
{
    linea("A1", QStringLiteral("99999999999999999"));
    linea("A1", QStringLiteral("2"));
    Args a = argumentos("FC");
    QStringList titulos;
    // The service in force is kept and put back right after the update, because the new one writes
    // into titulos, a local of this test.
    auto anterior =
        Dialogos::instalar(std::make_unique<DialogosQueResponden>([&](const QString &, const QString &t) {
            titulos << t;
            return vbIgnore;
        }));
    ClsCmnCptes c;
    c.ActualizaStock(a);
    Dialogos::instalar(std::move(anterior));
    // Ignoring a row is not an error of the update. Two boxes were answered, one for each trap,
    // and the single insert left is the line of 2 units. The error log gets its entry even though
    // the operator chose to ignore.
    EXPECT_FALSE(a.HayError);
    EXPECT_EQ(titulos.size(), 2);
    EXPECT_EQ(prueba::textoDe(a).count(QStringLiteral("INSERT INTO")), 1);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ActualizaStock")))
        << prueba::ultimaLineaLogErrores().toStdString();
}

TEST_F(Stock, RecepcionDeLaOrdenDeCompra)
{
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('OC', '000100000001A', 'P1')"));
    linea("A1", QStringLiteral("1"));
    // Reads the order again at each call, so the same expression can be compared before and after
    // the statements run. The order must exist, because the first row is taken without a check.
    const auto recepcion = [&] {
        return filas(
            QStringLiteral("SELECT FECHARECEPCION FROM C_MV_CPTE"))[0][QStringLiteral("FECHARECEPCION")];
    };
    Args a = argumentos("FCC");
    a.TcOrigen = QStringLiteral("OC");
    a.ComprobanteOrigen = QStringLiteral("000100000001A");
    ClsCmnCptes c;
    c.ActualizaStock(a);
    ASSERT_FALSE(a.HayError);
    // The update of the order goes ahead of the inserts of the movement, and the helper shows the
    // date with its value filled in.
    EXPECT_TRUE(
        prueba::textoDe(a).startsWith(QStringLiteral("\rUPDATE c_mv_cpte SET FechaRecepcion = '2024-03-05")))
        << prueba::textoDe(a).toStdString();
    {
        // No commit on purpose of the check that follows: leaving the block undoes the statements,
        // and the order is without a reception date again.
        ADODB::Transaccion tx(db->gCnn());
        db->gCnn().Execute(a.Sentencias);
    } // rolled back
    EXPECT_TRUE(recepcion().esNull());
    // grabar takes its arguments by reference, so the new ones are assigned to a, which the
    // assignment then passes on. They are built afresh because a already holds the statements of
    // the run that was undone.
    ASSERT_TRUE(grabar(a = [&] {
        Args b = argumentos("FCC");
        b.TcOrigen = QStringLiteral("OC");
        b.ComprobanteOrigen = QStringLiteral("000100000001A");
        return b;
    }()));
    EXPECT_EQ(recepcion().CDate().date(), QDate(2024, 3, 5));
    Args rmc = argumentos("RMC");
    rmc.TcOrigen = QStringLiteral("OC");
    rmc.ComprobanteOrigen = QStringLiteral("000100000001A");
    // A later date than the one stored. The order keeps its first reception date, 5 March 2024,
    // even though this document also names the order as its origin.
    rmc.fecha = QStringLiteral("09/04/2024");
    ASSERT_TRUE(grabar(rmc));
    EXPECT_EQ(recepcion().CDate().date(), QDate(2024, 3, 5));

    // Reception reports required: the order is left alone.
    ajuste("IR_Oblig", "SI");
    Args otra = argumentos("FCC");
    otra.TcOrigen = QStringLiteral("OC");
    otra.ComprobanteOrigen = QStringLiteral("000100000001A");
    c.ActualizaStock(otra);
    EXPECT_FALSE(prueba::textoDe(otra).contains(QStringLiteral("c_mv_cpte")));
}

// A lot with its customs dispatch: who controls it and its origin come from the dispatch unless the
// line or the arguments give them; without a description the origin is not taken.
TEST_F(Stock, DespachoDelLote)
{
    // The lot is stored with blanks around it and still has to be found from the plain D-1 of the
    // grid line.
    ejecutar(*db, QStringLiteral("INSERT INTO STK_DESPACHOS (NROLOTE, CONTROLADOPOR, DESCRIPCION, IDORIGEN) "
                                 "VALUES (' D-1 ', 'ANMAT', 'China', 'CN')"));
    // The doubled quote is SQL for the lot D'2. Its NULL description is the point of this row:
    // INAL is taken as the controller, while the origin BR is left out and the stored origin is
    // NULL.
    ejecutar(*db, QStringLiteral("INSERT INTO STK_DESPACHOS (NROLOTE, CONTROLADOPOR, DESCRIPCION, IDORIGEN) "
                                 "VALUES ('D''2', 'INAL', NULL, 'BR')"));
    linea("A1", QStringLiteral("1"),
          {{C::NroLote, QStringLiteral("|D-1|")}, {C::NroSerie, QStringLiteral("|1|")}});
    linea("A1", QStringLiteral("1"),
          {{C::NroLote, QStringLiteral("|D'2|")}, {C::NroSerie, QStringLiteral("|1|")}});
    // Same lot as the first line, but both cells are filled in, so SENASA and UY win over ANMAT
    // and CN. The origin is stored in its four-character form, "  UY".
    linea("A1", QStringLiteral("1"),
          {{C::NroLote, QStringLiteral("|D-1|")},
           {C::NroSerie, QStringLiteral("|1|")},
           {C::ControladoPor, QStringLiteral("SENASA")},
           {C::LoteOrigen, QStringLiteral("UY")}});
    Args a = argumentos("NC");
    ASSERT_TRUE(grabar(a));
    const auto r = movimientos();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0][QStringLiteral("CONTROLADOPOR")].texto(), QStringLiteral("ANMAT"));
    EXPECT_EQ(r[0][QStringLiteral("IDORIGEN")].texto(), QStringLiteral("  CN"));
    EXPECT_EQ(r[1][QStringLiteral("CONTROLADOPOR")].texto(), QStringLiteral("INAL"));
    EXPECT_TRUE(r[1][QStringLiteral("IDORIGEN")].esNull());
    EXPECT_EQ(r[2][QStringLiteral("CONTROLADOPOR")].texto(), QStringLiteral("SENASA"));
    EXPECT_EQ(r[2][QStringLiteral("IDORIGEN")].texto(), QStringLiteral("  UY"));
}

// The progress notice: opened with its title, one line per row with the grid line and the count of
// lines, closed at the end.
class AvisoAnotado : public AvisoProgreso {
public:
    // Only a reference is held: the list belongs to the test and must outlive the notice. That is
    // also why the entries can still be read after the notice has been replaced.
    explicit AvisoAnotado(QStringList &anotado) : m_anotado(anotado) {}
    void CartelInicio(const QString &Titulo, bool PermiteCancelar) override
    {
        m_anotado << QStringLiteral("inicio ") + Titulo +
                         (PermiteCancelar ? QStringLiteral(" cancelable") : QString());
    }
    void CartelMostrar(bool &, const std::optional<Valor> &l1, const std::optional<Valor> &l2,
                       const std::optional<Valor> &l3) override
    {
        // The cancel flag is left untouched, so this notice does not ask the update to stop. A
        // line that was not given is noted as an empty text, which keeps the three fields in their
        // places.
        m_anotado << l1.value_or(Valor()).texto() + u'|' + l2.value_or(Valor()).texto() + u'|' +
                         l3.value_or(Valor()).texto();
    }
    void CartelCerrar() override { m_anotado << QStringLiteral("cierre"); }

private:
    QStringList &m_anotado;
};

TEST_F(Stock, AvisoDeProgreso)
{
    for (int i = 0; i < 3; ++i)
        linea("A1", QStringLiteral("1"));
    QStringList anotado;
    auto anterior = AvisosProgreso::instalar(std::make_unique<AvisoAnotado>(anotado));
    Args a = argumentos("FC");
    a.MuestraCartel = true;
    ClsCmnCptes c;
    c.ActualizaStock(a);
    AvisosProgreso::instalar(std::move(anterior));
    EXPECT_FALSE(a.HayError);
    // One entry for the opening, three for the rows and one for the closing. Index 2 is therefore
    // the second row, "2 de 3", and the opening shows no "cancelable" because the update does not
    // offer to cancel.
    ASSERT_EQ(anotado.size(), 5) << anotado.join(u'\n').toStdString();
    EXPECT_EQ(anotado[0], QStringLiteral("inicio Grabando Stock...."));
    EXPECT_EQ(anotado[2], QStringLiteral("Grabando Stock...|A1  Artículo A1|2 de 3"));
    EXPECT_EQ(anotado[4], QStringLiteral("cierre"));
}

TEST_F(Stock, TextoDelOperadorNoCambiaLaSentencia)
{
    const QString raro = QStringLiteral("O'Brien; DROP TABLE X --");
    // The quantity is no number and counts 0, so the one package is what keeps the line: with
    // neither quantity nor packages it would give no row. The other cells carry a quote, and most
    // of them a semicolon and a double dash as well.
    linea("A1", QStringLiteral("abc"),
          {{C::Bultos, QStringLiteral("1")},
           {C::Descripcion, raro},
           {C::Ancho, QStringLiteral("P'1;--")},
           {C::NroLote, QStringLiteral("|L'1;--|")},
           {C::NroSerie, QStringLiteral("|x|")},
           {C::Deposito, QStringLiteral("4'")}});
    Args a = argumentos("NC");
    a.Cuenta = QStringLiteral("C'1;--");
    a.IdMotivoStock = QStringLiteral("M'1");
    ModGlobal::gCaja = QStringLiteral("'1");
    ASSERT_TRUE(grabar(a));
    // The row gets the padded form "  '1", but the global must keep what the operator had: the
    // padding is done on a copy.
    EXPECT_EQ(ModGlobal::gCaja, QStringLiteral("'1"));
    // The operator's texts travel as values bound to the markers, never inside a statement's text.
    ASSERT_FALSE(a.Sentencias.isEmpty());
    // as_const keeps the loop from detaching the shared list. The two checks go together: no quote
    // in the text means no literal was written into it, and as many markers as values means each
    // text has its place.
    for (const ADODB::Sentencia &s : std::as_const(a.Sentencias)) {
        EXPECT_FALSE(s.texto.contains(u'\'')) << s.texto.toStdString();
        EXPECT_EQ(s.texto.count(u'?'), s.valores.size()) << s.texto.toStdString();
    }
    const auto r = movimientos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("DESCRIPCION")].texto(), raro);
    EXPECT_EQ(r[0][QStringLiteral("IDPOSICION")].texto(), QStringLiteral("P'1;--"));
    EXPECT_EQ(r[0][QStringLiteral("NROLOTE")].texto(), QStringLiteral("L'1;--"));
    EXPECT_EQ(r[0][QStringLiteral("CUENTAPROVEEDOR")].texto(), QStringLiteral("C'1;--"));
    EXPECT_EQ(r[0][QStringLiteral("IDMOTIVOSTOCK")].texto(), QStringLiteral(" M'1"));
    EXPECT_EQ(r[0][QStringLiteral("IDCAJA")].texto(), QStringLiteral("  '1"));
    EXPECT_EQ(r[0][QStringLiteral("IDDEPOSITO")].texto(), QStringLiteral("  4'")); // quoted like any value
    EXPECT_EQ(r[0][QStringLiteral("CANTIDAD")].CDbl(), 0); // a quantity that is no number counts 0
    // Still the two articles of SetUp, so no part of the operator's text ran as a statement.
    EXPECT_EQ(
        filas(QStringLiteral("SELECT COUNT(*) AS N FROM V_MA_ARTICULOS"))[0][QStringLiteral("N")].CLng(), 2);
}

TEST_F(Stock, FechaQueNoEsFechaTerminaAntesDeEscribir)
{
    linea("A1", QStringLiteral("1"));
    Args a = argumentos("FC");
    a.fecha = QStringLiteral("31/02/x");
    // The answer is set before the call because the box opens inside it. Abort ends the update
    // with its error flag set and no statement built.
    dialogosInesperados->responder(vbAbort);
    ClsCmnCptes c;
    c.ActualizaStock(a);
    EXPECT_TRUE(a.HayError);
    EXPECT_TRUE(prueba::textoDe(a).isEmpty());
    EXPECT_TRUE(dialogosInesperados->ultimo().texto.contains(QStringLiteral("31/02/x")));

    // A blank business unit: told through the hook, nothing built.
    ModGlobal::gUnidadNegocio = QStringLiteral("  ");
    Args b = argumentos("FC");
    QStringList avisos;
    // The notice is kept as title, first line and icon. The text is cut at the first carriage
    // return, so the later lines of the message can change without touching this test.
    b.Aviso = [&](const QString &texto, const QString &titulo, int icono) {
        avisos << titulo + u'|' + texto.section(u'\r', 0, 0) + u'|' + QString::number(icono);
    };
    c.ActualizaStock(b);
    EXPECT_TRUE(b.HayError);
    EXPECT_TRUE(prueba::textoDe(b).isEmpty());
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atencion!|ERROR EN ASIGNACION DE UNIDAD DE NEGOCIO|16")});

    // A type without a sign: its lookup says so, and the update ends.
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    Args d = argumentos("XX");
    dialogosInesperados->responder(vbOK);
    c.ActualizaStock(d);
    EXPECT_TRUE(d.HayError);
    EXPECT_TRUE(prueba::textoDe(d).isEmpty());
    EXPECT_TRUE(dialogosInesperados->ultimo().texto.contains(QStringLiteral("no existe")));
}

// The trap of the update: a row that cannot be built (kilograms beyond the integer range).
TEST_F(Stock, ReintentarIgnorarAbandonar)
{
    // Two lines, the first of which fails. Retry writes it after the correction and gives 2 rows,
    // Ignore drops it and gives 1, and Abort leaves none and sets the error flag.
    const struct {
        int boton;
        int filas;
        bool error;
    } casos[] = {{vbRetry, 2, false}, {vbIgnore, 1, false}, {vbAbort, 0, true}};
    for (const auto &caso : casos) {
        g.setRows(1);
        const int f = linea("A1", QStringLiteral("1"), {{C::CantidadKg, QStringLiteral("99999999999")}});
        linea("A1", QStringLiteral("2"));
        QStringList titulos;
        Args a = argumentos("FC");
        auto anterior =
            Dialogos::instalar(std::make_unique<DialogosQueResponden>([&](const QString &, const QString &t) {
                // The action corrects the line while the update is stopped in its trap. It changes
                // the line inside the arguments, not the grid, because that is the one read again
                // on Retry. With Ignore the correction comes too late and the row is still
                // dropped.
                titulos << t;
                a.lineas[f - 1].cantidadKg =
                    NumeroStock::deTexto(QStringLiteral("2.5")); // the line the update is writing
                return caso.boton;
            }));
        ClsCmnCptes c;
        c.ActualizaStock(a);
        Dialogos::instalar(std::move(anterior));
        EXPECT_EQ(a.HayError, caso.error) << caso.boton;
        EXPECT_EQ(prueba::textoDe(a).count(QStringLiteral("INSERT INTO")), caso.filas) << caso.boton;
        // One box per run: after Retry the corrected line passes, and the second line has nothing
        // to ask. ASSERT is used because a different count would make the checks below
        // meaningless.
        ASSERT_EQ(titulos.size(), 1) << caso.boton;
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ActualizaStock")))
            << prueba::ultimaLineaLogErrores().toStdString();
        if (caso.boton == vbRetry) {
            // The corrected 2.5 kilograms are rounded half to even to 2 and take the sign of the
            // invoice, hence -2.
            EXPECT_TRUE(prueba::textoDe(a).contains(QStringLiteral(",0,-2,0)")))
                << prueba::textoDe(a).toStdString();
        }
    }
}

// Execute mode: every row in one transaction; the first refused statement undoes them all.
TEST_F(Stock, ModoEjecucionTodoONada)
{
    linea("A1", QStringLiteral("1"));
    linea("A1", QStringLiteral("2"));
    Args a = argumentos("FC");
    // The update now runs its statements itself instead of handing them back, so grabar is not
    // used here: the rows must be in the table as soon as the call returns.
    a.GeneraSentenciaSQL = false;
    QStringList avisos;
    a.Aviso = [&](const QString &, const QString &titulo, int) { avisos << titulo; };
    ClsCmnCptes c;
    c.ActualizaStock(a);
    EXPECT_FALSE(a.HayError);
    EXPECT_EQ(movimientos().size(), 2);
    EXPECT_TRUE(avisos.isEmpty());

    // The second row meets a key already taken: the first one goes too.
    ejecutar(*db, QStringLiteral("DELETE FROM V_MV_STOCK"));
    ejecutar(*db,
             QStringLiteral("CREATE UNIQUE INDEX UX_PRUEBA ON V_MV_STOCK (TC, IDCOMPROBANTE, SECUENCIA)"));
    // An invoice numbers its rows from 1 whatever is stored, so its first row goes in at sequence
    // 1 and the second runs into this planted 2.
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, SECUENCIA) VALUES ('FC', '000100000012A', 2)"));
    Args b = argumentos("FC");
    b.GeneraSentenciaSQL = false;
    b.Aviso = a.Aviso;
    c.ActualizaStock(b);
    EXPECT_TRUE(b.HayError);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Aviso al operador")});
    // The row left is the planted one. The level 0 checked next shows that the failed update
    // closed its transaction, which would otherwise take in the statements that follow.
    EXPECT_EQ(movimientos().size(), 1);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

TEST_F(Stock, LoteAutomatico)
{
    ClsCmnCptes c;
    EXPECT_EQ(c.ObtieneLoteAutomatico(), QStringLiteral("1"));
    // The next lot is one more than the highest numeric lot: 9, 41 and 100 give 101, and A-17 does
    // not take part. The lots are stored in their aligned form, in which text order and numeric
    // order agree; without it "9" would sort after "100".
    for (const char *lote : {"9", "41", "A-17", "100"})
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, NROLOTE) VALUES ('IR', '1', %1)")
                     .arg(DB_Dll::SQLValue(Valor(ToziJix2::FormaCodigo(QString::fromLatin1(lote), 25)))));
    EXPECT_EQ(c.ObtieneLoteAutomatico(), QStringLiteral("101"));

    // An entry takes it for every line without a lot of its own.
    ajuste("AsignacionAutomaticaDeLoteING", "si");
    linea("A1", QStringLiteral("3"));
    // The arguments are given no fixed lot. The update takes the automatic one and returns it in
    // LoteFijo as plain "101", while the row holds it aligned to 25 places.
    Args a = argumentos("NC");
    ASSERT_TRUE(grabar(a));
    EXPECT_EQ(a.LoteFijo, QStringLiteral("101"));
    EXPECT_EQ(
        filas(QStringLiteral("SELECT NROLOTE FROM V_MV_STOCK WHERE TC = 'NC'"))[0][QStringLiteral("NROLOTE")]
            .texto(),
        ToziJix2::FormaCodigo(QStringLiteral("101"), 25));
}

// Two workstations take an automatic lot inside their transactions: the second waits for the first
// and gets the next lot.
TEST_F(Stock, LoteAutomaticoEntreDosEstaciones)
{
    // The transaction opens before the lot is taken, because what makes the other workstation wait
    // lasts until this one commits.
    ADODB::Transaccion tx(db->gCnn());
    ClsCmnCptes c;
    const QString lote = c.ObtieneLoteAutomatico();
    EXPECT_EQ(lote, QStringLiteral("1"));
    // The lot is stored but not yet committed. Taking the number alone reserves nothing for later:
    // the next workstation counts on from the stored rows.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, NROLOTE) VALUES ('IR', '1', %1)")
                      .arg(DB_Dll::SQLValue(Valor(ToziJix2::FormaCodigo(lote, 25)))));
    prueba::HijoConcurrente b(base->cadena(), {QStringLiteral("lote")}, QStringLiteral("kd_hijo_stock"));
    // Committing before the child is really waiting would let it get lot 2 without any contest,
    // and the test would pass without having tried the wait.
    ASSERT_TRUE(b.esperarBloqueado());
    tx.commit();
    // The child can finish only after the commit above, so its output is collected here; an
    // earlier call would wait for a process that is itself waiting for this transaction.
    const QStringList lineas = b.terminar();
    EXPECT_TRUE(lineas.contains(QStringLiteral("lote 2"))) << lineas.join(u'\n').toStdString();
}

} // namespace
