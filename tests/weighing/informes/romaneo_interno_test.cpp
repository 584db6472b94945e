// The romaneo interno report on both engines: the work tables by troop (the head grid with the pen and
// buyer, the category rows and the weight classes by group), the complete heads' texts and the two
// previews.
#include "weighing/informes/romaneo_interno.h"

#include "platform/ui/botones_vb.h"
#include "weighing/informes/informes_prueba.h"
#include "weighing/informes/tablas_trabajo.h"

#include <QRegularExpression>

namespace {

using namespace modTropas;

// Checks the interno report from its work tables up to its two previews. Tests add a troop and its
// heads, call GeneraAuxiliarRomaneoInterno, then read the head grid with lineas() and the totals
// table with the two readers below, because that one table holds both category rows and weight
// class rows. ImprimeRomaneoInterno runs the whole path and leaves its PDF texts in captura.
// ClaseDePeso and TextosRomaneoInterno are also tested directly.
class RomaneoInterno : public prueba::ConInformesRomaneo {
protected:
    // Class rows are recognised by kg and bld both being NULL; a fill that set either one would
    // move them out of this reader.
    QList<QHash<QString, Valor>> clases()
    {
        return prueba::filasDe(
            db->gCnn(),
            QStringLiteral("SELECT * FROM V_MV_TROPA_AUXTOT WHERE USUARIO = ? AND kg IS NULL AND bld IS "
                           "NULL ORDER BY ID"),
            {Valor(ModGlobal::gSeccionIni)});
    }
    // Category rows carry their head count in bld, which is what separates them from the class
    // rows.
    QList<QHash<QString, Valor>> categorias()
    {
        return prueba::filasDe(
            db->gCnn(),
            QStringLiteral("SELECT * FROM V_MV_TROPA_AUXTOT WHERE USUARIO = ? AND bld IS NOT NULL "
                           "ORDER BY ID"),
            {Valor(ModGlobal::gSeccionIni)});
    }
};

TEST_F(RomaneoInterno, LaGrillaDeCabezas)
{
    tropa(41, 7, QStringLiteral("B,NO,6,6"));
    // Head 1 has a second weight of three decimals, to show the grid rounding 98.127 to 98.13.
    for (int i = 1; i <= 6; ++i)
        cabeza(41, 7, i, QStringLiteral("NO"), 100 + i, i == 1 ? 98.127 : 200 + i);
    ASSERT_TRUE(GeneraAuxiliarRomaneoInterno(41, 7));
    auto l = lineas();
    // A row takes five heads, two cells each, so six heads need two rows; the grid is then filled
    // up to twelve.
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(n(l[0], "COL1"), QStringLiteral("98.13"));
    EXPECT_EQ(n(l[0], "COL2"), QStringLiteral("101"));
    // COL9 and COL10 are the fifth head's pair, the second weight ahead of the first: 205, then
    // 105.
    EXPECT_EQ(n(l[0], "COL9"), QStringLiteral("205"));
    EXPECT_EQ(n(l[0], "COL10"), QStringLiteral("105"));
    EXPECT_EQ(n(l[0], "BULTOS"), QStringLiteral("0"));
    EXPECT_EQ(n(l[1], "COL1"), QStringLiteral("206"));
    EXPECT_EQ(n(l[1], "COL2"), QStringLiteral("106"));
    EXPECT_EQ(n(l[1], "COL3"), QString());
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(n(l[i], "SECUENCIA"), QString::number(i + 1));
        // Pen and buyer are repeated on the filler rows too, and their quotes must come through
        // unchanged.
        EXPECT_EQ(t(l[i], "CORRAL"), QStringLiteral("C'3"));
        EXPECT_EQ(t(l[i], "UsuarioPlanilla"), QStringLiteral("FRIGORIFICO O'HARA"));
        if (i >= 2) {
            EXPECT_EQ(n(l[i], "BULTOS"), QString());
            EXPECT_EQ(n(l[i], "COL1"), QString());
        }
        EXPECT_EQ(n(l[i], "PAGINA"), QString());
    }

    // Twelve rows hold 60 heads. Head 61 opens row 13 and fills just its first pair, so twelve is
    // a minimum and not a limit.
    for (int i = 7; i <= 61; ++i)
        cabeza(41, 7, i, QStringLiteral("NO"), 100, 100);
    ASSERT_TRUE(GeneraAuxiliarRomaneoInterno(41, 7));
    l = lineas();
    ASSERT_EQ(l.size(), 13);
    EXPECT_EQ(n(l[12], "COL1"), QStringLiteral("100"));
    EXPECT_EQ(n(l[12], "COL3"), QString());
    EXPECT_EQ(n(l[11], "COL10"), QStringLiteral("100"));

    // No heads: the filler rows 2 to 12 only, no totals; troop or sheet 0 touches nothing.
    sql("DELETE FROM V_MV_TROPA_ROMANEO");
    ASSERT_TRUE(GeneraAuxiliarRomaneoInterno(41, 7));
    l = lineas();
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(n(l[0], "SECUENCIA"), QStringLiteral("2"));
    EXPECT_TRUE(totales().isEmpty());
    // A zero troop or sheet returns true and leaves the 11 rows of the fill before, so success
    // alone does not mean that the table was refilled.
    ASSERT_TRUE(GeneraAuxiliarRomaneoInterno(0, 7));
    ASSERT_TRUE(GeneraAuxiliarRomaneoInterno(41, 0));
    EXPECT_EQ(lineas().size(), 11);
}

TEST_F(RomaneoInterno, ClasesDePeso)
{
    // The limits depend on the category, in either letter case: class 1 still takes 18 for BR, 99
    // for NO and 13 for CO, and half a kilo more is class 2. Class 0 means that the weight counts
    // nowhere, as for 0, 1 or 10000 kilos.
    struct Caso {
        const char *categoria;
        double kilos;
        int clase;
    } casos[] = {{"BR", 18, 1},    {"br", 18.5, 2}, {"NO", 99, 1},    {"NO", 99.5, 2},  {"VQ", 139.2, 6},
                 {"NO", 149.5, 7}, {"CO", 13, 1},   {"OV", 13.5, 2},  {"co", 17.5, 3},  {"NO", 1, 0},
                 {"NO", 0, 0},     {"NO", 9999, 7}, {"NO", 10000, 0}, {"BR", 9999.5, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.categoria) + " " + std::to_string(c.kilos));
        EXPECT_EQ(ClaseDePeso(QString::fromLatin1(c.categoria), c.kilos), c.clase);
    }
}

TEST_F(RomaneoInterno, CategoriasYClasesPorGrupo)
{
    tropa(41, 7, QStringLiteral("O,BR,2,2"));
    cabeza(41, 7, 1, QStringLiteral("BR"), 18, 18.5);
    cabeza(41, 7, 2, QStringLiteral("NO"), 99, 99.5);
    // "no" joins "NO" and its side of 0 adds nothing: 99 + 99.5 + 139.2 = 337.7 over two heads.
    // The head counts in bld although one side is missing.
    cabeza(41, 7, 3, QStringLiteral("no"), 139.2, 0);
    cabeza(41, 7, 4, QStringLiteral("CO"), 12, 16);
    ASSERT_TRUE(GeneraAuxiliarRomaneoInterno(41, 7));
    const auto cats = categorias();
    ASSERT_EQ(cats.size(), 3);
    EXPECT_EQ(t(cats[0], "categoria"), QStringLiteral("BR"));
    EXPECT_EQ(n(cats[0], "kg"), QStringLiteral("36.5"));
    EXPECT_EQ(n(cats[0], "bld"), QStringLiteral("1"));
    EXPECT_EQ(t(cats[2], "categoria"), QStringLiteral("NO"));
    EXPECT_EQ(n(cats[2], "kg"), QStringLiteral("337.7"));
    EXPECT_EQ(n(cats[2], "bld"), QStringLiteral("2"));

    const auto cl = clases();
    ASSERT_EQ(cl.size(), 3); // the other categories, BR and CO; no OV row
    EXPECT_EQ(t(cl[0], "categoria"), QString());
    // The group of other categories is stored as an empty text, not as NULL, which the text
    // comparison above does not tell apart.
    EXPECT_FALSE(cl[0].value(QStringLiteral("CATEGORIA")).esNull());
    EXPECT_EQ(n(cl[0], "rCR"), QStringLiteral("1")); // 99
    EXPECT_EQ(n(cl[0], "kgCR"), QStringLiteral("99"));
    EXPECT_EQ(n(cl[0], "rco"), QStringLiteral("1")); // 99.5
    EXPECT_EQ(n(cl[0], "rA1"), QStringLiteral("1")); // 139.2
    EXPECT_EQ(n(cl[0], "kgA1"), QStringLiteral("139.2"));
    EXPECT_EQ(n(cl[0], "rA2"), QStringLiteral("0")); // the side of 0 counts nowhere
    EXPECT_EQ(t(cl[1], "categoria"), QStringLiteral("BR"));
    // Classes count sides, not heads: the one BR head has 18 in the first class and 18.5 in the
    // second.
    EXPECT_EQ(n(cl[1], "rCR"), QStringLiteral("1"));
    EXPECT_EQ(n(cl[1], "rco"), QStringLiteral("1"));
    EXPECT_EQ(n(cl[1], "kgco"), QStringLiteral("18.5"));
    EXPECT_EQ(t(cl[2], "categoria"), QStringLiteral("CO"));
    EXPECT_EQ(n(cl[2], "rCR"), QStringLiteral("1"));
    EXPECT_EQ(n(cl[2], "rco"), QStringLiteral("1"));
    EXPECT_EQ(n(cl[2], "kgbo"), QStringLiteral("0"));
}

TEST_F(RomaneoInterno, TextosDeLasCabezasCompletas)
{
    // Sequences are out of step with the categories on purpose. The range goes by category, from
    // AB's head 9 to VQ's head 4, hence "9 al 4"; by sequence it would read "4 al 9".
    cabeza(41, 7, 9, QStringLiteral("AB"), 100, 100);
    cabeza(41, 7, 4, QStringLiteral("VQ"), 100, 100);
    cabeza(41, 7, 5, QStringLiteral("no"), 100, 100);
    cabeza(41, 7, 6, QStringLiteral("NO"), 100, 100);
    cabeza(41, 7, 7, QStringLiteral("NO"), 0, 100); // incomplete
    const TextosInterno t = TextosRomaneoInterno(41, 7);
    EXPECT_EQ(t.cabezas, 4);
    EXPECT_EQ(t.rango, QStringLiteral("9 al 4"));
    EXPECT_EQ(t.resumen, QStringLiteral("AB-1 / NO-2 / VQ-1 / "));
    EXPECT_EQ(t.cantidades, QStringLiteral("AB:1 / NO:2 / VQ:1 / "));
    // A sheet without heads gives an empty range, without a lone "al".
    EXPECT_EQ(TextosRomaneoInterno(41, 8).rango, QString());
}

TEST_F(RomaneoInterno, ImprimeLosDosInformes)
{
    tropa(41, 7, QStringLiteral("B,NO,2,2"));
    // Each head lacks one side, so neither is complete: the count must print as 0 and the garron,
    // category and run labels must stay blank, while the category and class rows still include
    // both heads.
    cabeza(41, 7, 1, QStringLiteral("NO"), 0, 150.5);
    cabeza(41, 7, 2, QStringLiteral("VQ"), 120, 0);
    ImprimeRomaneoInterno(41, 7);
    ASSERT_EQ(captura->archivos, (QStringList{QString::fromLatin1(ReporteRomaneoInterno),
                                              QString::fromLatin1(ReporteRomaneoInternoTropa)}));
    for (const QString &texto : captura->textos) {
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Cabezas completas: 0\\s"))))
            << texto.toStdString();
        // Each pattern looks for something printed after the label on the same line, so a match
        // means that the field is not blank.
        for (const char *vacia : {"Garrones: *\\S", "Por categoria: *\\S", "Corridas: *\\S"})
            EXPECT_FALSE(texto.contains(QRegularExpression(QString::fromLatin1(vacia)))) << vacia;
        EXPECT_TRUE(texto.contains(QStringLiteral("Tropa: 41")));
    }
    const QString &interno = captura->textos[0];
    EXPECT_TRUE(interno.contains(QStringLiteral("FRIGORIFICO O'HARA"))) << interno.toStdString();
    // The decimal comma comes from the Argentine locale set by the fixture.
    EXPECT_TRUE(interno.contains(QStringLiteral("150,5"))) << interno.toStdString();
    // The category rows and the class rows, once.
    EXPECT_EQ(interno.count(QStringLiteral("Cab.: 1")), 2) << interno.toStdString();
    EXPECT_TRUE(interno.contains(QStringLiteral("C7: 1"))) << interno.toStdString();
    EXPECT_TRUE(captura->textos[1].contains(QStringLiteral("Comprador: CB1")))
        << captura->textos[1].toStdString();

    dialogos->responder(vbOK);
    ImprimeRomaneoInterno(0, 7);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Seleccione una tropa!"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(captura->textos.size(), 2);
}

TEST_F(RomaneoInterno, UnaFallaNoImprimeYDejaLasFilas)
{
    tropa(41, 7, QStringLiteral("B,NO,1,1"));
    cabeza(41, 7, 1, QStringLiteral("NO"), 100, 100);
    ImprimeRomaneoInterno(41, 7);
    ASSERT_EQ(captura->textos.size(), 2);
    const auto antes = lineas();
    cabeza(41, 7, 2, QStringLiteral("NO"), 100, 100);
    // The second head would fill COL3 and COL4 of the first row. With the totals table gone the
    // fill fails, and the lines must come back exactly as they were, without that head.
    sql("DROP TABLE V_MV_TROPA_AUXTOT");
    dialogos->responder(vbOK);
    ImprimeRomaneoInterno(41, 7);
    EXPECT_EQ(captura->textos.size(), 2);
    EXPECT_EQ(dialogos->ultimo().titulo, TituloAviso);
    EXPECT_EQ(lineas(), antes);
}

} // namespace
