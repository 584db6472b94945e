// The grid's view, the shared item-model helpers on the grid, and the form's own text boxes as the
// grid editors.
#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "util/controles.h"

#include <QHeaderView>
#include <QLineEdit>

using namespace prueba;

namespace {

// Grid and view shared by the tests of the suite: one header row, two empty lines, and four
// columns whose widths each stand for a case: plain, hidden, narrower than its title, plain.
class VistaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.setCols(4);
        g.setRows(3);
        // Widths are in twips, 15 to a pixel, so 1500 shows as 100 pixels and 750 as 50; 0 hides
        // the column.
        const int anchos[] = {1500, 0, 300, 750};
        const char *titulos[] = {"Código", "Oculta", "UD", "Cant."};
        for (int c = 0; c < 4; ++c) {
            g.setColWidth(c, anchos[c]);
            g.setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
        }
        // Attached only once widths and titles are in place, so the first checks cover what the
        // view reads from a filled grid; later changes to the grid test how it follows them.
        vista.setGrilla(&g);
        vista.resize(600, 300);
        vista.show();
    }
    // Declared before the view, so it is destroyed after it and the view never outlives its grid.
    GrillaFlex g;
    GrillaFlexVista vista;
};

TEST_F(VistaTest, LaFilaCeroEsLaCabeceraYLasColumnasDeAnchoCeroNoSeVen)
{
    EXPECT_TRUE(vista.isRowHidden(0));
    EXPECT_FALSE(vista.isRowHidden(1));
    EXPECT_EQ(vista.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_TRUE(vista.isColumnHidden(1));
    EXPECT_EQ(vista.columnWidth(0), 100);
    EXPECT_EQ(vista.columnWidth(3), 50);
    // A column narrower than its title shows the title whole; the grid keeps its own width.
    const QFontMetrics medidas = vista.horizontalHeader()->fontMetrics();
    EXPECT_GT(vista.columnWidth(2), medidas.horizontalAdvance(QStringLiteral("UD")));
    EXPECT_EQ(g.ColWidth(2), 300);

    // From here on the grid changes under an attached view, which must follow without setGrilla
    // being called again.
    g.setColWidth(1, 600);
    g.setColWidth(3, 0);
    EXPECT_FALSE(vista.isColumnHidden(1));
    // 600 twips are 40 pixels; that is the least width, since the title may need more.
    EXPECT_GE(vista.columnWidth(1), 40);
    EXPECT_GT(vista.columnWidth(1), medidas.horizontalAdvance(QStringLiteral("Oculta")));
    EXPECT_TRUE(vista.isColumnHidden(3));
    g.setTextMatrix(0, 2, QStringLiteral("Unidad"));
    EXPECT_EQ(vista.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Unidad"));
    g.setRows(5);
    EXPECT_FALSE(vista.isRowHidden(4));
    // Inserting at row 0 makes the new text the header and pushes the old header down to row 1,
    // which must then be visible as an ordinary line.
    g.AddItem(QStringLiteral("Nuevo\tencabezado"), 0);
    EXPECT_TRUE(vista.isRowHidden(0));
    EXPECT_FALSE(vista.isRowHidden(1));
    EXPECT_EQ(vista.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nuevo"));

    // The operator widens a column: the grid keeps its width.
    vista.horizontalHeader()->resizeSection(2, 60);
    // The width set in pixels goes back to the grid in twips: 60 * 15 = 900.
    EXPECT_EQ(g.ColWidth(2), 900);
}

TEST_F(VistaTest, LaCeldaActualYLaGeometriaVanDeUnoAOtro)
{
    EXPECT_EQ(g.Width(), 600 * 15);
    EXPECT_EQ(g.Height(), 300 * 15);
    vista.resize(400, 200);
    EXPECT_EQ(g.Width(), 400 * 15);

    g.fijarCeldaActual(2, 3);
    EXPECT_EQ(vista.currentIndex(), g.index(2, 3));
    // Connected after the grid's own move, so only the move made through the view is counted; a
    // change echoed back and forth between the two would raise the count above one.
    int entradas = 0;
    QObject::connect(&g, &GrillaFlex::EnterCell, [&] { ++entradas; });
    vista.setCurrentIndex(g.index(1, 2));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(entradas, 1);
}

// A line removed under the current cell: the cell stays on the same row number, which now holds the
// line that came after it (the grid's rule), and the view shows it there; no row in between becomes
// current on the way.
TEST_F(VistaTest, UnaFilaQuitadaDejaActualLaQueLaSigue)
{
    g.setRows(5);
    for (int f = 1; f < 5; ++f)
        g.setTextMatrix(f, 0, QStringLiteral("L%1").arg(f));
    vista.setFocus();
    // First, middle and last line.
    for (const int fila : {1, 2, 4}) {
        SCOPED_TRACE(fila);
        g.fijarCeldaActual(fila, 0);
        const int filas = g.Rows();
        g.RemoveItem(fila);
        // One row fewer leaves filas - 2 as the last index. With 5 rows, removing row 2 stays on
        // 2, while removing row 4 falls back to min(4, 3) = 3.
        const int esperada = std::min(fila, filas - 2);
        EXPECT_EQ(g.Row(), esperada);
        EXPECT_EQ(vista.currentIndex(), g.index(esperada, 0));
        // Restores the five rows, so each pass starts from the same count.
        g.AddItem(QStringLiteral("N"), fila);
    }
}

TEST(ModelosCompartidosTest, LimpiaFilaGrillaYGrillasTienenDatosSobreLaGrilla)
{
    GrillaFlex tareas, articulos;
    articulos.setCols(5);
    articulos.setRows(3);
    for (int c = 0; c < 5; ++c)
        articulos.setTextMatrix(2, c, QStringLiteral("x"));
    articulos.setTextMatrix(0, 0, QStringLiteral("Código"));
    tareas.setTextMatrix(0, 0, QStringLiteral("Código")); // a header alone is no line
    // A null entry in the list is skipped.
    EXPECT_FALSE(ModGlobal::GrillasTienenDatos({&tareas, nullptr}));
    EXPECT_TRUE(ModGlobal::GrillasTienenDatos({&tareas, &articulos}));
    // The last argument is the first column to clear: 1 keeps the code in column 0, 0 empties the
    // whole row.
    ModGlobal::LimpiaFilaGrilla(&articulos, 2, 1);
    EXPECT_EQ(articulos.TextMatrix(2, 0), QStringLiteral("x"));
    for (int c = 1; c < 5; ++c)
        EXPECT_EQ(articulos.TextMatrix(2, c), QString()) << c;
    ModGlobal::LimpiaFilaGrilla(&articulos, 2, 0);
    EXPECT_FALSE(ModGlobal::GrillasTienenDatos({&tareas, &articulos}));
}

TEST(MedidorTest, MideEnTwipsConLaFuente)
{
    QFont chica, grande;
    chica.setPointSize(8);
    grande.setPointSize(16);
    const MedidorTexto c = medidorDeFuente(chica);
    const MedidorTexto g = medidorDeFuente(grande);
    EXPECT_GT(c(QStringLiteral("X")), 0);
    // The tolerance of one letter's width leaves room for rounding and spacing in the font's
    // measures.
    EXPECT_NEAR(c(QStringLiteral("XXXX")), 4 * c(QStringLiteral("X")), 1e-6 + c(QStringLiteral("X")));
    EXPECT_GT(g(QStringLiteral("XXXX")), c(QStringLiteral("XXXX")));
    EXPECT_EQ(c(QString()), 0);
}

class EditoresDeFormularioTest : public ConDocumento {};

TEST_F(EditoresDeFormularioTest, LasCajasDeTextoDelFormularioComoEditores)
{
    QLineEdit e1, e2, e3;
    e1.setObjectName(QStringLiteral("txtEdit"));
    e2.setObjectName(QStringLiteral("txtEdit2"));
    e3.setObjectName(QStringLiteral("txtEdit3"));
    for (QLineEdit *e : {&e1, &e2, &e3}) {
        // Filled and shown beforehand, so the checks after InicializaGrids prove that it hides the
        // first two boxes and empties the third.
        e->setText(QStringLiteral("escrito"));
        e->show();
    }
    ClsCmnCptes c;
    c.InicializaGrids(&g1, &g2, &g3, &e1, &e2, &e3, medidorDeFuente(e1.font()), QStringLiteral("FC"), &g4);
    EXPECT_TRUE(e1.isHidden());
    EXPECT_TRUE(e2.isHidden());
    EXPECT_EQ(e3.text(), QString());
    EXPECT_GT(g2.ColWidth(ColArticulo::Codigo), 0);

    // The box takes on the column it is about to edit: its data field, its lookup table in the Tag
    // property and its length limit.
    c.TextPropiedades(&e2, ColArticulo::Codigo);
    EXPECT_EQ(Controles::DataFieldDe(&e2), QStringLiteral("IdArticulo"));
    EXPECT_EQ(e2.property("Tag").toString(), QStringLiteral("v_ma_articulos"));
    EXPECT_EQ(e2.maxLength(), 35);
    // No limit: the line edit still takes what the operator types.
    c.TextPropiedades(&e2, ColArticulo::PrecioUnitario);
    // 32767 is QLineEdit's default. The 35 left by the previous column must be lifted, and a
    // literal maximum of 0 would cut every text to nothing.
    EXPECT_EQ(e2.maxLength(), 32767);
    e2.setText(QStringLiteral("1234,50"));
    EXPECT_EQ(e2.text(), QStringLiteral("1234,50"));
}

} // namespace
