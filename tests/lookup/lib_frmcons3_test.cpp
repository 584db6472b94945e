// The list lookup window: columns and rows from the query, finding as the operator types, the keys
// of the list, OK and Cancel, the layout and saved column widths, and the commands (F5, sorting,
// new search, mark, new record, stock shortage).
#include "db/sentencia_texto.h"
#include "ventanas_prueba.h"

#include "../util/log_prueba.h"
#include "db/modglobal_sesion.h"
#include "lookup/geometria_twips.h"
#include "platform/reloj.h"
#include "platform/sql/sqldialecto.h"
#include "util/archivos.h"
#include "util/controles.h"
#include "util/menuexes.h"

#include "support/log_errores_prueba.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollBar>

using namespace prueba;
namespace G = GeometriaTwips;

namespace {

// Fixture for the tests of the lookup window. It adds two sets of article rows and plain access to
// the width file to what ConVentanas gives (ejecutar, ajustes, dialogos, the programa folder). The
// helpers return nothing to signal failure: an ASSERT inside one ends that helper and marks the
// test failed, but the test body goes on.
class VentanaLista : public ConVentanas {
protected:
    // The rows overlap on purpose. Two begin with TORNILLO and two contain AMARILL, so "tor ama"
    // leaves row 1 and "ama" leaves rows 1 and 3. The doubled quote stores O'HARA, which the F5
    // tests look for as "o'h".
    void articulos()
    {
        for (const char *fila : {"('1', 'TORNILLO AMARILLO', 0)", "('2', 'TORNILLO AZUL', 0)",
                                 "('3', 'TUERCA AMARILLA', 0)", "('4', 'O''HARA', 0)"})
            ejecutar(
                QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ") +
                QLatin1String(fila));
    }
    // The stock view of the articles, with prices, warehouse and stock levels.
    void articulosConStock()
    {
        // The schema's stock table gives way to a view of the shape these tests read.
        ejecutar(QStringLiteral("DROP VIEW STK_MA_PRECIOS_DEPOSITOS_MM"));
        ejecutar(QStringLiteral("DROP VIEW STK_MA_ARTICULOS_DEPOSITOS_MM"));
        ejecutar(QStringLiteral("DROP VIEW view_stock"));
        ejecutar(QStringLiteral("DROP TABLE STK_MA_ARTICULOS"));
        // Here the name stands for a plain table, so the rows below can be inserted directly.
        // Stock and PuntoPedido decide the row colours, and PRECIO3 is the column whose caption
        // comes from a setting.
        ejecutar(QStringLiteral(
            "CREATE TABLE STK_MA_ARTICULOS (IDARTICULO varchar(25) NOT NULL, DESCRIPCION varchar(100) NULL, "
            "PRECIO3 money NULL, Stock decimal(18,4) NULL, PuntoPedido decimal(18,4) NULL)"));
        // The last two values are Stock and PuntoPedido, one pair for each outcome of the colour
        // test: A has 5 and no order point, B has 20 over 10, C has 5 under 10, D has exactly 10
        // of 10, and E has neither stock nor order point.
        for (const char *fila :
             {"('A', 'UNO', 1, 5, 0)", "('B', 'DOS', 1, 20, 10)", "('C', 'TRES', 1, 5, 10)",
              "('D', 'CUATRO', 1, 10, 10)", "('E', 'CINCO', 1, 0, 0)"})
            ejecutar(QStringLiteral("INSERT INTO STK_MA_ARTICULOS VALUES ") + QLatin1String(fila));
    }
    // Replaces the whole width file, as opening it with WriteOnly drops what it held. A line has
    // the form "TABLE","w1|w2|" and ends in CR LF, with one bar after each width. The file closes
    // when the helper returns, so a window loaded afterwards reads the full text.
    void anchosGuardados(const QString &contenido)
    {
        QFile f(programa.filePath(QStringLiteral("CONSULTASLEN.QZV")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido.toLatin1());
    }
    // Returns the raw text, line ends included, so the tests compare the file exactly. A missing
    // file and an empty one both give an empty string.
    QString archivoAnchos()
    {
        QFile f(programa.filePath(QStringLiteral("CONSULTASLEN.QZV")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

// Loads the same kinds of column with and without the "@10" default and compares widths through
// AnchoLetras, the window's own conversion from letters, so the expected values do not depend on
// the font.
TEST_F(VentanaLista, ColumnsTakeTheFieldsSizesCappedAndWidenedAndThePriceCaptions)
{
    ejecutar(QStringLiteral(
        "CREATE TABLE T_ANCHOS (LARGO varchar(80) NULL, CORTO varchar(10) NULL, IMPORTE money NULL, "
        "PRECIO decimal(18,4) NULL, CANT int NULL)"));
    ejecutar(QStringLiteral("INSERT INTO T_ANCHOS VALUES ('a', 'b', 1, 2, 3)"));
    articulosConStock();
    // The caption of PRECIO3 is read from this setting, so it has to be in place before Form_Load
    // builds the columns.
    ajustes[QStringLiteral("NOM_PCLASE3")] = QStringLiteral("Mayorista");
    const QString tabla =
        QStringLiteral("SELECT LARGO, CORTO, IMPORTE, PRECIO, CANT, UPPER(CORTO) AS EXPR FROM T_ANCHOS");
    const QString stock = QStringLiteral("SELECT IDARTICULO, DESCRIPCION, PRECIO3 FROM STK_MA_ARTICULOS");
    // In letras, LARGO is varchar(80) and stops at 60. With "@10" it becomes 70, not 60, because
    // the ten letters are added after the cap; likewise CANT goes from 4 to 14. In the article
    // query IDARTICULO stays at its 25 letters even though "@10" is passed.
    const struct {
        QString sql;
        QString valoresDefault;
        QList<int> letras;
        QStringList captions;
    } casos[] = {
        // At most 60 letters; amounts 12; an expression without a size as wide as the widest.
        {tabla,
         {},
         {60, 10, 12, 12, 4, 60},
         {QStringLiteral("LARGO"), QStringLiteral("CORTO"), QStringLiteral("IMPORTE"),
          QStringLiteral("PRECIO"), QStringLiteral("CANT"), QStringLiteral("EXPR")}},
        {tabla,
         QStringLiteral("@10"),
         {70, 20, 22, 22, 14, 70},
         {QStringLiteral("LARGO"), QStringLiteral("CORTO"), QStringLiteral("IMPORTE"),
          QStringLiteral("PRECIO"), QStringLiteral("CANT"), QStringLiteral("EXPR")}},
        // Article queries: prices captioned by their setting, and "@10" widens nothing.
        {stock,
         QStringLiteral("@10"),
         {25, 60, 12},
         {QStringLiteral("IDARTICULO"), QStringLiteral("DESCRIPCION"), QStringLiteral("Mayorista")}},
    };
    for (const auto &c : casos) {
        Lib_FrmCons3 f;
        f.sql = c.sql;
        f.ValoresDefault = c.valoresDefault;
        f.Form_Load();
        ASSERT_EQ(f.CantidadColumnas(), c.letras.size()) << c.sql.toStdString();
        // Engines may report column names in different case, so the captions are compared in
        // capitals. "Mayorista" is left out of that, as it comes from the setting and must appear
        // exactly as written there.
        QStringList vistos = captions(f.ListView1);
        for (QString &v : vistos)
            v = v == u"Mayorista" ? v : v.toUpper();
        EXPECT_EQ(vistos, c.captions);
        // Columns count from 1 in AnchoColumna and IzquierdaColumna, while letras, CmbSearch and
        // the header items count from 0, hence the i - 1.
        for (int i = 1; i <= f.CantidadColumnas(); ++i) {
            // As wide as its letters; a title wider than them widens its column.
            EXPECT_GE(f.AnchoColumna(i), f.AnchoLetras(c.letras[i - 1]))
                << c.sql.toStdString() << " columna " << i;
            // Below 12 letters the title may be the wider of the two, as with CANT at 4 letters,
            // so there the lower bound above is the whole check. From 12 letters on, the width has
            // to match exactly.
            if (c.letras[i - 1] >= 12) {
                EXPECT_EQ(f.AnchoColumna(i), f.AnchoLetras(c.letras[i - 1]))
                    << c.sql.toStdString() << " columna " << i;
            }
            // Each search field above its column, 50 narrower, searching that column.
            EXPECT_EQ(G::Left(f.CmbSearch[i - 1]), f.IzquierdaColumna(i));
            EXPECT_EQ(G::Width(f.CmbSearch[i - 1]), f.AnchoColumna(i) - 50);
            // DataField keeps the real column name and not the caption. The caption MAYORISTA is
            // therefore turned back into PRECIO3 before comparing; a search on the caption would
            // name a column the table lacks.
            EXPECT_EQ(f.CmbSearch[i - 1]->property("DataField").toString().toUpper(),
                      f.ListView1->headerItem()->text(i - 1).toUpper().replace(QStringLiteral("MAYORISTA"),
                                                                               QStringLiteral("PRECIO3")));
        }
    }
}

TEST_F(VentanaLista, TitlesAsTheQueryWritesThemOnEveryEngine)
{
    // An engine that folds unquoted names gives "largo" for "Largo": the list is titled as the query
    // writes each column (an alias over what it names), the same on every engine.
    ejecutar(QStringLiteral("CREATE TABLE T_TITULOS (LARGO varchar(80) NULL, corto varchar(10) NULL)"));
    ejecutar(QStringLiteral("INSERT INTO T_TITULOS VALUES ('a', 'b')"));
    const struct {
        const char *sql;
        QStringList titulos;
    } casos[] = {
        {"SELECT Largo, corto FROM T_TITULOS", {QStringLiteral("Largo"), QStringLiteral("corto")}},
        {"SELECT LARGO AS Descripcion, UPPER(corto) AS CodigoCorto FROM T_TITULOS",
         {QStringLiteral("Descripcion"), QStringLiteral("CodigoCorto")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        Lib_FrmCons3 f;
        f.sql = QString::fromLatin1(c.sql);
        f.Form_Load();
        // No change of case here, unlike the width test: the exact spelling is the point. An alias
        // replaces the column's name, so LARGO AS Descripcion is titled "Descripcion" and
        // UPPER(corto) takes its alias CodigoCorto.
        EXPECT_EQ(captions(f.ListView1), c.titulos);
    }
}

// Each stock level has its own colour setting, and the same five rows are loaded once with the
// colours on and once with them off.
TEST_F(VentanaLista, ArticleRowsTakeTheColourOfTheirStockLevel)
{
    articulosConStock();
    const QColor rojo(255, 0, 0), verde(0, 255, 0), azul(0, 0, 255), amarillo(255, 255, 0);
    for (const bool muestra : {true, false}) {
        Lib_FrmCons3 f;
        f.sql = QStringLiteral(
            "SELECT IDARTICULO, DESCRIPCION, Stock, PuntoPedido FROM STK_MA_ARTICULOS ORDER BY IDARTICULO");
        // With the list's own sorting off, the rows stay in the order of the ORDER BY, which lets
        // the expected colours be matched by row position.
        f.OrdenarPorLwv = false;
        f.MuestraStock = muestra ? QStringLiteral("si") : QStringLiteral("NO");
        // The levels are numbers with red in the lowest byte, then green, then blue: 65535 is 255
        // + 255 * 256, red and green together, and shows as yellow, while 16711680 is 255 * 65536
        // and shows as blue. Both text and numeric values have to be accepted.
        f.StkNivel1 = QStringLiteral("255");
        f.StkNivel2 = Valor(65280);
        f.StkNivel3 = QStringLiteral("16711680");
        f.StkNivel4 = QStringLiteral("65535");
        f.Form_Load();
        ASSERT_EQ(primeras(f.ListView1),
                  (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D"), QStringLiteral("E")}));
        // No order point with stock; stock over the point; under it; at it, or none at all.
        const QList<QColor> esperados{rojo, verde, azul, amarillo, amarillo};
        for (int i = 0; i < esperados.size(); ++i) {
            // A row that was given no colour returns a brush with the style NoBrush. Comparing its
            // colour instead would not tell "not set" from a row painted black.
            const QBrush pincel = f.ListView1->topLevelItem(i)->foreground(1);
            if (muestra)
                EXPECT_EQ(pincel.color(), esperados[i]) << i;
            else
                EXPECT_EQ(pincel.style(), Qt::NoBrush) << i;
        }
    }
}

// Follows one search text through typing, a miss, moving to the list and keys pressed there. The
// steps build on each other: the text left in field 2 by one step is the starting point of the
// next.
TEST_F(VentanaLista, TypingSelectsTheFirstRowThatBeginsWithTheText)
{
    ejecutar(QStringLiteral(
        "CREATE TABLE T_BUSCA (CODIGO varchar(4) NULL, NOMBRE varchar(20) NULL, RUBRO varchar(20) NULL)"));
    // In RUBRO two rows begin with "ab" when case is ignored: ABcd in row 2 and abzz in row 3. So
    // "ab" must stop at row 2, the first in list order, and a further "z" must move on to row 3.
    ejecutar(QStringLiteral("INSERT INTO T_BUSCA VALUES ('1', 'x', 'Cdef')"));
    ejecutar(QStringLiteral("INSERT INTO T_BUSCA VALUES ('2', 'y', 'ABcd')"));
    ejecutar(QStringLiteral("INSERT INTO T_BUSCA VALUES ('3', 'z', 'abzz')"));
    Lib_FrmCons3 f;
    f.sql = QStringLiteral("SELECT CODIGO, NOMBRE, RUBRO FROM T_BUSCA ORDER BY CODIGO");
    f.OrdenarPorLwv = false;
    // Set before Form_Load, which copies it to the first search field and searches with it.
    f.FiltroInicial = QStringLiteral("3");
    f.Form_Load();
    // The initial text went to the first search field and found its row.
    EXPECT_EQ(f.CmbSearch[0]->currentText(), QStringLiteral("3"));
    ASSERT_NE(f.FilaSeleccionada(), nullptr);
    EXPECT_EQ(f.FilaSeleccionada()->text(0), QStringLiteral("3"));

    // The focus checks below need an active window: QApplication::focusWidget() returns null while
    // the application has none.
    activar(&f);
    f.CmbSearch[2]->setFocus();
    QTest::keyClicks(f.CmbSearch[2]->lineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(f.FilaSeleccionada()->text(0), QStringLiteral("2"));
    QTest::keyClicks(f.CmbSearch[2]->lineEdit(), QStringLiteral("z"));
    EXPECT_EQ(f.FilaSeleccionada()->text(0), QStringLiteral("3"));
    // A text no row begins with keeps the selection.
    QTest::keyClicks(f.CmbSearch[2]->lineEdit(), QStringLiteral("q"));
    EXPECT_EQ(f.FilaSeleccionada()->text(0), QStringLiteral("3"));
    // The miss on "abzq" leaves field 2 as the active one. That matters below, because keys
    // pressed in the list are added to the active field.
    EXPECT_EQ(f.BusquedaActiva(), 2);
    // Busqueda takes the column counted from 0 and returns the row counted from 1, with 0 for no
    // match. In NOMBRE, " Y " finds y in row 2, so outer blanks and case are ignored.
    EXPECT_EQ(f.Busqueda(1, QStringLiteral(" Y ")), 2);
    EXPECT_EQ(f.Busqueda(1, QStringLiteral("w")), 0);

    // Down moves to the list; typed keys there go back to the active field; Backspace takes one off.
    QTest::keyClick(f.CmbSearch[2]->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.ListView1);
    // The field still holds "abzq" from the miss, so one Backspace leaves "abz".
    QTest::keyClick(f.ListView1, Qt::Key_Backspace);
    EXPECT_EQ(f.CmbSearch[2]->currentText(), QStringLiteral("abz"));
    // An editable combo box holds the focus on behalf of its line edit, so the combo box is what
    // focusWidget() reports.
    EXPECT_EQ(QApplication::focusWidget(), f.CmbSearch[2]);
    f.ListView1->setFocus();
    // Two more take "abz" down to "a". The letter key then adds a capital C, giving "aC", and the
    // pad's 7 below makes it "aC7".
    QTest::keyClick(f.ListView1, Qt::Key_Backspace);
    QTest::keyClick(f.ListView1, Qt::Key_Backspace);
    QTest::keyClick(f.ListView1, Qt::Key_C);
    EXPECT_EQ(f.CmbSearch[2]->currentText(), QStringLiteral("aC"));
    // The numeric pad types its digits; function keys type nothing.
    QTest::keyClick(f.ListView1, Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(f.ListView1, Qt::Key_F5);
    EXPECT_EQ(f.CmbSearch[2]->currentText(), QStringLiteral("aC7"));
    f.hide();
}

// Nothing typed: Down takes the list on its first row and Enter returns that row.
TEST_F(VentanaLista, DownThenEnterWithNothingTypedTakesTheFirstRow)
{
    ejecutar(QStringLiteral("CREATE TABLE T_EQUIPOS (CODIGO varchar(10) NULL, NOMBRE varchar(20) NULL)"));
    // The first row in list order is EQ-1, so a returned EQ-1 shows that Down chose the top row.
    ejecutar(QStringLiteral("INSERT INTO T_EQUIPOS VALUES ('EQ-1', 'Notebook'), ('EQ-2', 'Impresora')"));
    Lib_FrmCons3 f;
    f.sql = QStringLiteral("SELECT CODIGO, NOMBRE FROM T_EQUIPOS ORDER BY CODIGO");
    f.OrdenarPorLwv = false;
    f.CampoDevuelto = QStringLiteral("CODIGO");
    f.Form_Load();
    activar(&f);
    f.CmbSearch[0]->setFocus();
    // Down does two things here: it moves the focus to the list and, with no text to search for,
    // selects the first row. Without that selection Enter would have no row to return.
    QTest::keyClick(f.CmbSearch[0]->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.ListView1);
    ASSERT_NE(f.FilaSeleccionada(), nullptr);
    EXPECT_EQ(f.FilaSeleccionada()->text(0), QStringLiteral("EQ-1"));
    // Enter in the list acts as OK. The window object outlives the call, so its result can be read
    // from it directly.
    QTest::keyClick(f.ListView1, Qt::Key_Return);
    EXPECT_EQ(f.ValorDevuelto.textoNoNulo(), QStringLiteral("EQ-1"));
}

// Covers the four ways a lookup can end: a single row, no row, checked rows and Cancel. The caller
// tells them apart by ValorDevuelto and Valores, so the difference between empty and null matters
// here.
TEST_F(VentanaLista, OkReturnsTheChosenColumnsAndCancelNothing)
{
    articulos();
    const QString sql = QStringLiteral(
        "SELECT IDARTICULO AS Codigo, DESCRIPCION AS Descripcion FROM V_MA_ARTICULOS ORDER BY IDARTICULO");
    // Returns the window before Form_Load, so each block can still set the returned columns or the
    // default values that loading and OK rely on.
    const auto abrir = [&](bool casillas) {
        auto f = std::make_unique<Lib_FrmCons3>();
        f->sql = sql;
        f->OrdenarPorLwv = false;
        f->CheckBoxes = casillas;
        return f;
    };
    {
        // Single choice: further columns in order, the returned column last; a caption no column
        // carries gives an empty text.
        auto f = abrir(false);
        f->CmpsDevueltos = nuevaColeccion();
        *f->CmpsDevueltos << Valor("Codigo") << Valor("NoHay") << Valor("Descripcion");
        f->Form_Load();
        // Setting the text runs the same search as typing it, which selects the row with code 3
        // for OK to return.
        f->CmbSearch[0]->setEditText(QStringLiteral("3"));
        f->CmdAceptar_Click();
        ASSERT_TRUE(f->Valores);
        // The unknown caption NoHay keeps its place with an empty text, so Valores has as many
        // entries as were asked for and the caller can read them by position.
        EXPECT_EQ(f->Valores->size(), 3);
        EXPECT_EQ(f->Valores->value(0).textoNoNulo(), QStringLiteral("3"));
        EXPECT_EQ(f->Valores->value(1).textoNoNulo(), QString());
        EXPECT_EQ(f->Valores->value(2).textoNoNulo(), QStringLiteral("TUERCA AMARILLA"));
        // CampoDevuelto was not set, so the value returned is that of the last column asked for,
        // Descripcion.
        EXPECT_EQ(f->ValorDevuelto.textoNoNulo(), QStringLiteral("TUERCA AMARILLA"));
        // Pressed again on the same window, OK reads CampoDevuelto anew. A caption no column
        // carries gives an empty text here as well.
        f->CampoDevuelto = QStringLiteral("NoHay");
        f->CmdAceptar_Click();
        EXPECT_EQ(f->ValorDevuelto.textoNoNulo(), QString());
    }
    {
        // No row selected: nothing comes back.
        auto f = abrir(false);
        f->CampoDevuelto = QStringLiteral("Codigo");
        f->Form_Load();
        // A tree widget keeps its current item apart from its selection, so both are cleared to
        // leave no row chosen.
        f->ListView1->clearSelection();
        f->ListView1->setCurrentItem(nullptr);
        f->CmdAceptar_Click();
        // With no row, ValorDevuelto is left empty and Valores exists but holds nothing. Cancel
        // differs: it gives an empty text and a null Valores.
        EXPECT_TRUE(f->ValorDevuelto.esEmpty());
        ASSERT_TRUE(f->Valores);
        EXPECT_TRUE(f->Valores->isEmpty());
    }
    {
        // Check mode: the rows whose value the caller passed come checked; "&Marcar" inverts every
        // mark; OK gives the first column of the checked rows in list order.
        auto f = abrir(true);
        f->CampoDevuelto = QStringLiteral("Codigo");
        // The values are split at the commas and matched with the returned column, so "1,3" checks
        // rows 1 and 3 and leaves 2 and 4 clear.
        f->ValoresDefault = QStringLiteral("1,3");
        f->Form_Load();
        QList<Qt::CheckState> marcas;
        for (int i = 0; i < 4; ++i)
            marcas << f->ListView1->topLevelItem(i)->checkState(0);
        EXPECT_EQ(marcas, (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
        // Inverting the marks 1 and 3 leaves 2 and 4 checked, which is what OK returns below.
        f->CmdTodos_Click();
        // With the name of the returned column cleared, OK falls back to the first column and
        // writes its caption here, so the caller learns which column the values came from. The
        // comparison uses capitals because engines may fold the name.
        f->CampoDevuelto.clear();
        f->CmdAceptar_Click();
        EXPECT_EQ(f->CampoDevuelto.toUpper(), QStringLiteral("CODIGO"));
        ASSERT_TRUE(f->Valores);
        EXPECT_EQ(*f->Valores, (Coleccion{Valor("2"), Valor("4")}));
    }
    {
        auto f = abrir(false);
        // A list of columns is handed in so that the check below can show Cancel lets go of it and
        // does not just leave a null that was there from the start.
        f->CmpsDevueltos = nuevaColeccion();
        f->Form_Load();
        f->CmdCancelar_Click();
        EXPECT_EQ(f->ValorDevuelto.textoNoNulo(), QString());
        EXPECT_TRUE(f->ValorDevuelto.esTexto());
        EXPECT_EQ(f->Valores, nullptr);
        EXPECT_EQ(f->CmpsDevueltos, nullptr);
    }
}

// The quantity lives in the text of the row's own cell, and the mark follows it: a quantity above
// zero checks the row and zero clears it.
TEST_F(VentanaLista, QuantityKeysCountInTheQuantityColumn)
{
    articulos();
    Lib_FrmCons3 f;
    // The quantity column is recognised by the caption **Cantidad**. The query supplies it as an
    // empty text, so the first Insert counts from nothing to 1.
    f.sql = QStringLiteral(
        "SELECT IDARTICULO, DESCRIPCION, '' AS [**Cantidad**] FROM V_MA_ARTICULOS ORDER BY IDARTICULO");
    f.OrdenarPorLwv = false;
    f.CheckBoxes = true;
    f.UsaCantidades = true;
    f.Form_Load();
    activar(&f);
    f.CmbSearch[0]->setEditText(QStringLiteral("2"));
    // The item pointer is kept through the whole sequence. That holds while the list is not loaded
    // again, as loading replaces its items.
    QTreeWidgetItem *fila = f.FilaSeleccionada();
    ASSERT_NE(fila, nullptr);
    f.ListView1->setFocus();
    QStringList vistos;
    // Insert adds one and Delete takes one off: 1.0, 2.0, then 1.0 again. These steps write one
    // decimal, while zero and a typed quantity are written with two.
    for (const Qt::Key tecla : {Qt::Key_Insert, Qt::Key_Insert, Qt::Key_Delete}) {
        QTest::keyClick(f.ListView1, tecla);
        vistos << fila->text(2);
        EXPECT_EQ(fila->checkState(0), Qt::Checked);
    }
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("1.0"), QStringLiteral("2.0"), QStringLiteral("1.0")}));
    // From 1.0 down to zero: the cell shows 0.00 and the mark goes with it, so OK would no longer
    // return the row.
    QTest::keyClick(f.ListView1, Qt::Key_Delete);
    EXPECT_EQ(fila->text(2), QStringLiteral("0.00"));
    EXPECT_EQ(fila->checkState(0), Qt::Unchecked);

    // Shift+Insert asks the quantity; the answer is written with two decimals and checks the row.
    dialogos->responderTexto(QStringLiteral("3,5"));
    // The answer has to be queued before the key, since the question is asked while the key is
    // being handled. It offers the cell's present text, 0.00, and accepts a comma as the decimal
    // sign: "3,5" becomes 3.50.
    QTest::keyClick(f.ListView1, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Ingrese la Cantidad del Articulo..."));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Carga de Datos"));
    EXPECT_EQ(dialogos->ultimo().porDefecto, QStringLiteral("0.00"));
    EXPECT_EQ(fila->text(2), QStringLiteral("3.50"));
    EXPECT_EQ(fila->checkState(0), Qt::Checked);
    // With check boxes the blank is the list's own: it toggles the row's mark.
    QTest::keyClick(f.ListView1, Qt::Key_Space);
    EXPECT_EQ(fila->checkState(0), Qt::Unchecked);
    // The blank went to the mark and was not added to the search text, which is still "2".
    EXPECT_EQ(f.CmbSearch[0]->currentText(), QStringLiteral("2"));
    // OK hands each checked row's quantity back beside its value.
    fila->setCheckState(0, Qt::Checked);
    f.CmdAceptar_Click();
    ASSERT_TRUE(f.Valores && f.Cantidades);
    EXPECT_EQ(f.Valores->size(), 1);
    EXPECT_EQ(f.Cantidades->size(), 1);
    EXPECT_EQ(f.Cantidades->value(0).textoNoNulo(), QStringLiteral("3.50"));
    f.hide();

    // Without a quantity column the key is an error of the list's key handler.
    Lib_FrmCons3 g;
    g.sql = QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS");
    g.UsaCantidades = true;
    g.Form_Load();
    g.CmbSearch[0]->setEditText(QStringLiteral("1"));
    // The error is reported in a dialog while the key is handled, so its answer is queued first.
    // The log line then names the handler where the error was caught.
    dialogos->responder(vbAbort);
    QTest::keyClick(g.ListView1, Qt::Key_Insert);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ListView1_KeyDown")));
}

// All positions and widths are in twips. The three saved widths add up to 5000 in the first block,
// and the expected window, list and search field sizes follow from that sum.
TEST_F(VentanaLista, LayoutFollowsTheSavedWidths)
{
    ejecutar(QStringLiteral("CREATE TABLE T_TRES (A varchar(4) NULL, B varchar(4) NULL, C varchar(4) NULL)"));
    const double pantalla = Controles::PantallaDe(nullptr).Width;
    // The exact window width expected below presumes that the screen does not limit it. The second
    // block covers the limited case.
    ASSERT_GT(pantalla, 6000);
    {
        // The line of another table comes first and must be passed over, and the lower case t_tres
        // must still match the table T_TRES of the query.
        anchosGuardados(QStringLiteral("\"OTRA\",\"1|2|\"\r\n\"t_tres\",\"1000|1500|2500|\"\r\n"));
        auto f = listaCargada(QStringLiteral("SELECT A, B, C FROM T_TRES"));
        EXPECT_EQ(f->AnchoColumna(1), 1000);
        EXPECT_EQ(f->AnchoColumna(2), 1500);
        EXPECT_EQ(f->AnchoColumna(3), 2500);
        // The third field starts where the first two columns end, 1000 + 1500 = 2500, and is 50
        // narrower than its column: 2500 - 50 = 2450.
        EXPECT_EQ(G::Left(f->CmbSearch[2]), 2500);
        EXPECT_EQ(G::Width(f->CmbSearch[2]), 2450);
        EXPECT_EQ(f->HScroll1->maximum(), 3504);
        // The columns' 5000 plus 640 for the rest of the window. The list, at 5500, is the 140
        // narrower than this.
        EXPECT_EQ(f->Width(), 5640);
        // The new width arranged the window: list 140 narrower than it.
        EXPECT_EQ(G::Width(f->picFields), 5520);
        EXPECT_EQ(G::Width(f->ListView1), 5500);
        EXPECT_EQ(G::Width(f->HScroll1), 5520);
        // The label takes the part of the list's 5500 that the two buttons leave free.
        EXPECT_EQ(G::Width(f->Label1), 5500 - G::Width(f->CmdNuevo) - G::Width(f->CmdTodos));
        // Sizing again at the same window width arranges nothing.
        f->CalcularAncho();
        // These are the widths CalcularAncho sets by itself, 5000 + 360 = 5360 for the list. On
        // the first load the change of window width arranged the controls afterwards and gave
        // 5500; with no change of width, that second step does not happen.
        EXPECT_EQ(G::Width(f->ListView1), 5360);
        EXPECT_EQ(G::Width(f->picFields), 5360);
        EXPECT_EQ(G::Width(f->HScroll1), 5000);
        // The scroll bar moves the fields and the list together.
        f->HScroll1->setValue(480);
        EXPECT_EQ(G::Left(f->picFields), -480);
    }
    {
        anchosGuardados(QStringLiteral("\"T_TRES\",\"10000|10000|20000|\"\r\n"));
        auto f = listaCargada(QStringLiteral("SELECT A, B, C FROM T_TRES"));
        // Columns of 40000 in total are wider than the screen. The bar's range stops at 32700 and
        // the window at the screen width less 480.
        EXPECT_EQ(f->HScroll1->maximum(), 32700);
        EXPECT_EQ(f->Width(), pantalla - 480);
    }
    {
        // Fewer widths than columns, or one that is not a number: the rest keep theirs.
        const double tres = Lib_FrmCons3().AnchoLetras(4);
        // In the second line, abc ends the reading: the third column keeps its own width although
        // 900 is a valid number.
        for (const char *linea : {"\"T_TRES\",\"1000|\"\r\n", "\"T_TRES\",\"1000|abc|900|\"\r\n"}) {
            anchosGuardados(QString::fromLatin1(linea));
            auto f = listaCargada(QStringLiteral("SELECT A, B, C FROM T_TRES"));
            EXPECT_EQ(f->AnchoColumna(1), 1000);
            EXPECT_EQ(f->AnchoColumna(2), tres);
            EXPECT_EQ(f->AnchoColumna(3), tres);
        }
    }
}

// The blocks share one width file and each starts from what the one before left, so their order
// matters.
TEST_F(VentanaLista, WidthsAreSavedOnUnloadWhenAskedAndReadBack)
{
    ejecutar(QStringLiteral("CREATE TABLE T_TRES (A varchar(4) NULL, B varchar(4) NULL, C varchar(4) NULL)"));
    articulosConStock();
    // Two lines of other tables, there to show that saving T_TRES leaves them in place and
    // unchanged.
    anchosGuardados(QStringLiteral("\"V_MV_TROPA\",\"1|2|\"\r\n\"VT_CLIENTES\",\"3|\"\r\n"));
    const QString inicial = archivoAnchos();
    {
        auto f = listaCargada(QStringLiteral("SELECT A, B, C FROM T_TRES"));
        f->setAnchoColumna(1, 1200);
        f->Descargar(); // not asked to save
    }
    EXPECT_EQ(archivoAnchos(), inicial);
    {
        auto f = listaCargada(QStringLiteral("SELECT A, B, C FROM T_TRES"));
        // Descargar writes the widths when this is set. Without it, as in the block above, a
        // changed column is forgotten on closing.
        f->GrabarCfg = true;
        f->setAnchoColumna(1, 1200);
        f->setAnchoColumna(2, 1529.188);
        f->setAnchoColumna(3, 900);
        f->Descargar();
    }
    // The table had no line yet, so it is added at the end. Whole widths are written without
    // decimals and 1529.188 with a point, which the next block reads back to exactly the same
    // number.
    EXPECT_EQ(
        archivoAnchos(),
        QStringLiteral(
            "\"V_MV_TROPA\",\"1|2|\"\r\n\"VT_CLIENTES\",\"3|\"\r\n\"T_TRES\",\"1200|1529.188|900|\"\r\n"));
    {
        auto f = listaCargada(QStringLiteral("SELECT A, B, C FROM T_TRES"));
        EXPECT_EQ(f->AnchoColumna(2), 1529.188);
    }

    // The stock view's lookups use and save the articles' line.
    anchosGuardados(QStringLiteral("\"VT_MA_ARTICULOS\",\"700|800|\"\r\n"));
    {
        // The query names stk_ma_articulos, but the window reports VT_MA_ARTICULOS as its table,
        // so both article lookups share one set of widths.
        auto f = listaCargada(QStringLiteral("select IDARTICULO, DESCRIPCION from stk_ma_articulos"));
        EXPECT_EQ(f->Tabla(), QStringLiteral("VT_MA_ARTICULOS"));
        EXPECT_EQ(f->AnchoColumna(1), 700);
        EXPECT_EQ(f->AnchoColumna(2), 800);
        f->GrabarCfg = true;
        f->setAnchoColumna(1, 750);
        f->Descargar();
    }
    // An existing line is replaced, not added a second time. The column that was not touched keeps
    // its 800.
    EXPECT_EQ(archivoAnchos(), QStringLiteral("\"VT_MA_ARTICULOS\",\"750|800|\"\r\n"));

    // A save that cannot write its temporary file leaves the width file as it was.
    ASSERT_TRUE(QDir(programa.path()).mkdir(QStringLiteral("CONSULTASLEN.AUX")));
    {
        // A folder now bears the name of the temporary file, so that file cannot be opened for
        // writing. Saving must then give up before touching the real file; otherwise a line for
        // T_TRES would appear in it.
        auto f = listaCargada(QStringLiteral("SELECT A, B, C FROM T_TRES"));
        f->GrabarCfg = true;
        f->Descargar();
    }
    EXPECT_EQ(archivoAnchos(), QStringLiteral("\"VT_MA_ARTICULOS\",\"750|800|\"\r\n"));
}

// F5 turns the text of the search field into a LIKE condition, puts it into the query and loads
// again. Each case checks the resulting statement and also the rows it finds.
TEST_F(VentanaLista, F5NarrowsTheQueryOnTheServer)
{
    articulos();
    ejecutar(QStringLiteral(
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('5', 'CLAVO', 1)"));
    // The code 12XA is there for the text "12*A", which becomes '12%A%'. No other code begins with
    // 12.
    ejecutar(QStringLiteral(
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('12XA', 'CLAVO', 1)"));
    // These rows come as near misses. Were the backslash an escape, C:\T would find C:T; were "%"
    // a wildcard, "10%" would find 10X OFF. An active "_" would let AX[B]! through, and an active
    // "[B]" set as well would match AXB!.
    for (const char *fila :
         {"('6', 'C:\\T', 0)", "('7', 'C:T', 0)", "('8', '10% OFF', 0)", "('9', '10X OFF', 0)",
          "('10', 'A_[B]!', 0)", "('11', 'AX[B]!', 0)", "('13', 'AXB!', 0)"})
        ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ") +
                 QLatin1String(fila));
    struct Caso {
        QString sql;
        // True searches anywhere in the column, with the words of the text in their order: "tor
        // ama" gives '%tor%ama%'. False demands that the column begins with the text.
        bool contiene;
        // Position of the search field, from 0, which is also the column the condition is made on.
        int campo;
        QString texto;
        QString esperada; // the query after F5, as the window holds it (one blank appended by the load)
        QStringList filas;
    };
    // The blank at the end explains the runs of blanks expected below. Without an ORDER BY,
    // "where" follows three: this one, the one added by the first load, and the one put before the
    // condition.
    const QString sinOrden = QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM V_MA_ARTICULOS ");
    // In the patterns "!" is the escape character and stands before "%", "_", "[" and "!" itself,
    // so "A_[B]!" becomes A!_![B]!!. The backslash and the closing bracket go in as they are, and
    // "*" turns into "%".
    const Caso casos[] = {
        // Word by word, in a WHERE placed before the ORDER BY part.
        {sinOrden + QStringLiteral("ORDER BY DESCRIPCION"),
         true,
         1,
         QStringLiteral("tor ama"),
         sinOrden + QStringLiteral(" where DESCRIPCION like '%tor%ama%' ESCAPE '!' ORDER BY DESCRIPCION  "),
         {QStringLiteral("1")}},
        // Begins with; "*" stands for any text; the quote doubled inside the literal.
        {sinOrden + QStringLiteral("ORDER BY DESCRIPCION"),
         false,
         1,
         QStringLiteral("TOR*AZ"),
         sinOrden + QStringLiteral(" where DESCRIPCION like 'TOR%AZ%' ESCAPE '!' ORDER BY DESCRIPCION  "),
         {QStringLiteral("2")}},
        {sinOrden + QStringLiteral("ORDER BY DESCRIPCION"),
         false,
         0,
         QStringLiteral("12*A"),
         sinOrden + QStringLiteral(" where IDARTICULO like '12%A%' ESCAPE '!' ORDER BY DESCRIPCION  "),
         {QStringLiteral("12XA")}},
        {sinOrden,
         false,
         1,
         QStringLiteral("o'h"),
         sinOrden + QStringLiteral("  where DESCRIPCION like 'o''h%' ESCAPE '!'  "),
         {QStringLiteral("4")}},
        // A condition joins the query's own; the article view's prefix; GROUP BY stays last.
        {QStringLiteral("SELECT v_ma_articulos.IDARTICULO, v_ma_articulos.DESCRIPCION FROM v_ma_articulos "
                        "WHERE SUSPENDIDO = 0"),
         true,
         1,
         QStringLiteral("ama"),
         QStringLiteral("SELECT v_ma_articulos.IDARTICULO, v_ma_articulos.DESCRIPCION FROM v_ma_articulos "
                        "WHERE SUSPENDIDO = 0  and "
                        "v_ma_articulos.DESCRIPCION like '%ama%' ESCAPE '!'  "),
         {QStringLiteral("1"), QStringLiteral("3")}},
        {QStringLiteral("SELECT DESCRIPCION, COUNT(*) AS N FROM V_MA_ARTICULOS GROUP BY DESCRIPCION"),
         false,
         0,
         QStringLiteral("tuer"),
         QStringLiteral("SELECT DESCRIPCION, COUNT(*) AS N FROM V_MA_ARTICULOS  where DESCRIPCION like "
                        "'tuer%' ESCAPE '!' GROUP BY DESCRIPCION  "),
         {QStringLiteral("TUERCA AMARILLA")}},
        // The operator's "%", "_", "[" and backslash are characters, found as typed on both engines.
        {sinOrden,
         true,
         1,
         QStringLiteral("C:\\T"),
         sinOrden + QStringLiteral("  where DESCRIPCION like '%C:\\T%' ESCAPE '!'  "),
         {QStringLiteral("6")}},
        {sinOrden,
         true,
         1,
         QStringLiteral("10%"),
         sinOrden + QStringLiteral("  where DESCRIPCION like '%10!%%' ESCAPE '!'  "),
         {QStringLiteral("8")}},
        {sinOrden,
         false,
         1,
         QStringLiteral("A_[B]!"),
         sinOrden + QStringLiteral("  where DESCRIPCION like 'A!_![B]!!%' ESCAPE '!'  "),
         {QStringLiteral("10")}},
    };
    for (const Caso &c : casos) {
        Lib_FrmCons3 f;
        f.sql = c.sql;
        f.OrdenarPorLwv = false;
        f.CfgUsaConsultaLIKE = c.contiene;
        f.Form_Load();
        // Taken before F5, so the checks below can show that narrowing does not alter the
        // remembered first query.
        const QString primera = f.PrimeraConsulta();
        f.CmbSearch[c.campo]->setEditText(c.texto);
        QTest::keyClick(f.CmbSearch[c.campo]->lineEdit(), Qt::Key_F5);
        // The engines may report the column's name in another case.
        EXPECT_EQ(TextoSentencia({f.sql, f.Parametros}).toUpper(), c.esperada.toUpper());
        // The field is cleared once its text has become part of the query, ready for a further
        // narrowing.
        EXPECT_EQ(f.CmbSearch[c.campo]->currentText(), QString());
        QStringList filas = primeras(f.ListView1);
        // Several of the queries have no ORDER BY, and the server may then return the rows in any
        // order, so they are sorted as text before comparing.
        filas.sort();
        EXPECT_EQ(filas, c.filas) << c.texto.toStdString();
        // "&Nueva Busqueda" brings the first query back.
        EXPECT_EQ(f.PrimeraConsulta(), primera);
        f.CmdNueva_Click();
        EXPECT_EQ(f.sql, primera + u' '); // each load appends a blank
        // The narrowed lists had one or two rows, so three or more show that the condition is
        // gone.
        EXPECT_GE(f.ListView1->topLevelItemCount(), 3);
    }
}

// Clause words, quotes and comment signs typed by the operator must stay text to be searched for.
// Several texts are entered one after another, because the second F5 has to find its place in a
// statement that already contains the first.
TEST_F(VentanaLista, F5NeverRunsTheOperatorsTextAsSql)
{
    articulos();
    // Counts the rows through a query of its own, apart from the window, so a deletion would show
    // even if the list looked right.
    const auto cuenta = [this] {
        return filas(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS")).size();
    };
    const qsizetype todas = cuenta();
    const QString consulta = QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM V_MA_ARTICULOS ");
    const QString ordenada = consulta + QStringLiteral("ORDER BY DESCRIPCION");
    const QString borrar = QStringLiteral("; DELETE FROM V_MA_ARTICULOS --");
    struct Caso {
        QString sql;
        QStringList textos; // one F5 each, in search field 1 (DESCRIPCION), "begins with"
        QStringList filas;
    };
    // An empty list is expected where no description begins with the typed text. In the subquery
    // case the rows beginning with T form one group whose highest code is 3, so that row is
    // excluded and "TOR" leaves 1 and 2. In the last case "TOR" leaves 1 and 2, and "TORNILLO AZ"
    // then leaves 2.
    const Caso casos[] = {
        // The clause words of an earlier narrowing's text are inside its literal.
        {ordenada, {QStringLiteral("x order by"), borrar}, {}},
        {ordenada, {QStringLiteral("x order by"), QStringLiteral(" OR 1=1 --")}, {}},
        {ordenada, {QStringLiteral("x ORDER  BY"), QStringLiteral("' OR ''='")}, {}},
        {consulta + QStringLiteral("GROUP BY IDARTICULO, DESCRIPCION"),
         {QStringLiteral("x group by"), borrar},
         {}},
        {ordenada, {QStringLiteral("o'h /* order by"), QStringLiteral("*/ OR 1=1 --")}, {}},
        {ordenada, {QStringLiteral("x where"), QStringLiteral("y order by"), borrar}, {}},
        // The statement's own literal and its subquery hold no clause of it either.
        {consulta + QStringLiteral("WHERE DESCRIPCION <> 'order by' ORDER BY DESCRIPCION"), {borrar}, {}},
        {consulta + QStringLiteral("WHERE IDARTICULO <> (SELECT MAX(IDARTICULO) FROM V_MA_ARTICULOS "
                                   "WHERE DESCRIPCION LIKE 'T%' GROUP BY SUSPENDIDO) ORDER BY DESCRIPCION"),
         {QStringLiteral("TOR")},
         {QStringLiteral("1"), QStringLiteral("2")}},
        {QStringLiteral("SELECT IDARTICULO, DESCRIPCION, 'where' AS W FROM V_MA_ARTICULOS ORDER BY 2"),
         {QStringLiteral("TUER")},
         {QStringLiteral("3")}},
        // A text without clause words still narrows step by step.
        {ordenada, {QStringLiteral("TOR"), QStringLiteral("TORNILLO AZ")}, {QStringLiteral("2")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql.toStdString() + " / " + c.textos.join(QStringLiteral(" / ")).toStdString());
        Lib_FrmCons3 f;
        f.sql = c.sql;
        f.OrdenarPorLwv = false;
        f.CfgUsaConsultaLIKE = false;
        f.Form_Load();
        // Each F5 works on the query left by the one before, so the conditions add up and the
        // clause positions must be found afresh each time.
        for (const QString &texto : c.textos) {
            f.CmbSearch[1]->setEditText(texto);
            QTest::keyClick(f.CmbSearch[1]->lineEdit(), Qt::Key_F5);
        }
        EXPECT_EQ(cuenta(), todas);
        QStringList filas = primeras(f.ListView1);
        filas.sort();
        EXPECT_EQ(filas, c.filas);
        // The operator's words are only inside literals.
        EXPECT_EQ(SqlDialecto::posicionClausula(f.sql, {"DELETE"}), -1);
        // The statement may well contain ORDER BY, so -1 also relies on OR being matched as a
        // whole word.
        EXPECT_EQ(SqlDialecto::posicionClausula(f.sql, {"OR"}), -1);
    }
}

// Ordinary columns are sorted within the list, while a date column makes the window load again
// with the order given to the server.
TEST_F(VentanaLista, HeaderClicksSortAndDatesSortOnTheServer)
{
    articulos();
    Lib_FrmCons3 f;
    f.sql = QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM V_MA_ARTICULOS ORDER BY IDARTICULO");
    f.OrdenarPorLwv = false;
    f.Form_Load();
    EXPECT_EQ(primeras(f.ListView1), (QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                  QStringLiteral("3"), QStringLiteral("4")}));
    // The header's signal is emitted directly, so the window need not be shown. The first click
    // sorts descending: TUERCA, TORNILLO AZUL, TORNILLO AMARILLO, O'HARA.
    emit f.ListView1->header()->sectionClicked(1);
    EXPECT_EQ(primeras(f.ListView1), (QStringList{QStringLiteral("3"), QStringLiteral("2"),
                                                  QStringLiteral("1"), QStringLiteral("4")})); // descending
    emit f.ListView1->header()->sectionClicked(1);
    EXPECT_EQ(primeras(f.ListView1), (QStringList{QStringLiteral("4"), QStringLiteral("1"),
                                                  QStringLiteral("2"), QStringLiteral("3")}));

    // The order by date is B, C, A, which differs from the order of the codes and of insertion, so
    // a list left unsorted cannot pass.
    ejecutar(QStringLiteral("CREATE TABLE T_FECHAS (CODIGO varchar(4) NULL, FechaAlta datetime NULL)"));
    ejecutar(QStringLiteral("INSERT INTO T_FECHAS VALUES ('A', '2024-01-02')"));
    ejecutar(QStringLiteral("INSERT INTO T_FECHAS VALUES ('B', '2023-05-30')"));
    ejecutar(QStringLiteral("INSERT INTO T_FECHAS VALUES ('C', '2023-12-01')"));
    {
        // No order of its own: the rows come back ordered by the date, ascending, on the server.
        Lib_FrmCons3 g;
        g.sql = QStringLiteral("SELECT CODIGO, FechaAlta FROM T_FECHAS");
        g.OrdenarPorLwv = true;
        g.Form_Load();
        const QString antes = g.sql;
        emit g.ListView1->header()->sectionClicked(1);
        EXPECT_EQ(primeras(g.ListView1),
                  (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
        // The list's own sorting is switched off, as it would rearrange the rows the server has
        // just ordered. The query text stays as it was: the order by date belongs to that load
        // alone.
        EXPECT_FALSE(g.OrdenarPorLwv);
        EXPECT_EQ(g.sql, antes);
    }
    {
        Lib_FrmCons3 g;
        g.sql = QStringLiteral("SELECT CODIGO, FechaAlta FROM T_FECHAS ORDER BY CODIGO DESC");
        g.OrdenarPorLwv = false;
        g.Form_Load();
        emit g.ListView1->header()->sectionClicked(1);
        // A query with its own ORDER BY keeps it: C, B, A is CODIGO descending, whereas sorting by
        // date would give B, C, A.
        EXPECT_EQ(primeras(g.ListView1),
                  (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
    }
}

// Three reports are tried: one accepted, one declined, and one accepted with no operator logged
// in. The rows written to V_MV_FALTANTES are checked together at the end.
TEST_F(VentanaLista, F12ReportsTheSelectedArticleAsAShortage)
{
    articulos();
    // The clock is fixed so the stored date and time can be compared to the second. It is shared
    // by the whole process and is therefore set back to the real one after the last report.
    Reloj::usarFalso(QDateTime(QDate(2024, 5, 6), QTime(10, 30, 15)));
    ModGlobal::gUsuarioLogeado = QStringLiteral("juan");
    db->gUsuario = QStringLiteral("sa");
    // Opens a fresh window for each report, selects the article by its code and queues the answer
    // before F12, since the question appears while the key is handled.
    const auto informar = [&](const QString &codigo, int respuesta) {
        Lib_FrmCons3 f;
        f.sql = QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM V_MA_ARTICULOS ORDER BY IDARTICULO");
        f.Form_Load();
        f.CmbSearch[0]->setEditText(codigo);
        dialogos->responder(respuesta);
        QTest::keyClick(f.ListView1, Qt::Key_F12);
    };
    informar(QStringLiteral("3"), vbYes);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Desea informar el articulo 3 TUERCA AMARILLA\r\ncomo un faltante de stock?"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atención!"));
    EXPECT_EQ(dialogos->ultimo().botones, vbYesNo);
    EXPECT_EQ(dialogos->ultimo().icono, vbQuestion);
    informar(QStringLiteral("4"), vbNo);
    // With no operator logged in, the report is signed with the database user, "sa", as the second
    // row shows.
    ModGlobal::gUsuarioLogeado.clear();
    informar(QStringLiteral("1"), vbYes);
    Reloj::usarReal();

    const auto filas_ = filas(
        QStringLiteral("SELECT FechaHora, IdArticulo, Descripcion, Usuario FROM V_MV_FALTANTES ORDER BY ID"));
    // Two rows for three questions: the one answered No, for article 4, wrote nothing. Ordered by
    // ID, the report of article 3 comes first and that of article 1 second.
    ASSERT_EQ(filas_.size(), 2);
    EXPECT_EQ(filas_[0].value(QStringLiteral("FECHAHORA")).CDate(),
              QDateTime(QDate(2024, 5, 6), QTime(10, 30, 15)));
    // The code is stored aligned to the right in 25 places: 24 blanks and the 3. The list and the
    // question show it without them.
    EXPECT_EQ(filas_[0].value(QStringLiteral("IDARTICULO")).textoNoNulo(), QString(24, u' ') + u'3');
    EXPECT_EQ(filas_[0].value(QStringLiteral("DESCRIPCION")).textoNoNulo(),
              QStringLiteral("TUERCA AMARILLA"));
    EXPECT_EQ(filas_[0].value(QStringLiteral("USUARIO")).textoNoNulo(), QStringLiteral("juan"));
    EXPECT_EQ(filas_[1].value(QStringLiteral("DESCRIPCION")).textoNoNulo(),
              QStringLiteral("TORNILLO AMARILLO"));
    EXPECT_EQ(filas_[1].value(QStringLiteral("USUARIO")).textoNoNulo(), QStringLiteral("sa"));

    // Not an article lookup: F12 asks nothing.
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('   1', 'ACME', 'CL')"));
    Lib_FrmCons3 f;
    f.sql = QStringLiteral("SELECT CODIGO, RAZON_SOCIAL FROM VT_CLIENTES");
    f.Form_Load();
    QTest::keyClick(f.CmbSearch[0]->lineEdit(), Qt::Key_F12);
    // The three questions are those of the reports above; F12 in this window added none.
    EXPECT_EQ(dialogos->vistos().size(), 3);
}

// The table in the query decides which program «Nuevo» starts and which additional parameter it
// gets. Table names are matched without regard to case.
TEST_F(VentanaLista, NewRecordStartsTheTablesMaintenanceProgram)
{
    articulosConStock();
    anchosGuardados(QString());
    ModGlobal::FijarCarpetaPrograma(programa.path());
    QStringList iniciados;
    // Replaces the real starter, so nothing is launched, and keeps the former one. The new one
    // refers to the local list iniciados, so the former must be put back before this test ends.
    auto anterior = ModGlobal::fijarIniciadorProgramas(
        [&](const QString &p, const QStringList &a, const ModGlobal::EntornoPrograma &) -> std::int64_t {
            // The first argument holds several settings separated by semicolons. The part from
            // @ParametroAdicional= to the next semicolon is kept and joined to the program's file
            // name, as in KDCLIENTES|@ParametroAdicional=1.
            const qsizetype i = a.value(0).indexOf(QStringLiteral("@ParametroAdicional="));
            iniciados << QFileInfo(p).fileName() + u'|' + a.value(0).mid(i).section(u';', 0, 0);
            return 77;
        });
    // The program for the sellers' table comes from this setting. The blanks around it must be
    // trimmed, as VENDE2 is expected below.
    ajustes[QStringLiteral("ProgramaVendedores")] = QStringLiteral("  VENDE2 ");
    const struct {
        const char *sql;
        const char *iniciado;
    } casos[] = {
        {"SELECT RAZON_SOCIAL, CODIGO FROM vt_proveedores", "KDCLIENTES|@ParametroAdicional=0"},
        {"SELECT RAZON_SOCIAL, CODIGO FROM VT_CLIENTES", "KDCLIENTES|@ParametroAdicional=1"},
        {"SELECT DESCRIPCION, IdRubro FROM V_TA_RUBROS", "KDTABLAS|@ParametroAdicional=V_TA_RUBROS"},
        {"SELECT DESCRIPCION, CODIGO FROM MA_CUENTAS", "KDTABLAS|@ParametroAdicional=MA_CUENTAS"},
        {"SELECT NOMBRE, IdTecnico FROM V_TA_Tecnicos", "KDTECNICOS|@ParametroAdicional="},
        {"SELECT NOMBRE, idvendedor FROM V_TA_VENDEDORES", "VENDE2|@ParametroAdicional="},
    };
    for (const auto &c : casos) {
        // Emptied for each case, so the comparison also shows that one click started exactly one
        // program.
        iniciados.clear();
        auto f = listaCargada(QString::fromLatin1(c.sql));
        f->CmdNuevo->click();
        EXPECT_EQ(iniciados, QStringList{QString::fromLatin1(c.iniciado)}) << c.sql;
    }
    ModGlobal::fijarIniciadorProgramas(std::move(anterior));
    ModGlobal::FijarCarpetaPrograma({});
}

// In an article lookup (the stock view's too) «Nuevo» starts no program: the article form the
// program installs opens, and the article saved there becomes the lookup's choice; leaving the form
// without saving leaves the lookup as it was.
TEST_F(VentanaLista, NewRecordOfArticlesOpensTheArticleForm)
{
    articulosConStock();
    anchosGuardados(QString());
    QStringList iniciados;
    auto anterior = ModGlobal::fijarIniciadorProgramas(
        [&](const QString &p, const QStringList &, const ModGlobal::EntornoPrograma &) -> std::int64_t {
            iniciados << p;
            return 77;
        });
    for (const char *sql :
         {"SELECT DESCRIPCION FROM V_MA_ARTICULOS", "SELECT DESCRIPCION FROM Stk_ma_articulos"}) {
        SCOPED_TRACE(sql);
        // An empty string stands for leaving the form without saving, and A-NUEVO for the code of
        // the article saved there.
        for (const QString &guardado : {QString(), QStringLiteral("A-NUEVO")}) {
            int abiertas = 0;
            auto alta = fijarAltaArticuloConsulta([&](QWidget *) {
                ++abiertas;
                return guardado;
            });
            auto f = listaCargada(QString::fromLatin1(sql));
            // A value set beforehand makes "left as it was" visible: after leaving without saving
            // it must still be "antes".
            f->ValorDevuelto = QStringLiteral("antes");
            f->CmdNuevo->click();
            EXPECT_EQ(abiertas, 1);
            EXPECT_TRUE(iniciados.isEmpty());
            EXPECT_EQ(f->ValorDevuelto.texto(), guardado.isEmpty() ? QStringLiteral("antes") : guardado);
            fijarAltaArticuloConsulta(std::move(alta));
        }
    }
    ModGlobal::fijarIniciadorProgramas(std::move(anterior));
}

// Goes through Lib_ClsCons3 as a caller does, from the name of a table to the values returned,
// first choosing a row and then cancelling.
TEST_F(VentanaLista, TheLookupClassShowsTheWindowAndTakesTheChosenRow)
{
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('   1', 'ACME SA', 'CL')"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, CONTACTO, Dada_De_Baja) VALUES ('   1', 'Juan', 0)"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  12', 'ZETA SRL', 'CL')"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, CONTACTO, Dada_De_Baja) VALUES ('  12', 'Ana', 0)"));
    mascarasPorDefecto();
    Lib_ClsCons3 &c = consulta();
    c.CampoDevuelto = QStringLiteral("CODIGO");
    c.CmpsDevueltos->append(QStringLiteral("CONTACTO"));
    QString campo, where;
    // Set up before ConsultaSearch because that call does not return until the window is closed.
    // The function plays the operator while the window is showing.
    alMostrarForma<Lib_FrmCons3>([](Lib_FrmCons3 &f) {
        EXPECT_EQ(primeras(f.ListView1),
                  (QStringList{QStringLiteral("ACME SA"), QStringLiteral("ZETA SRL")}));
        // "ze" selects ZETA SRL, the second row. Enter pressed in the search field then accepts it
        // and hides the window, with no need to move to the list.
        QTest::keyClicks(f.CmbSearch[0]->lineEdit(), QStringLiteral("ze"));
        QTest::keyClick(f.CmbSearch[0]->lineEdit(), Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    c.ConsultaSearch(QStringLiteral("VT_CLIENTES"), c.CmpsDevueltos, QString(), campo, where);
    // The code comes back with its leading blanks, exactly as stored.
    EXPECT_EQ(c.ValorDevuelto.textoNoNulo(), QStringLiteral("  12"));
    ASSERT_TRUE(c.Valores);
    // Valores holds the further column asked for, CONTACTO, and the code travels separately in
    // ValorDevuelto.
    EXPECT_EQ(*c.Valores, Coleccion{Valor("Ana")});

    // Esc cancels.
    c.CampoDevuelto = QStringLiteral("CODIGO");
    alMostrarForma<Lib_FrmCons3>([](Lib_FrmCons3 &f) { QTest::keyClick(f.ListView1, Qt::Key_Escape); });
    c.ConsultaSearch(QStringLiteral("VT_CLIENTES"), c.CmpsDevueltos, QString(), campo, where);
    // Cancelling replaces the "  12" and "Ana" of the first lookup, so the caller cannot take them
    // for a new choice.
    EXPECT_EQ(c.ValorDevuelto.textoNoNulo(), QString());
    EXPECT_EQ(c.Valores, nullptr);
}

// A list whose query the database refuses (a column the table lacks): the database's words are
// shown and logged, the operator is told in plain words what to do, no empty window is shown and
// nothing is chosen.
TEST_F(VentanaLista, AListTheDatabaseRefusesIsLoggedToldAndNotShown)
{
    const CarpetaLogTemporal log;
    gDB_Dll().gLogErr.clear();
    Lib_ClsCons3 &c = consulta();
    c.CampoDevuelto = QStringLiteral("Codigo");
    bool mostrada = false;
    // Should the window be shown after all, this records it; the check after the call expects that
    // it did not run.
    alMostrarForma<Lib_FrmCons3>([&mostrada](Lib_FrmCons3 &) { mostrada = true; });
    // The answers are used in the order in which the dialogs appear, so the one for the database's
    // error has to be queued first.
    dialogos->responder(vbIgnore); // the database's error
    dialogos->responder(vbOK);     // the plain words
    QString campo, where;
    c.ConsultaSearch(QStringLiteral("SELECT Codigo, NoEsColumna FROM V_MA_MANTENIMIENTOS"), c.CmpsDevueltos,
                     QString(), campo, where);
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(c.ValorDevuelto.textoNoNulo(), QString());
    QStringList textos;
    for (const DialogoVisto &d : dialogos->vistos())
        textos << d.texto;
    // Ends the test here if a dialog is lacking, since constFirst() and constLast() below must not
    // be called on an empty list.
    ASSERT_GE(textos.size(), 2) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.constFirst().contains(QLatin1String("NoEsColumna"), Qt::CaseInsensitive))
        << textos.constFirst().toStdString();
    EXPECT_TRUE(textos.constLast().contains(QLatin1String("vuelva a iniciarlo")))
        << textos.constLast().toStdString();
    const QStringList lineas = log.lineas();
    // Two dialogs but a single line in the log: the database's error is written once, and the
    // plain words for the operator add no line of their own.
    ASSERT_EQ(lineas.size(), 1) << lineas.join(u"\n").toStdString();
    EXPECT_TRUE(lineas[0].contains(QLatin1String("NoEsColumna"), Qt::CaseInsensitive))
        << lineas[0].toStdString();
    dialogos->limpiar();
}

} // namespace
