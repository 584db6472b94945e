// The stations' grid cell editor over a short grid: opening over a cell below the grid's visible
// height, or moving down onto one, scrolls the grid one row; a cell that shows leaves it still.
#include "support/base_prueba.h"
#include "weighing/editor_grilla.h"

#include <gtest/gtest.h>

namespace {

class EditorGrillaCorta : public prueba::ConBase {
protected:
    void SetUp() override
    {
        ConBase::SetUp();
        g.setCols(2);
        g.setRows(6);
        g.setFixedRows(1);
        for (int f = 0; f < g.Rows(); ++f)
            g.setRowHeight(f, 100);
        g.setHeight(350); // the header and two and a half rows show
    }
    GrillaFlex g;
    EditorCelda txt{QStringLiteral("txtEdit")};
    QList<bool> focos;
    EditorGrilla ed{g,
                    txt,
                    {.edita = [] { return true; },
                     .abre = [](int) { return true; },
                     .numerica = [](int) { return false; },
                     .propiedades = [](int) {},
                     .focoGrilla = [this] { ed.confirma(); },
                     .foco = [this](bool enEditor) { focos << enEditor; }}};
};

TEST_F(EditorGrillaCorta, UnaCeldaBajoLoVisibleDesplazaLaGrillaUnaFila)
{
    g.setRow(2);
    g.setCol(1);
    ed.abre('5');
    EXPECT_TRUE(txt.isVisible());
    EXPECT_EQ(g.TopRow(), 1) << "row 2 shows whole";

    ed.tecla(EditorGrilla::TeclaAbajo);
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("5"));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.TopRow(), 2) << "row 3 is cut by the grid's height";

    g.setCol(1);
    ed.abre(0);
    EXPECT_EQ(g.TopRow(), 2) << "row 3 shows once scrolled";
    ed.tecla(EditorGrilla::TeclaAbajo);
    EXPECT_EQ(g.TopRow(), 3);
    EXPECT_EQ(focos, (QList<bool>{true, false, true, false}));
}

} // namespace
