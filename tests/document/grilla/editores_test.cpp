// The properties of the cell editors and quick-entry boxes by grid column, and showing or hiding a
// column.
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/editor_celda.h"
#include "document/servicios/clscmncptes.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

struct Esperado {
    const char *nombre;
    int columna;
    const char *dataField;
    const char *tag;
    int maxLength;
};

class EditoresTest : public ::testing::Test {
protected:
    DialogosDePrueba dialogos; // nothing is asked or shown
    ClsCmnCptes cmn;           // no database: its settings read as missing
};

TEST_F(EditoresTest, PropiedadesPorClaseDeControlYColumna)
{
    const Esperado casos[] = {
        {"TxtAux3", 17, "ArtImporte", "", 0},
        {"txtEdit3", 0, "OCDescripcion", "MA_CUENTAS/SOLOIMPUTABLES", 200},
        {"txtEdit3", 2, "OCImporte", "", 0},
        {"txtEdit3", 5, "", "", 0},
        {"txtEdit", 0, "IdTarea", "v_ta_tareas", 4},
        {"TXTEDIT", 2, "HorasEstimadas", "", 0},
        {"txtEdit", 7, "", "", 0},
        {" txtEdit2 ", 0, "IdArticulo", "v_ma_articulos", 35},
        {"txtEdit2", 1, "Descripcion", "", 50},
        {"TxtAux1", 8, "Cantidad", "", 0},
        {"txtaux2", 2, "IdListaPrecioArticulo", "V_MA_PRECIOS", 4},
        {"TxtEdit2", 5, "IdUnidad", "V_TA_UNIDAD", 4},
        {"TxtEdit2", 11, "IdUnidadEquiv", "V_TA_UNIDAD", 4},
        {"TxtEdit2", 15, "Ud_Pr", "V_TA_UNIDAD", 4},
        {"TxtEdit2", 6, "IdDepositoArt", "V_TA_DEPOSITO", 4},
        {"TxtEdit2", 36, "TasaIVA", "", 0},
        {"TxtEdit2", 96, "ITC", "", 0},
        {"TxtEdit2", 9, "", "", 0},
        {"TxtEdit2", 119, "", "", 0},
        {"TxtEdit2", 500, "", "", 0},
        {"TxtEdit2", -1, "", "", 0},
        {"txtfields", 0, "", "", 0},
        {"TxtAux4", 0, "", "", 0},
    };
    for (const Esperado &e : casos) {
        // A control that held other values before.
        EditorCelda control(QString::fromLatin1(e.nombre));
        control.setProperty("DataField", QStringLiteral("CLIENTE"));
        control.setProperty("Tag", QStringLiteral("VT_CLIENTES"));
        control.setMaxLength(20);
        cmn.TextPropiedades(&control, e.columna);
        EXPECT_EQ(control.DataField(), QString::fromLatin1(e.dataField)) << e.nombre << ' ' << e.columna;
        EXPECT_EQ(control.Tag(), QString::fromLatin1(e.tag)) << e.nombre << ' ' << e.columna;
        EXPECT_EQ(control.maxLength(), e.maxLength) << e.nombre << ' ' << e.columna;
    }
}

TEST_F(EditoresTest, SinControlOSinLargoMaximoEsUnError)
{
    try {
        cmn.TextPropiedades(nullptr, 0);
        ADD_FAILURE() << "sin error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 91);
    }
    QObject sinLargo;
    sinLargo.setObjectName(QStringLiteral("txtEdit2"));
    try {
        cmn.TextPropiedades(&sinLargo, 0);
        ADD_FAILURE() << "sin error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 438);
    }
}

TEST_F(EditoresTest, MostrarYOcultarUnaColumna)
{
    GrillaFlex g;
    g.setCols(5);
    g.setColWidth(-1, 300);
    int redibujos = 0;
    QObject::connect(&g, &GrillaFlex::redibujoCambiado, [&](bool) { ++redibujos; });
    cmn.SetColVisible(&g, 2, true, 10, nullptr);
    EXPECT_EQ(g.ColWidth(2), 1000);
    cmn.SetColVisible(&g, 3, false);
    EXPECT_EQ(g.ColWidth(3), 0);
    EXPECT_TRUE(g.Redraw());
    EXPECT_EQ(redibujos, 4);

    // Outside the grid, or no grid: nothing changes and nothing is raised.
    for (int columna : {-1, 5, 99})
        cmn.SetColVisible(&g, columna, false);
    cmn.SetColVisible(nullptr, 0, true);
    EXPECT_EQ(g.ColWidth(0), 300);
    EXPECT_EQ(g.ColWidth(4), 300);
    EXPECT_TRUE(g.Redraw());
}

} // namespace
