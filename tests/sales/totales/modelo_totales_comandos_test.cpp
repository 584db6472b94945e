// The totals dialog's duplicate-cheque test, key handler and activation on the model alone, with
// accept, cancel and lookup recorded.
#include "sales/totales/modelo_totales.h"

#include "startup/ajustes_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>

namespace {

using Ventas::ModeloTotales;

// Test double that replaces the model's accept, cancel, lookup and toolbar steps with entries in
// pasos. The key, click and activation handlers under test stay the real ones, so the order of
// pasos is the order in which they called out.
class ModeloRegistrado : public ModeloTotales {
public:
    void CmdAceptar_Click() override
    {
        // Recorded before the throw, so a refused accept still shows up as an attempt.
        pasos << QStringLiteral("aceptar");
        if (aceptarFalla)
            throw ErrorVB(5, QStringLiteral("falla"));
    }
    void cmdCancelar_Click() override { pasos << QStringLiteral("cancelar"); }
    void CmdConsultar() override { pasos << QStringLiteral("consultar"); }
    // Records the button and value, for example "boton5=1", and then always throws, so whatever a
    // click handler does afterwards proves that it survived the error.
    void TbarImpValue(int Boton, int Value) override
    {
        pasos << QStringLiteral("boton%1=%2").arg(Boton).arg(Value);
        throw ErrorVB(91, QStringLiteral("sin formulario"));
    }

    QStringList pasos;
    // When set, each later accept throws ErrorVB 5 after being recorded.
    bool aceptarFalla = false;
};

// Payment grid: titles, then lines of bank, series and number.
void lineas(ModeloTotales &m, const std::vector<std::array<const char *, 3>> &filas)
{
    m.MSFlexGrid2.setCols(18);
    // Row 0 holds the titles, so an empty list leaves a grid of one row with no payment to
    // compare.
    m.MSFlexGrid2.setRows(int(filas.size()) + 1);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // Series and number go into separate cells, while the duplicate check receives them
        // joined: "A" and "123" are matched by "A123".
        m.MSFlexGrid2.setTextMatrix(int(i) + 1, 2, QString::fromLatin1(filas[i][0]));
        m.MSFlexGrid2.setTextMatrix(int(i) + 1, 4, QString::fromLatin1(filas[i][1]));
        m.MSFlexGrid2.setTextMatrix(int(i) + 1, 5, QString::fromLatin1(filas[i][2]));
    }
}

class ComandosTotales : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        // This flag is global and would leak between tests, so it is cleared both before and after
        // each one.
        Ventas::gGeneracionPorLote = false;
    }
    void TearDown() override
    {
        Ventas::gGeneracionPorLote = false;
        ConAjustes::TearDown();
    }
};

TEST_F(ComandosTotales, ChequeDuplicadoEnOtraLinea)
{
    ModeloTotales m;
    // No grid row can be -7, so finding it afterwards shows that a search without a match leaves
    // the argument untouched.
    int fila = -7;
    lineas(m, {});
    EXPECT_FALSE(m.PagoCpteMPDuplicado(QStringLiteral("011"), QStringLiteral("A123"), fila));
    EXPECT_EQ(fila, -7);

    // Lines 1 and 3 hold one cheque, written in different letter case and with blanks.
    lineas(m, {{{" bn1", "a", "123 "}}, {{"BN2", "A", "123"}}, {{"BN1 ", " A", "123"}}});
    struct Caso {
        int editada;
        const char *banco;
        const char *cheque;
        bool duplicado;
        int fila;
    };
    const Caso casos[] = {
        {3, "Bn1", "A123", true, 1},   // editing line 3 reports line 1
        {1, "bn1 ", " a123", true, 3}, // editing line 1 reports line 3
        {2, "BN2", "A123", false, -7}, // a line is never its own duplicate
        {1, "BN1", "A124", false, -7}, // another number
    };
    for (const Caso &c : casos) {
        // The grid's current row marks the line being edited, which the check skips.
        m.MSFlexGrid2.setRow(c.editada);
        fila = -7;
        EXPECT_EQ(m.PagoCpteMPDuplicado(QString::fromLatin1(c.banco), QString::fromLatin1(c.cheque), fila),
                  c.duplicado)
            << c.editada << " " << c.banco;
        EXPECT_EQ(fila, c.fila) << c.editada << " " << c.banco;
    }
    // Of several matches the lowest row.
    lineas(m, {{{"X", "", "1"}}, {{"Y", "", "2"}}, {{"x", "", "1"}}, {{"X", "", "1"}}});
    // Rows 1, 3 and 4 hold the same cheque; with row 4 current, 1 and 3 remain and 1 must be
    // reported.
    m.MSFlexGrid2.setRow(4);
    EXPECT_TRUE(m.PagoCpteMPDuplicado(QStringLiteral("X"), QStringLiteral("1"), fila));
    EXPECT_EQ(fila, 1);
}

TEST_F(ComandosTotales, TeclasDelDialogo)
{
    struct Caso {
        int tecla;
        int shift;
        const char *paso; // "" none
        int tabAntes;
        int tabDespues;
        int teclaDespues;
    };
    // Key 13 switches between tabs 0 and 1 and is consumed (set to 0) only when shift is exactly
    // 1; with 0, 3 or 5 both tab and key stay as they were. The keys that run a step keep their
    // code.
    const Caso casos[] = {
        {116, 0, "consultar", 0, 0, 116},
        {116, 1, "consultar", 0, 0, 116},
        {27, 0, "cancelar", 0, 0, 27},
        {27, 2, "cancelar", 0, 0, 27},
        {113, 0, "aceptar", 0, 0, 113},
        {113, 1, "aceptar", 0, 0, 113},
        {13, 1, "", 0, 1, 0},
        {13, 1, "", 1, 0, 0},
        {13, 0, "", 0, 0, 13},
        {13, 3, "", 0, 0, 13},
        {13, 5, "", 1, 1, 13},
        {65, 1, "", 0, 0, 65},
    };
    for (const Caso &c : casos) {
        ModeloRegistrado m;
        m.SSTab1Tab = c.tabAntes;
        int tecla = c.tecla;
        m.Form_KeyDown(tecla, c.shift);
        // An empty paso must become an empty list, since a list holding one empty string would not
        // equal an untouched pasos.
        const QStringList esperado = *c.paso ? QStringList{QString::fromLatin1(c.paso)} : QStringList{};
        EXPECT_EQ(m.pasos, esperado) << c.tecla << "/" << c.shift;
        EXPECT_EQ(m.SSTab1Tab, c.tabDespues) << c.tecla << "/" << c.shift;
        EXPECT_EQ(tecla, c.teclaDespues) << c.tecla << "/" << c.shift;
    }
}

TEST_F(ComandosTotales, LosBotonesSiguenTrasUnPasoFallido)
{
    ModeloRegistrado m;
    // The toolbar step throws inside each click, yet "aceptar" must follow it.
    m.Command1_Click();
    m.Command2_Click();
    m.aceptarFalla = true;
    int f2 = 113;
    // Here the accept itself throws; the handler has to absorb the error, or it would escape and
    // fail the test.
    m.Form_KeyDown(f2, 0);
    EXPECT_EQ(m.pasos,
              (QStringList{QStringLiteral("boton5=1"), QStringLiteral("aceptar"), QStringLiteral("boton1=1"),
                           QStringLiteral("aceptar"), QStringLiteral("aceptar")}));
}

TEST_F(ComandosTotales, ActivacionConTotalManualYGeneracionPorLote)
{
    ModeloRegistrado m;
    const int sub = m.IndiceCampo(QStringLiteral("SubArticulos"));
    // The index becomes part of the expected focus name below, so a negative one stops the test
    // here.
    ASSERT_GE(sub, 0);
    m.Form_Activate();
    EXPECT_TRUE(m.focosPedidos.isEmpty());
    m.pTotalManual = true;
    m.Form_Activate();
    m.Form_Activate();
    // Two activations give two equal requests: the focus is asked for every time, unlike the batch
    // accept.
    EXPECT_EQ(m.focosPedidos, QStringList(2, QStringLiteral("txtfields(%1)").arg(sub)));
    EXPECT_TRUE(m.pasos.isEmpty());

    // The batch generation accepts once per showing, even when the accept is refused.
    Ventas::gGeneracionPorLote = true;
    m.aceptarFalla = true;
    m.empezarMostrado();
    m.Form_Activate();
    m.Form_Activate();
    EXPECT_EQ(m.pasos, QStringList{QStringLiteral("aceptar")});
    // Starting a new showing rearms the accept, so the next activation adds the second entry.
    m.empezarMostrado();
    m.Form_Activate();
    EXPECT_EQ(m.pasos.size(), 2);
}

} // namespace
