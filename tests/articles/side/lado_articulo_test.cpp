// The side windows' readers on both engines: the variants of an article with their letter, stock
// and red suspended rows, the variant editor's keys and the accepting rule; the last prices of an
// article for an account and a document type; the articles sold together with an article or its
// variants. Codes and accounts with apostrophes, "%" and "_" are values.
#include "articles/side/relacionados_venta.h"
#include "articles/side/ultimos_precios.h"
#include "articles/side/variantes_articulo.h"

#include "platform/regional.h"
#include "platform/tozijix2.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Articulos::VariantesArticulo;
namespace CV = Articulos::ColVariantes;
namespace CR = Articulos::ColRelacionados;

// Gives the stored form of an article code. stock() and renglon() apply it themselves, so they
// take raw codes; articulo() does not, so its callers do.
QString artLado(const QString &codigo)
{
    return ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo);
}

// Shared by the tests of the three windows. Its inserts write articles, stock by warehouse and
// sales documents with their lines; the tests combine them and then read what each window lists.
class LadoArticulo : public prueba::ConEsquema {
protected:
    // A statement that fails is recorded as a test failure with its text, and the test carries on,
    // so a wrong result further down can be traced to the row that was not stored.
    void sql(const QString &texto, const QList<::Valor> &valores)
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // An article stored with its code as given (the callers pass the stored form).
    void articulo(const QString &guardado, const QString &descripcion, const QString &talle = {},
                  const QString &color = {}, bool suspendido = false)
    {
        // The price is the same for all articles and has four decimals on purpose of the rounding
        // check: the related list must show 12.35 for 12.3456. The short description is the long
        // one after "AB ", so the two columns cannot be mistaken for each other.
        sql(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, TalleDefault, "
                           "ColorDefault, Descripabrev, PRECIO2) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {::Valor(guardado), ::Valor(descripcion), ::Valor(suspendido), ::Valor(talle), ::Valor(color),
             ::Valor(QStringLiteral("AB ") + descripcion), ::Valor(12.3456)});
    }
    void stock(const QString &codigo, const char *deposito, double cantidad)
    {
        sql(QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, STOCK) VALUES (?, ?, ?)"),
            {::Valor(artLado(codigo)), ::Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(deposito), 4)),
             ::Valor(cantidad)});
    }
    // `fecha` must be ISO text such as "2026-03-01T00:00:00"; another form gives an invalid date.
    // The lines are added apart with renglon(), under the same type and number.
    void documento(const QString &tc, const QString &id, const QString &cuenta, const QString &fecha)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, NOMBRE, FECHA) VALUES (?, ?, ?, 'X', ?)"),
            {::Valor(tc), ::Valor(id), ::Valor(cuenta), ::Valor(QDateTime::fromString(fecha, Qt::ISODate))});
    }
    // Several lines may go to one document. The defaults serve the tests that look at which
    // articles appear together, not at quantities or amounts.
    void renglon(const QString &tc, const QString &id, const QString &codigo, double cantidad = 1,
                 double importe = 10)
    {
        sql(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, IDUNIDAD, CANTIDAD, "
                           "IMPORTE_S_IVA, AlicIVA) VALUES (?, ?, ?, 'UN', ?, ?, 21)"),
            {::Valor(tc), ::Valor(id), ::Valor(artLado(codigo)), ::Valor(cantidad), ::Valor(importe)});
    }
};

// ---- Variants ----------------------------------------------------------------------------------

class VariantesLado : public LadoArticulo {
protected:
    // A small catalogue around REM. Its variants are the codes that go on with "|" after it: one
    // active and one suspended. The others are there to be left out or to be asked for by their
    // own odd code.
    void SetUp() override
    {
        LadoArticulo::SetUp();
        articulo(artLado(QStringLiteral("REM")), QStringLiteral("Remera"));
        articulo(artLado(QStringLiteral("REM|D|M|1")), QStringLiteral("Remera dama"), QStringLiteral("M"),
                 QStringLiteral("Rojo"));
        articulo(artLado(QStringLiteral("REM|F|202")), QStringLiteral("Remera F"), QStringLiteral("L"), {},
                 true);
        // The same code once more, in another case and without its blanks: listed once.
        articulo(QStringLiteral("rem|f|202"), QStringLiteral("Otra vez"));
        // Starts with REM but has no "|" right after it, so it must not count as a variant of REM.
        articulo(artLado(QStringLiteral("REMERA|1")), QStringLiteral("Otra remera"), QStringLiteral("S"));
        // Used as a pattern, "R%" would take in the REM codes too; as a value it has this one
        // variant.
        articulo(artLado(QStringLiteral("R%|1")), QStringLiteral("Con porcentaje"), QStringLiteral("S"));
        articulo(artLado(QStringLiteral("O'B|1")), QStringLiteral("Con apostrofo"), QStringLiteral("S"));
        // Warehouse 1 is the one the tests ask for, so the first variant must show 4.5 and not
        // 11.5. The second has stock in warehouse 2 alone and must show 0.
        stock(QStringLiteral("REM|D|M|1"), "1", 4.5);
        stock(QStringLiteral("REM|D|M|1"), "2", 7);
        stock(QStringLiteral("REM|F|202"), "2", 3);
    }
    // Sets the article, the original quantity and the warehouse before generar() fills the grid,
    // and calls Activar() last. The callers work through a reference to the object, so they must
    // keep the returned pointer alive.
    std::unique_ptr<VariantesArticulo> cargado(const char *articulo, double original = 5)
    {
        auto p = std::make_unique<VariantesArticulo>();
        VariantesArticulo &v = *p;
        v.pArticulo = QString::fromUtf8(articulo);
        v.pCantOriginal = original;
        v.DepositoBuscado = QStringLiteral("1");
        v.generar();
        v.Activar();
        return p;
    }
};

// The article is passed with blanks around it and still finds its variants. REM itself is not
// listed, nor is REMERA|1.
TEST_F(VariantesLado, ListaLasVariantesConLetraTalleColorYStock)
{
    auto pv = cargado(" REM ");
    VariantesArticulo &v = *pv;
    const GrillaFlex &g = v.MSFlexGrid1;
    ASSERT_EQ(g.Rows(), 4); // header, two variants, the empty row
    EXPECT_EQ(g.TextMatrix(0, CV::Cantidad), QStringLiteral("Cantidad"));
    // The code column is one unit wide: the text is there to be read, but there is next to nothing
    // to see.
    EXPECT_EQ(g.ColWidth(CV::Codigo), 1);
    EXPECT_EQ(g.TextMatrix(1, CV::Codigo), QStringLiteral("REM|D|M|1"));
    EXPECT_EQ(g.TextMatrix(1, CV::SL), QStringLiteral("M"));
    EXPECT_EQ(g.TextMatrix(1, CV::Talle), QStringLiteral("M"));
    EXPECT_EQ(g.TextMatrix(1, CV::Color), QStringLiteral("Rojo"));
    EXPECT_EQ(g.TextMatrix(1, CV::Stock), QStringLiteral("4,5"));
    // Two stored rows spell this code differently and one is listed. Upper case makes the check
    // hold whichever it is.
    EXPECT_EQ(g.TextMatrix(2, CV::Codigo).toUpper(), QStringLiteral("REM|F|202"));
    EXPECT_EQ(g.TextMatrix(2, CV::SL), QString());
    EXPECT_EQ(g.TextMatrix(2, CV::Stock), QStringLiteral("0")); // no row in warehouse 1
    EXPECT_TRUE(g.TextMatrix(3, CV::Codigo).isEmpty());
    // The suspended variant is red in columns 1 to 7; the other is not.
    GrillaFlex &m = v.MSFlexGrid1;
    // The colour is read from the current cell, so the loop moves the selection. The checks on the
    // starting cell below therefore use a window of their own.
    for (int c = CV::Codigo; c <= CV::Stock; ++c) {
        m.fijarCeldaActual(2, c);
        EXPECT_EQ(m.CellBackColor(), Articulos::RojoSuspendido) << c;
        m.fijarCeldaActual(1, c);
        EXPECT_NE(m.CellBackColor(), Articulos::RojoSuspendido) << c;
    }
    // The first variant's quantity is current and its description shown.
    auto pw = cargado("REM");
    VariantesArticulo &w = *pw;
    EXPECT_EQ(w.MSFlexGrid1.Row(), 1);
    EXPECT_EQ(w.MSFlexGrid1.Col(), CV::Cantidad);
    EXPECT_EQ(w.lbldetalle, QStringLiteral("Articulo: Remera dama"));
}

// "R%" must list one code, and "R_" and "NADA" none. "REM|D" shows that a parent may itself
// contain the separator: the variants are whatever follows "REM|D|".
TEST_F(VariantesLado, LosCodigosSonValoresNoComodines)
{
    struct Caso {
        const char *articulo;
        QStringList codigos;
    } casos[] = {
        {"R%", {QStringLiteral("R%|1")}},         {"R_", {}},   {"O'B", {QStringLiteral("O'B|1")}},
        {"REM|D", {QStringLiteral("REM|D|M|1")}}, {"NADA", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.articulo);
        auto pv = cargado(c.articulo);
        VariantesArticulo &v = *pv;
        QStringList vistos;
        // The last row is the empty one and is left out. With no variants the loop does not run,
        // and the check after it still requires that row.
        for (int f = 1; f < v.MSFlexGrid1.Rows() - 1; ++f)
            vistos << v.MSFlexGrid1.TextMatrix(f, CV::Codigo);
        EXPECT_EQ(vistos, c.codigos);
        EXPECT_TRUE(v.MSFlexGrid1.TextMatrix(v.MSFlexGrid1.Rows() - 1, CV::Codigo).isEmpty());
    }
}

// Needs no database, since the letter comes from the code alone. In "REM|D|M|1" both D and M stand
// between separators and M is given. "x|u|" gives "U", so case does not matter; "REMD" gives
// nothing, because its D is not set apart.
TEST(VariantesLetra, LaUltimaPiezaReconocidaGana)
{
    struct Caso {
        const char *codigo, *letra;
    } casos[] = {{"REM|D|M|1", "M"}, {"REM|F|202", ""}, {"x|u|", "U"},
                 {"REM|D|", "D"},    {"REMD", ""},      {"A|H|I|", "H"}};
    for (const Caso &c : casos)
        EXPECT_EQ(VariantesArticulo::LetraSL(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.letra))
            << c.codigo;
}

// One long walk through the keys in which each step starts from the cell and texts left by the one
// before, so the order of the blocks matters. Cells are placed by hand where a step needs another
// start.
TEST_F(VariantesLado, ElEditorDeCantidades)
{
    auto pv = cargado("REM");
    VariantesArticulo &v = *pv;
    GrillaFlex &g = v.MSFlexGrid1;
    // A digit opens the editor alone; a comma or a point is the decimal separator, once.
    ASSERT_TRUE(v.MsflexGridEdt(u'2'));
    EXPECT_TRUE(v.txtEdit.isVisible());
    EXPECT_EQ(v.txtEdit.text(), QStringLiteral("2"));
    // Point and comma both become the separator of the regional settings, whichever of them that
    // is.
    EXPECT_EQ(v.CaracterEditor(u'.'), Regional::SeparadorDecimal);
    EXPECT_EQ(v.CaracterEditor(u','), Regional::SeparadorDecimal);
    v.txtEdit.setText(QStringLiteral("2,5"));
    // The text already holds a separator, so a second one is answered with a null character and
    // dropped, while the digit after it still passes.
    EXPECT_TRUE(v.CaracterEditor(u'.').isNull());
    EXPECT_EQ(v.CaracterEditor(u'7'), u'7');
    // Enter keeps it and moves to the next row's quantity.
    v.EditKeyCode(VariantesArticulo::TeclaEnter);
    EXPECT_FALSE(v.txtEdit.isVisible());
    // Enter writes the editor's text to the cell before the row changes. The description label
    // follows the new row.
    EXPECT_EQ(g.TextMatrix(1, CV::Cantidad), QStringLiteral("2,5"));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), CV::Cantidad);
    EXPECT_EQ(v.lbldetalle, QStringLiteral("Articulo: Remera F"));
    // Escape leaves the cell as it was.
    g.setTextMatrix(2, CV::Cantidad, QStringLiteral("1"));
    ASSERT_TRUE(v.MsflexGridEdt(u'9'));
    v.EditKeyCode(VariantesArticulo::TeclaEscape);
    EXPECT_FALSE(v.txtEdit.isVisible());
    // The "9" typed is lost and the "1" stays, as Escape closes the editor without writing.
    EXPECT_EQ(g.TextMatrix(2, CV::Cantidad), QStringLiteral("1"));
    // Space keeps the cell's text; Up keeps the text typed and goes one row up, not above row 1.
    ASSERT_TRUE(v.MsflexGridEdt(u' '));
    // A digit starts a new text, but space brings in the one already there. The caret is at 1,
    // behind the "1", so further typing adds to it.
    EXPECT_EQ(v.txtEdit.text(), QStringLiteral("1"));
    EXPECT_EQ(v.txtEdit.SelStart(), 1);
    v.txtEdit.setText(QStringLiteral("3"));
    v.EditKeyCode(VariantesArticulo::TeclaArriba);
    // Up stores the text just as Enter does: the "3" belongs to row 2, where it was typed, not to
    // row 1, where the selection ends.
    EXPECT_EQ(g.TextMatrix(2, CV::Cantidad), QStringLiteral("3"));
    EXPECT_EQ(g.Row(), 1);
    ASSERT_TRUE(v.MsflexGridEdt(u' '));
    // From row 1 the selection has nowhere to go, since row 0 is the header.
    v.EditKeyCode(VariantesArticulo::TeclaArriba);
    EXPECT_EQ(g.Row(), 1);
    // Down on the last variant goes to the trailing empty row, column 0; there it stays.
    g.fijarCeldaActual(2, CV::Cantidad);
    ASSERT_TRUE(v.MsflexGridEdt(u'4'));
    v.EditKeyCode(VariantesArticulo::TeclaAbajo);
    EXPECT_EQ(g.TextMatrix(2, CV::Cantidad), QStringLiteral("4"));
    EXPECT_EQ(g.Row(), 3);
    // The column changes here, unlike in the moves between variants, because row 3 is the empty
    // row. That is why the next digit opens nothing.
    EXPECT_EQ(g.Col(), 0);
    // Only the quantity column edits.
    EXPECT_FALSE(v.MsflexGridEdt(u'1'));
    // Puts the selection back on a quantity. The empty row can be typed in, and
    // AceptarCompruebaElTotal relies on such a quantity being counted.
    g.fijarCeldaActual(3, CV::Cantidad);
    ASSERT_TRUE(v.MsflexGridEdt(u'1'));
    v.EditKeyCode(VariantesArticulo::TeclaAbajo);
    EXPECT_EQ(g.Row(), 3);
    // Enter on the grid moves to the next row's quantity and opens the editor with its text.
    g.fijarCeldaActual(1, CV::Cantidad);
    // The same Enter means something else when the editor is closed: it moves first and then opens
    // on the new cell. The "4" is the one stored by Down above.
    ASSERT_TRUE(v.MsflexGridEdt(VariantesArticulo::TeclaEnter));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(v.txtEdit.text(), QStringLiteral("4"));
}

// The double click is stricter than the keyboard: it refuses the suspended variant in row 2 and
// the empty row 3, and opens row 1.
TEST_F(VariantesLado, DobleClicNoEditaUnaVarianteSuspendidaNiLaFilaVacia)
{
    auto pv = cargado("REM");
    VariantesArticulo &v = *pv;
    GrillaFlex &g = v.MSFlexGrid1;
    g.fijarCeldaActual(2, CV::Cantidad);
    EXPECT_FALSE(v.DblClick());
    EXPECT_FALSE(v.txtEdit.isVisible());
    g.fijarCeldaActual(3, CV::Cantidad);
    EXPECT_FALSE(v.DblClick());
    g.fijarCeldaActual(1, CV::Cantidad);
    EXPECT_TRUE(v.DblClick());
    // Closes the editor opened by the double click, so the last check starts from a closed one.
    v.EditKeyCode(VariantesArticulo::TeclaEscape);
    // A digit typed on the suspended variant's quantity does open it.
    g.fijarCeldaActual(2, CV::Cantidad);
    EXPECT_TRUE(v.MsflexGridEdt(u'1'));
}

// Accepting adds up the quantities and compares them with the original. Equal closes at once, even
// 0 with 0. A total of 0 against another original gives a notice, closes and sets pCantCero. A
// different total asks, and No keeps the window open.
TEST_F(VariantesLado, AceptarCompruebaElTotal)
{
    // How the less obvious totals come about: "abc" counts as 0, so 0 + 5 = 5. "1,25" and "1.25"
    // are both read as 1.25 and make 2.5. A quantity in the empty row counts, 2 + 3 = 5. The open
    // editor's 3 replaces the 9 in its cell, so 3 + 2 = 5 and not 11.
    struct Caso {
        const char *nombre;
        double original;
        const char *cantidades[3]; // rows 1, 2 and the empty row 3
        const char *abierto;       // still in the open editor on row 1 ("" none)
        int respuesta;             // the question's answer (0: no box expected)
        bool aviso;                // the notice of a total 0
        bool cierra, aceptar, cero;
    } casos[] = {
        {"igual", 5, {"2", "3", ""}, "", 0, false, true, true, false},
        {"cero y cero", 0, {"", "", ""}, "", 0, false, true, true, false},
        {"distinto, no", 5, {"2", "", ""}, "", vbNo, false, false, false, false},
        {"distinto, si", 5, {"2", "", ""}, "", vbYes, false, true, true, false},
        {"total cero", 5, {"", "", ""}, "", 0, true, true, true, true},
        {"no es numero", 5, {"abc", "5", ""}, "", 0, false, true, true, false},
        {"fila vacia cuenta", 5, {"2", "", "3"}, "", 0, false, true, true, false},
        {"decimales", 2.5, {"1,25", "1.25", ""}, "", 0, false, true, true, false},
        {"editor abierto cuenta", 5, {"9", "2", ""}, "3", 0, false, true, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        auto pv = cargado("REM", c.original);
        VariantesArticulo &v = *pv;
        // Writes the texts straight to the grid, past the editor's filter; that is how "abc" can
        // get there.
        for (int f = 1; f <= 3; ++f)
            v.MSFlexGrid1.setTextMatrix(f, CV::Cantidad, QString::fromLatin1(c.cantidades[f - 1]));
        if (*c.abierto) {
            // Done after the texts are in place: the digit opens the editor over the "9" and is
            // left there, not confirmed, for the accept to pick up.
            v.MSFlexGrid1.fijarCeldaActual(1, CV::Cantidad);
            ASSERT_TRUE(v.MsflexGridEdt(c.abierto[0]));
        }
        DialogosDePrueba dialogos;
        // The answers are prepared before the click, because the box is shown during it.
        if (c.respuesta)
            dialogos->responder(c.respuesta);
        if (c.aviso)
            dialogos->responder(vbOK);
        EXPECT_EQ(v.cmdAceptar_Click(), c.cierra);
        EXPECT_EQ(v.pAceptar, c.aceptar);
        EXPECT_EQ(v.pCantCero, c.cero);
        // Also checks that the cases without an answer showed no box.
        EXPECT_EQ(dialogos->vistos().size(), (c.respuesta || c.aviso) ? 1 : 0);
        if (c.respuesta) {
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
            // The literal 5 and 2 fit both cases that ask: each has an original of 5 and a single
            // quantity of 2.
            EXPECT_EQ(
                dialogos->ultimo().texto,
                QStringLiteral("La cantidad informada es distinta a la cantidad original. ¿Continuar?\r\n"
                               "Cantidad Original : 5 | Cantidad Ingresada : 2"));
        }
        if (c.aviso) {
            EXPECT_EQ(dialogos->ultimo().texto,
                      QStringLiteral("La cantidad informada es 0. Se ajustaran las cantidades"));
        }
        // Refused, the quantities stay as typed.
        if (!c.cierra) {
            EXPECT_EQ(v.MSFlexGrid1.TextMatrix(1, CV::Cantidad), QString::fromLatin1(c.cantidades[0]));
        }
    }
    // Both flags are set by hand first, so the test shows that cancelling clears them and does not
    // merely leave them false.
    auto pv = cargado("REM");
    VariantesArticulo &v = *pv;
    v.pAceptar = true;
    v.pCantCero = true;
    v.cmdCancelar_Click();
    EXPECT_FALSE(v.pAceptar);
    EXPECT_FALSE(v.pCantCero);
}

// ---- Last prices ------------------------------------------------------------------------------

TEST_F(LadoArticulo, UltimosPreciosDeLaCuenta)
{
    // An apostrophe and both wildcards in one account, to be compared as plain text.
    const QString cuenta = QStringLiteral("C'1%_");
    articulo(artLado(QStringLiteral("A'1")), QStringLiteral("Articulo uno"));
    // Twelve lines of the article to the account, one a day; the newest two in one document.
    for (int d = 1; d <= 11; ++d) {
        // Zero-padded to eight digits: day 3 gives "0001-00000003".
        const QString id = QStringLiteral("0001-%1").arg(d, 8, 10, QLatin1Char('0'));
        documento(QStringLiteral("FC"), id, cuenta,
                  QStringLiteral("2026-03-%1T10:00:00").arg(d, 2, 10, QLatin1Char('0')));
        // The amount is 100 plus the day, so it tells which document a listed line came from: 103
        // is day 3.
        renglon(QStringLiteral("FC"), id, QStringLiteral("A'1"), d, 100 + d);
    }
    // The twelfth line, in the document of day 11. Its amount fits no day, so it can be told from
    // the 111 beside it.
    renglon(QStringLiteral("FC"), QStringLiteral("0001-00000011"), QStringLiteral("A'1"), 1, 123.45);
    // Another type, another account, another article: absent.
    documento(QStringLiteral("NC"), QStringLiteral("0001-00000099"), cuenta,
              QStringLiteral("2026-04-01T00:00:00"));
    renglon(QStringLiteral("NC"), QStringLiteral("0001-00000099"), QStringLiteral("A'1"));
    // This account is the beginning of the one asked for, and its document is newer than all of
    // those, so a loose comparison would put it at the top.
    documento(QStringLiteral("FC"), QStringLiteral("0001-00000098"), QStringLiteral("C'1"),
              QStringLiteral("2026-04-01T00:00:00"));
    renglon(QStringLiteral("FC"), QStringLiteral("0001-00000098"), QStringLiteral("A'1"));
    // Another article in a document that is listed: the filter has to work on the line, not only
    // on the document.
    renglon(QStringLiteral("FC"), QStringLiteral("0001-00000011"), QStringLiteral("B"));

    Articulos::UltimosPrecios u;
    u.CargarDatos(QStringLiteral("A'1"), cuenta, QStringLiteral("FC"));
    EXPECT_EQ(u.lblDescArticulo, QStringLiteral("Articulo uno"));
    // Twelve lines qualify and ten are kept, the newest; the 101 and 102 of days 1 and 2 drop out.
    ASSERT_EQ(u.filas.size(), 10u);
    QStringList importes;
    // An amount that cannot be read turns into "-1" and so fails the comparison instead of being
    // passed over.
    for (const auto &f : u.filas)
        importes << QString::number(Regional::leerNumero(f.Importe).value_or(-1));
    // The document of day 11 holds two lines; days 11 down to 3 follow.
    EXPECT_EQ(u.filas[0].Comprobante, QStringLiteral("FC - 0001-00000011"));
    EXPECT_EQ(u.filas[1].Comprobante, QStringLiteral("FC - 0001-00000011"));
    // The two lines of day 11 may come in either order, so the amounts are compared sorted. The
    // sort is by text, which puts "123.45" after "111".
    importes.sort();
    EXPECT_EQ(importes, (QStringList{QStringLiteral("103"), QStringLiteral("104"), QStringLiteral("105"),
                                     QStringLiteral("106"), QStringLiteral("107"), QStringLiteral("108"),
                                     QStringLiteral("109"), QStringLiteral("110"), QStringLiteral("111"),
                                     QStringLiteral("123.45")}));
    EXPECT_FALSE(u.filas[9].Fecha.isEmpty());

    // An account that never received it: an empty list under the description.
    Articulos::UltimosPrecios vacio;
    // As a wildcard, "%" would match any account and list the sales above.
    vacio.CargarDatos(QStringLiteral("A'1"), QStringLiteral("%"), QStringLiteral("FC"));
    EXPECT_EQ(vacio.lblDescArticulo, QStringLiteral("Articulo uno"));
    EXPECT_TRUE(vacio.filas.empty());
    // Runs on the object that has just shown "Articulo uno", so it also checks that a description
    // is cleared when the article is not found. As a pattern, "A_1" would match "A'1".
    vacio.CargarDatos(QStringLiteral("A_1"), cuenta, QStringLiteral("F%"));
    EXPECT_TRUE(vacio.lblDescArticulo.isEmpty());
    EXPECT_TRUE(vacio.filas.empty());
}

// ---- Related articles -------------------------------------------------------------------------

class RelacionadosLado : public LadoArticulo {
protected:
    // Last document number used. It grows with each sale, so the documents of a test do not mix.
    int numero = 0;
    // A document of type tc to the account holding the articles given.
    void venta(const char *tc, const QStringList &codigos, const QString &cuenta = QStringLiteral("CLI"))
    {
        const QString id = QStringLiteral("0001-%1").arg(++numero, 8, 10, QLatin1Char('0'));
        documento(QString::fromLatin1(tc), id, cuenta, QStringLiteral("2026-03-01T00:00:00"));
        for (const QString &c : codigos)
            renglon(QString::fromLatin1(tc), id, c);
    }
    // One column from row 1 down, without the padding of the stored codes. The closing empty row
    // is included, which is why the expected lists end with an empty string.
    QStringList lista(const Articulos::RelacionadosVenta &r, int columna)
    {
        QStringList l;
        for (int f = 1; f < r.MSFlexGrid1.Rows(); ++f)
            l << r.MSFlexGrid1.TextMatrix(f, columna).trimmed();
        return l;
    }
};

// Sales of 12 and of its variant 12|R count together. A is with them in three documents and is
// listed with 3. B is with them once in a counted document, which is not enough. Neither 12 nor
// 12|R is listed as related to itself.
TEST_F(RelacionadosLado, LosArticulosVendidosJuntos)
{
    for (const char *c : {"12", "12|R", "512", "A", "B", "C", "D"})
        articulo(artLado(QString::fromLatin1(c)), QStringLiteral("Desc ") + QString::fromLatin1(c));
    // 2 and 3 in two warehouses: the list shows their sum, 5.
    stock(QStringLiteral("A"), "1", 2);
    stock(QStringLiteral("A"), "2", 3);
    sql(QStringLiteral(
            "INSERT INTO V_TA_Categoria (IdCategoria, DESCRIPCION) VALUES ('S', 'Nuestra SUCURSAL norte')"),
        {});
    // Ties the account SUC1 to the category whose description has SUCURSAL in the middle, which
    // marks its documents as those of a branch.
    sql(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, IdCategoria) VALUES ('SUC1', 'S')"), {});
    venta("TK", {QStringLiteral("12"), QStringLiteral("A")});
    venta("FC", {QStringLiteral("12|R"), QStringLiteral("A"), QStringLiteral("B")});
    venta("TKFC", {QStringLiteral("12"), QStringLiteral("A")});
    // Not counted: a credit note, a branch's document, and the sales of 512.
    venta("NC", {QStringLiteral("12"), QStringLiteral("B"), QStringLiteral("C")});
    venta("NC", {QStringLiteral("12"), QStringLiteral("C")});
    // Sold twice, so D would be listed if the branch's documents counted.
    venta("FC", {QStringLiteral("12"), QStringLiteral("D")}, QStringLiteral("SUC1"));
    venta("FC", {QStringLiteral("12"), QStringLiteral("D")}, QStringLiteral("SUC1"));
    // 512 ends in 12 but is another article. Counting these two sales would bring B up to three
    // and into the list.
    venta("FC", {QStringLiteral("512"), QStringLiteral("B")});
    venta("FC", {QStringLiteral("512"), QStringLiteral("B")});

    Articulos::RelacionadosVenta r;
    r.MostrarRelacionadosArt(QStringLiteral("12"));
    EXPECT_EQ(r.LblArt, QStringLiteral("Vadoza Relacionados al Articulo 12\r\nDesc 12\r\n El stock informado "
                                       "corresponde a la suma de todos los depositos"));
    ASSERT_EQ(r.MSFlexGrid1.Rows(), 3); // header, A, the empty row
    EXPECT_EQ(lista(r, CR::Numero), (QStringList{QStringLiteral("1"), QString()}));
    EXPECT_EQ(lista(r, CR::IdArticulo), (QStringList{QStringLiteral("A"), QString()}));
    EXPECT_EQ(r.MSFlexGrid1.TextMatrix(1, CR::Descripcion), QStringLiteral("Desc A"));
    EXPECT_EQ(r.MSFlexGrid1.TextMatrix(1, CR::DescripAbrev), QStringLiteral("AB Desc A"));
    // 12.3456 rounded to two decimals.
    EXPECT_EQ(Regional::leerNumero(r.MSFlexGrid1.TextMatrix(1, CR::Precio2)), 12.35);
    EXPECT_EQ(Regional::leerNumero(r.MSFlexGrid1.TextMatrix(1, CR::Stock)), 5);
    EXPECT_EQ(r.MSFlexGrid1.TextMatrix(1, CR::Referencias), QStringLiteral("3"));
    EXPECT_EQ(r.MSFlexGrid1.TextMatrix(0, CR::Referencias), QStringLiteral("Referencias"));
}

// "1%" finds Y through its variant "1%|2". "1" finds nothing, although two sold codes begin with
// it, because neither goes on with "|". "%" finds nothing either, so it is not taken as a
// wildcard.
TEST_F(RelacionadosLado, CodigosRarosYNingunaVenta)
{
    articulo(artLado(QStringLiteral("O'B")), QStringLiteral("Con apostrofo"));
    // Two rounds, because a single sale together is not enough to be listed. X, Y and Z have no
    // article row and are listed all the same.
    for (int k = 0; k < 2; ++k) {
        venta("TK", {QStringLiteral("O'B"), QStringLiteral("X")});
        venta("TK", {QStringLiteral("1%|2"), QStringLiteral("Y")});
        venta("TK", {QStringLiteral("1_"), QStringLiteral("Z")});
    }
    struct Caso {
        const char *codigo;
        QStringList relacionados;
        const char *descripcion;
    } casos[] = {
        {"O'B", {QStringLiteral("X"), QString()}, "Con apostrofo"},
        {"1%", {QStringLiteral("Y"), QString()}, ""},
        {"1", {QString()}, ""},
        {"%", {QString()}, ""},
        {"1_", {QStringLiteral("Z"), QString()}, ""},
        {"NADA", {QString()}, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        Articulos::RelacionadosVenta r;
        r.MostrarRelacionadosArt(QString::fromUtf8(c.codigo));
        EXPECT_EQ(lista(r, CR::IdArticulo), c.relacionados);
        // The description is looked for between its line breaks. When the article has no row, this
        // requires an empty line in its place.
        EXPECT_TRUE(r.LblArt.contains(QStringLiteral("\r\n") + QString::fromUtf8(c.descripcion) +
                                      QStringLiteral("\r\n")));
    }
}

// A and B are sold together twice, so B would be listed if the statement ran. The empty grid is
// then due to the failure and not to a lack of sales.
TEST_F(RelacionadosLado, UnaSentenciaQueFallaLaDiceLaCapaDeDatosYDejaLaListaVacia)
{
    venta("TK", {QStringLiteral("A"), QStringLiteral("B")});
    venta("TK", {QStringLiteral("A"), QStringLiteral("B")});
    // The stock view is part of what the list reads, so removing it makes the load fail. The box
    // is answered with Abort.
    db->gCnn().Execute(QStringLiteral("DROP VIEW view_stock"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    Articulos::RelacionadosVenta r;
    r.MostrarRelacionadosArt(QStringLiteral("A"));
    // A single box: after the answer, the window adds no message of its own.
    EXPECT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(r.MSFlexGrid1.Rows(), 2);
}

} // namespace
