// The document-services object's creation from the settings, and its grid row helpers.
#include "document/documento_prueba.h"
#include "support/dialogos_prueba.h"

using namespace prueba;

namespace {

class CreacionTest : public ConDocumento {};

TEST_F(CreacionTest, LargoDeDescripcion)
{
    const std::pair<const char *, int> casos[] = {{"80abc", 80}, {"0", 100},  {"", 100},     {"abc", 100},
                                                  {"12.6", 13},  {" 40", 40}, {"99999", 100}};
    for (const auto &[valor, largo] : casos) {
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        ajuste("LenDescripcion", valor);
        EXPECT_EQ(ClsCmnCptes().gLenDesc, largo) << valor;
    }
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    EXPECT_EQ(ClsCmnCptes().gLenDesc, 100);
}

TEST_F(CreacionTest, ValoresDeLosAjustes)
{
    {
        ClsCmnCptes c;
        EXPECT_FALSE(c.AsientosXStock());
        EXPECT_FALSE(c.EntregadoMostrador());
        EXPECT_EQ(c.PIVA(), 0);
        EXPECT_FALSE(c.DebitoProveedor);
        EXPECT_FALSE(c.esElectronica);
        EXPECT_TRUE(c.NPP_Cliente.isEmpty());
    }
    ajuste("AsientosXStock", "si");
    ajuste("entregado_mostrador", "S");
    ajuste("PIVA", "10,5");
    ClsCmnCptes c;
    EXPECT_TRUE(c.AsientosXStock());
    EXPECT_FALSE(c.EntregadoMostrador());
    EXPECT_DOUBLE_EQ(c.PIVA(), 10.5);
}

class FilasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.setRows(5);
        const char *codigos[] = {"Código", "A1", " a1 ", "B2", "a1"};
        for (int r = 0; r < 5; ++r)
            g.setTextMatrix(r, 0, QString::fromUtf8(codigos[r]));
    }
    DialogosDePrueba dialogos;
    GrillaFlex g;
    ClsCmnCptes cmn;
};

TEST_F(FilasTest, ArticuloRepetido)
{
    int fila = -7;
    EXPECT_TRUE(cmn.ArticuloRepetido(g, QStringLiteral("A1"), 1, fila));
    EXPECT_EQ(fila, 2); // the lowest other row, case and blanks ignored
    EXPECT_TRUE(cmn.ArticuloRepetido(g, QStringLiteral("  A1"), 2, fila));
    EXPECT_EQ(fila, 1);
    fila = -7;
    EXPECT_FALSE(cmn.ArticuloRepetido(g, QStringLiteral("B2"), 3, fila));
    EXPECT_EQ(fila, -7);
    // Row 0 is never a line, even when ignoring another row.
    EXPECT_FALSE(cmn.TareaRepetida(g, QStringLiteral("código"), 4, fila));
    EXPECT_TRUE(cmn.OtrosConceptosRepetidos(g, QStringLiteral("b2"), 0, fila));
    EXPECT_EQ(fila, 3);
}

TEST_F(FilasTest, ExisteEnGridMiraTambienLaCabecera)
{
    EXPECT_TRUE(cmn.ExisteEnGrid(g, QStringLiteral("CÓDIGO ")));
    EXPECT_TRUE(cmn.ExisteEnGrid(g, QStringLiteral("b2")));
    EXPECT_FALSE(cmn.ExisteEnGrid(g, QStringLiteral("C3")));
}

TEST_F(FilasTest, PintarFilaDejaLaFilaPintadaComoActual)
{
    g.setCols(4);
    g.fijarCeldaActual(1, 2);
    cmn.PintarFila(3, g, ColorRGB(0, 0, 255));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(g.index(3, c).data(GrillaFlex::RolColorFondo), QVariant(0xFF0000)) << c;
    EXPECT_EQ(g.index(2, 0).data(GrillaFlex::RolColorFondo), QVariant());
    EXPECT_THROW(cmn.PintarFila(5, g, 0), ErrorVB);
}

TEST_F(FilasTest, PintarColumaIgnoraLoQueFalla)
{
    g.setCols(3);
    g.fijarCeldaActual(2, 0);
    cmn.PintarColuma(1, &g, -1, -1, 255);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(g.index(r, 1).data(GrillaFlex::RolColorFondo), QVariant(255)) << r;
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);

    cmn.PintarColuma(2, &g, 3, 99, 7);
    EXPECT_EQ(g.index(4, 2).data(GrillaFlex::RolColorFondo), QVariant(7));
    EXPECT_EQ(g.index(2, 2).data(GrillaFlex::RolColorFondo), QVariant());
    cmn.PintarColuma(9, &g, -1, -1, 7);
    cmn.PintarColuma(0, nullptr, -1, -1, 7);
    EXPECT_EQ(g.Row(), 2);
}

TEST_F(FilasTest, NumeroEsFraccion)
{
    const std::pair<Valor, bool> casos[] = {
        {Valor("2.5"), true},   {Valor("2,5"), true}, {Valor(""), false}, {Valor(), false},
        {Valor(0), false},      {Valor("3"), false},  {Valor(2.5), true}, {Valor("abc"), false},
        {Valor("-0.25"), true}, {Valor(32767), false}};
    for (const auto &[v, fraccion] : casos)
        EXPECT_EQ(cmn.NumeroEsFraccion(v), fraccion) << v.textoNoNulo().toStdString();
    try {
        cmn.NumeroEsFraccion(Valor("40000.5"));
        ADD_FAILURE() << "sin error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 6);
    }
}

} // namespace
