// The packing listing's work rows on both engines: a primary run's pieces by article, a secondary
// run's by article, troop and sheet, ten to a row, under the workstation's key with "_X", which the
// romaneo reports' rows never share.
#include "weighing/informes/listado_empaque.h"

#include "platform/ui/botones_vb.h"
#include "weighing/informes/informes_prueba.h"

namespace {

using namespace modTropas;

// Fills the packing listing through GeneraAuxiliarEmpaque and reads the rows back under
// ClaveEmpaque(). Tests insert primary pieces with cuarteo and secondary ones with caja; the
// predicate given to fijarEmpaqueSecundario decides which source a run is read from, so it has to
// be set before the fill. The row layout depends on that choice too: a primary run's number goes
// to the pen column and a secondary run's to SECUENCIA. The last test covers a long key and a fill
// that fails halfway.
class ListadoEmpaque : public prueba::ConInformesRomaneo {
protected:
    void TearDown() override
    {
        // The predicate is held outside the fixture, so a test that leaves it set would turn the
        // next primary test into a secondary one.
        fijarEmpaqueSecundario({});
        ConInformesRomaneo::TearDown();
    }
    // The run is stored as text in IDCOMPROBANTE, with troop and sheet fixed, since a primary run
    // groups by article alone. The weight is a Valor so that a test can pass NULL.
    void cuarteo(const QString &corrida, const QString &articulo, const Valor &kg)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_TROPA_CUARTEODESP (IDTROPA, IDPLANILLA, IDARTICULO, KG, IDCOMPROBANTE, "
                "TC) VALUES (41, 7, ?, ?, ?, 'EMP')"),
            {Valor(articulo), kg, Valor(corrida)});
    }
    // Here the run is a number in IDPREPARACION, and troop and sheet vary because they are part of
    // the grouping.
    void caja(int corrida, int secuencia, const QString &articulo, int tropa, int planilla, double kg)
    {
        sql(QStringLiteral("INSERT INTO V_MV_TROPA_EMPAQUE (IDPLANILLA, IDTROPA, SECUENCIA, KG, IDARTICULO, "
                           "IDPREPARACION) VALUES (?, ?, ?, ?, ?, ?)"),
            {Valor(planilla), Valor(tropa), Valor(secuencia), Valor(kg), Valor(articulo), Valor(corrida)});
    }
    QList<QHash<QString, Valor>> listado()
    {
        return prueba::filasDe(db->gCnn(),
                               QStringLiteral("SELECT * FROM V_MV_TROPA_AUX WHERE USUARIO = ? ORDER BY ID"),
                               {Valor(ClaveEmpaque())});
    }
};

TEST_F(ListadoEmpaque, PrimarioDeDiezEnDiez)
{
    // A romaneo row of the same workstation stays.
    sql(QStringLiteral("INSERT INTO V_MV_TROPA_AUX (IDTROPA, USUARIO, SECUENCIA) VALUES (41, ?, 1)"),
        {Valor(ModGlobal::gSeccionIni)});
    // Weights 1 to 25 make each row's sum tell which pieces it holds: 1 to 10 give 55, 11 to 20
    // give 155, 21 to 25 give 115. The padded and the bare article must fall into one group, or
    // there would be more rows.
    for (int i = 1; i <= 25; ++i)
        cuarteo(QStringLiteral("745"), i % 2 ? QStringLiteral(" A'1 ") : QStringLiteral("A'1"), Valor(i));
    cuarteo(QStringLiteral("745"), QStringLiteral("B2"), Valor(12.5));
    // A piece without weight still counts: B2 has 3 pieces and 12.5 + 0 + 7.25 = 19.75.
    cuarteo(QStringLiteral("745"), QStringLiteral("B2"), Valor());
    cuarteo(QStringLiteral("745"), QStringLiteral("B2"), Valor(7.25));
    // Run 7450 begins with 745, so its 99 kilos would show up here if the run were matched by
    // prefix.
    cuarteo(QStringLiteral("7450"), QStringLiteral("B2"), Valor(99));
    ASSERT_TRUE(GeneraAuxiliarEmpaque(745));
    auto l = listado();
    ASSERT_EQ(l.size(), 4);
    const char *bultos[] = {"55", "155", "115", "19.75"};
    const char *piezas[] = {"10", "10", "5", "3"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(n(l[i], "BULTOS"), QString::fromLatin1(bultos[i]));
        EXPECT_EQ(n(l[i], "COL13"), QString::fromLatin1(piezas[i]));
        EXPECT_EQ(t(l[i], "corral"), QStringLiteral("745"));
        EXPECT_EQ(n(l[i], "SECUENCIA"), QStringLiteral("0"));
        EXPECT_EQ(n(l[i], "IDTROPA"), QStringLiteral("0"));
        EXPECT_EQ(n(l[i], "IDPLANILLA"), QStringLiteral("0"));
        EXPECT_EQ(t(l[i], "usuarioPlanilla"), QStringLiteral("0"));
        EXPECT_EQ(n(l[i], "PAGINA"), QString());
        EXPECT_EQ(t(l[i], "Tipo"), QString());
    }
    EXPECT_EQ(t(l[0], "IDARTICULO"), QStringLiteral(" A'1 ")); // as grouped
    EXPECT_EQ(n(l[0], "COL1"), QStringLiteral("1"));
    EXPECT_EQ(n(l[0], "COL10"), QStringLiteral("10"));
    EXPECT_EQ(n(l[2], "COL5"), QStringLiteral("25"));
    // The third row has five pieces, so its sixth cell stays NULL, while a piece of NULL weight is
    // written as 0.
    EXPECT_EQ(n(l[2], "COL6"), QString());
    EXPECT_EQ(n(l[3], "COL1"), QStringLiteral("12.5"));
    EXPECT_EQ(n(l[3], "COL2"), QStringLiteral("0"));
    EXPECT_EQ(n(l[3], "COL3"), QStringLiteral("7.25"));

    // A second listing with fewer rows leaves none of the first; a run without pieces leaves none.
    ASSERT_TRUE(GeneraAuxiliarEmpaque(7450));
    l = listado();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(t(l[0], "corral"), QStringLiteral("7450"));
    ASSERT_TRUE(GeneraAuxiliarEmpaque(1));
    EXPECT_TRUE(listado().isEmpty());
    EXPECT_EQ(lineas().size(), 1);
}

TEST_F(ListadoEmpaque, SecundarioPorTropaYPlanilla)
{
    fijarEmpaqueSecundario([] { return true; });
    caja(746, 1, QStringLiteral("C3"), 41, 7, 10);
    caja(746, 2, QStringLiteral("C3"), 42, 8, 20);
    // Boxes 1 and 3 meet in one row despite the trailing blank and the box of troop 42 between
    // them: 2 pieces, 10 + 30 = 40.
    caja(746, 3, QStringLiteral("C3 "), 41, 7, 30);
    caja(747, 1, QStringLiteral("C3"), 41, 7, 99);
    ASSERT_TRUE(GeneraAuxiliarEmpaque(746));
    const auto l = listado();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(t(l[0], "corral"), QString());
    EXPECT_EQ(n(l[0], "SECUENCIA"), QStringLiteral("746"));
    EXPECT_EQ(n(l[0], "IDTROPA"), QStringLiteral("41"));
    EXPECT_EQ(n(l[0], "IDPLANILLA"), QStringLiteral("7"));
    EXPECT_EQ(n(l[0], "COL13"), QStringLiteral("2"));
    EXPECT_EQ(n(l[0], "BULTOS"), QStringLiteral("40"));
    EXPECT_EQ(n(l[1], "IDTROPA"), QStringLiteral("42"));
    EXPECT_EQ(n(l[1], "IDPLANILLA"), QStringLiteral("8"));
    EXPECT_EQ(n(l[1], "BULTOS"), QStringLiteral("20"));
}

TEST_F(ListadoEmpaque, LaClaveLargaYUnaFalla)
{
    // The workstation key has 50 characters here and 52 with "_X"; the rows must still be found
    // under the whole of it.
    ModGlobal::gSeccionIni = QString(48, u'M') + QStringLiteral("|U");
    cuarteo(QStringLiteral("745"), QStringLiteral("A1"), Valor(5));
    ASSERT_TRUE(GeneraAuxiliarEmpaque(745));
    ASSERT_EQ(listado().size(), 1);
    EXPECT_EQ(ClaveEmpaque().size(), 52);

    cuarteo(QStringLiteral("745"), QStringLiteral("A1"), Valor(6));
    // Without COL13 the fill cannot write its rows. The listing from before has to survive with 5
    // kilos, not vanish or become 11, so removing the old rows and writing the new ones must stand
    // or fall together.
    sql("ALTER TABLE V_MV_TROPA_AUX DROP COLUMN COL13");
    dialogos->responder(vbOK);
    EXPECT_FALSE(GeneraAuxiliarEmpaque(745));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Error"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    ASSERT_EQ(listado().size(), 1);
    EXPECT_EQ(n(listado()[0], "BULTOS"), QStringLiteral("5"));
}

} // namespace
