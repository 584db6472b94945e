// The romaneo playa report on both engines: the two-column and five-column work tables of a troop and
// sheet, their totals and pages, the report shown once per page with the GARRON range, the yield
// setting, a failed fill and two program instances under one workstation key.
#include "weighing/informes/romaneo_playa.h"

#include "output/printwork/aux_mv_cpte.h"

#include "platform/ui/botones_vb.h"
#include "weighing/informes/informes_prueba.h"
#include "weighing/informes/tablas_trabajo.h"
#include <QRegularExpression>

namespace {

using namespace modTropas;

// Checks the playa report in its two layouts and the printing that picks between them.
// GeneraAuxiliarRomaneoPlaya2Columnas and its five-column counterpart fill the work tables for a
// troop and sheet and hand back the page count by reference. ImprimeRomaneoPlaya chooses the
// layout from the troop's detail text and shows one preview per page. The two-column layout keeps
// its totals among the lines, the five-column one in a table of its own, so tests read lineas()
// and totales() accordingly.
class RomaneoPlaya : public prueba::ConInformesRomaneo {
protected:
    // n heads of troop 41, sheet 7 from sequence `desde`, the left side 100 + i, the right side 200 + i.
    void cabezas(int cantidad, const QString &categoria, int desde = 1)
    {
        // Weights follow the sequence, so a cell tells its head and side: 136 is the left side of
        // head 36, 236 its right side.
        for (int i = 0; i < cantidad; ++i)
            cabeza(41, 7, desde + i, categoria, 100 + desde + i, 200 + desde + i);
    }
};

TEST_F(RomaneoPlaya, DosColumnasLineasYTotales)
{
    cabezas(20, QStringLiteral("NO"));
    cabeza(41, 7, 21, QStringLiteral("VQ"), 112.5, 110.25);
    // Starts at 9 to show that the fill sets the count itself and does not add to what it was
    // given.
    std::int16_t paginas = 9;
    ASSERT_TRUE(GeneraAuxiliarRomaneoPlaya2Columnas(41, 7, paginas));
    EXPECT_EQ(paginas, 1);
    const auto l = lineas();
    ASSERT_EQ(l.size(), 22); // 21 heads, no blank line, the second category's totals on line 22
    EXPECT_EQ(t(l[0], "CLASIF"), QStringLiteral("NO"));
    // The right side comes first in the pair: COL1 is 201 and COL2 is 101.
    EXPECT_EQ(n(l[0], "COL1"), QStringLiteral("201"));
    EXPECT_EQ(n(l[0], "COL2"), QStringLiteral("101"));
    EXPECT_EQ(n(l[0], "BULTOS"), QStringLiteral("21"));
    EXPECT_EQ(n(l[0], "PAGINA"), QStringLiteral("1"));
    // Line 21 holds head 21 and the first category's totals.
    EXPECT_EQ(n(l[20], "COL1"), QStringLiteral("110.25"));
    EXPECT_EQ(n(l[20], "COL2"), QStringLiteral("112.5"));
    EXPECT_EQ(t(l[20], "CLASIFTOT"), QStringLiteral("NO"));
    // One left and one right half for each of the 20 heads.
    EXPECT_EQ(n(l[20], "COL5"), QStringLiteral("20"));
    EXPECT_EQ(n(l[20], "COL6"), QStringLiteral("20"));
    // 20 heads: left 101..120, right 201..220.
    EXPECT_EQ(n(l[20], "COL7"), QStringLiteral("6420"));
    EXPECT_EQ(n(l[21], "SECUENCIA"), QStringLiteral("22"));
    EXPECT_EQ(t(l[21], "CLASIFTOT"), QStringLiteral("VQ"));
    EXPECT_EQ(n(l[21], "COL7"), QStringLiteral("222.75"));
    EXPECT_EQ(n(l[21], "COL1"), QString());
    // This layout writes no rows in the totals table.
    EXPECT_EQ(totales().size(), 0);
}

TEST_F(RomaneoPlaya, DosColumnasPocasCabezasYDoceCategorias)
{
    // Twelve categories of one head each (and a head without category): only ten totals lines.
    const QStringList cats{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"),
                           QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("A6"),
                           QStringLiteral("A7"), QStringLiteral("A8"), QStringLiteral("A9"),
                           QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")};
    for (int i = 0; i < cats.size(); ++i)
        cabeza(41, 7, i + 1, cats[i], 50, 50);
    std::int16_t paginas = 1;
    ASSERT_TRUE(GeneraAuxiliarRomaneoPlaya2Columnas(41, 7, paginas));
    const auto l = lineas();
    ASSERT_EQ(l.size(), 30); // 12 heads, blank lines 13 to 21, totals lines 22 to 30
    EXPECT_EQ(n(l[12], "SECUENCIA"), QStringLiteral("13"));
    EXPECT_EQ(n(l[12], "COL1"), QString());
    EXPECT_EQ(t(l[20], "CLASIFTOT"), QStringLiteral("A1"));
    EXPECT_EQ(t(l[29], "CLASIFTOT"), QStringLiteral("B1"));
    EXPECT_EQ(n(l[29], "COL7"), QStringLiteral("100"));

    // Troop or sheet 0 writes nothing and leaves the count.
    paginas = 5;
    // Both calls return true, yet the page count stays 5 and the 30 lines are those of the earlier
    // fill; a caller cannot take true as proof of fresh rows.
    ASSERT_TRUE(GeneraAuxiliarRomaneoPlaya2Columnas(0, 7, paginas));
    ASSERT_TRUE(GeneraAuxiliarRomaneoPlaya2Columnas(41, 0, paginas));
    EXPECT_EQ(paginas, 5);
    EXPECT_EQ(lineas().size(), 30);

    // A sheet without weighings, printed twice: its 21 blank lines once, nothing of the sheet before.
    for (int vez = 0; vez < 2; ++vez)
        ASSERT_TRUE(GeneraAuxiliarRomaneoPlaya2Columnas(42, 7, paginas));
    // lineas() filters by key and not by troop, so 21 rows show both that troop 41's thirty are
    // gone and that the second run replaced the first instead of doubling it.
    const auto vacia = lineas();
    ASSERT_EQ(vacia.size(), 21);
    EXPECT_EQ(n(vacia[20], "SECUENCIA"), QStringLiteral("21"));
    EXPECT_EQ(n(vacia[0], "IDTROPA"), QStringLiteral("42"));
}

TEST_F(RomaneoPlaya, DosColumnasMasDeSetentaCabezasSiguenEnOtraPagina)
{
    // A page has 35 lines with two heads each, 70 in all, so head 71 is the first that needs a
    // second page.
    cabezas(71, QStringLiteral("NO"));
    std::int16_t paginas = 1;
    ASSERT_TRUE(GeneraAuxiliarRomaneoPlaya2Columnas(41, 7, paginas));
    EXPECT_EQ(paginas, 2);
    const auto l = lineas();
    ASSERT_EQ(l.size(), 36);
    for (int i = 0; i < 35; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(n(l[i], "COL2"), QString::number(101 + i));
        EXPECT_EQ(n(l[i], "COL4"), QString::number(136 + i));
    }
    EXPECT_EQ(n(l[35], "PAGINA"), QStringLiteral("2"));
    // Line numbers start again at 1 on each page in this layout, and page 2 gets no blank lines:
    // the 36 rows are 35 and 1.
    EXPECT_EQ(n(l[35], "SECUENCIA"), QStringLiteral("1"));
    EXPECT_EQ(n(l[35], "COL2"), QStringLiteral("171"));
}

TEST_F(RomaneoPlaya, CincoColumnasUnaPagina)
{
    cabezas(40, QStringLiteral("BR"));
    std::int16_t paginas = 1;
    ASSERT_TRUE(GeneraAuxiliarRomaneoPlaya5Columnas(41, 7, paginas));
    EXPECT_EQ(paginas, 1);
    const auto l = lineas();
    ASSERT_EQ(l.size(), 25);
    EXPECT_EQ(n(l[0], "COL1"), QStringLiteral("101")); // left sides only
    EXPECT_EQ(n(l[0], "COL2"), QStringLiteral("126"));
    EXPECT_EQ(t(l[0], "CLASIF2"), QStringLiteral("BR"));
    EXPECT_EQ(n(l[14], "COL2"), QStringLiteral("140"));
    EXPECT_EQ(n(l[15], "COL2"), QString());
    EXPECT_EQ(t(l[15], "CLASIF2"), QString());
    EXPECT_EQ(n(l[24], "COL1"), QStringLiteral("125"));
    EXPECT_EQ(n(l[24], "BULTOS"), QStringLiteral("40"));
    const auto tot = totales();
    ASSERT_EQ(tot.size(), 1);
    // The one page carries the troop's totals: both sides.
    EXPECT_EQ(n(tot[0], "rBO"), QString::number(40 * 300 + 2 * (40 * 41 / 2)));
    // The totals columns read against their names: rBO holds the kilos and kgBO the number of
    // heads.
    EXPECT_EQ(n(tot[0], "kgBO"), QStringLiteral("40"));
    // A category that the troop does not have stays NULL, unlike one that is just missing from a
    // page.
    EXPECT_EQ(n(tot[0], "rOV"), QString());
}

TEST_F(RomaneoPlaya, LaMarcaDeLaMediaOvinaNoPesaEnLosTotales)
{
    // Two ovine heads weighed whole: their weight on the left, the smallest amount on the right.
    cabeza(41, 7, 1, QStringLiteral("CO"), 0.0001, 22.5);
    cabeza(41, 7, 2, QStringLiteral("CO"), 0.0001, 20);
    std::int16_t paginas = 1;
    ASSERT_TRUE(GeneraAuxiliarRomaneoPlaya5Columnas(41, 7, paginas));
    const auto tot = totales();
    ASSERT_EQ(tot.size(), 1);
    EXPECT_EQ(n(tot[0], "rCO"), QStringLiteral("42.5"));
    EXPECT_EQ(n(tot[0], "kgCO"), QStringLiteral("2"));
}

TEST_F(RomaneoPlaya, CincoColumnasTresPaginasConSusTotales)
{
    // Page 1: 125 "BR"; page 2: 100 "cp" and 25 "XX"; page 3: 10 "BR" and 5 "cp".
    cabezas(125, QStringLiteral("BR"));
    // A page holds five columns of 25, 125 heads. The blocks are sized to the page breaks: heads 1
    // to 125, 126 to 250 and 251 to 265.
    cabezas(100, QStringLiteral("cp"), 126);
    cabezas(25, QStringLiteral("XX"), 226);
    cabezas(10, QStringLiteral("BR"), 251);
    cabezas(5, QStringLiteral("cp"), 261);
    std::int16_t paginas = 1;
    ASSERT_TRUE(GeneraAuxiliarRomaneoPlaya5Columnas(41, 7, paginas));
    EXPECT_EQ(paginas, 3);
    const auto l = lineas();
    // The last page has 15 heads, all in its first column, so it needs 15 lines and is not filled
    // up to 25.
    ASSERT_EQ(l.size(), 25 + 25 + 15);
    // Line numbers run on across pages here, so page 3 starts at 51.
    EXPECT_EQ(n(l[50], "SECUENCIA"), QStringLiteral("51"));
    EXPECT_EQ(n(l[50], "PAGINA"), QStringLiteral("3"));
    const auto tot = totales();
    ASSERT_EQ(tot.size(), 3);
    const auto suma = [](int desde, int hasta) {
        return QString::number((desde + hasta) * (hasta - desde + 1) / 2);
    };
    // Page 1: its own cells (left sides 101..225); "cp" absent there shows 0 and 0.
    EXPECT_EQ(n(tot[0], "rBO"), suma(101, 225));
    EXPECT_EQ(n(tot[0], "kgBO"), QStringLiteral("125"));
    // "cp" comes later in the troop, so this page has 0 for it and not NULL.
    EXPECT_EQ(n(tot[0], "rCA"), QStringLiteral("0"));
    EXPECT_EQ(n(tot[0], "kgCA"), QStringLiteral("0"));
    EXPECT_EQ(n(tot[1], "rCA"), suma(226, 325));
    EXPECT_EQ(n(tot[1], "kgCA"), QStringLiteral("100"));
    EXPECT_EQ(n(tot[1], "kgBO"), QStringLiteral("0"));
    // Page 3: the troop's totals, both sides.
    EXPECT_EQ(n(tot[2], "rBO"), QString::number(suma(101, 225).toInt() + suma(201, 325).toInt() +
                                                suma(351, 360).toInt() + suma(451, 460).toInt()));
    EXPECT_EQ(n(tot[2], "kgBO"), QStringLiteral("135"));
    EXPECT_EQ(n(tot[2], "kgCA"), QStringLiteral("105"));
    // These categories are nowhere in the troop, so their columns are NULL on each of the three
    // pages.
    for (const auto &f : tot)
        for (const char *c : {"rOV", "kgOV", "rCR", "rCO"})
            EXPECT_EQ(n(f, c), QString()) << c;
}

TEST_F(RomaneoPlaya, ElegirLaDisposicion)
{
    // The first line with a type in its first field decides, in either letter case. Empty lines
    // and lines with an empty type are passed over, so ",NO" followed by "B" is bovine, but "O"
    // followed by "B" is not. The type is not trimmed, so " B" fails, and an empty detail is not
    // bovine.
    struct Caso {
        const char *detalle;
        bool bovino;
    } casos[] = {{"b,NO,1,1", true},
                 {" B,NO,1,1", false},
                 {"\r\nB,NO,1,1", true},
                 {",NO,1,1\r\nB,NO,1,1", true},
                 {"O,NO,1,1\r\nB,NO,1,1", false},
                 {"", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.detalle);
        EXPECT_EQ(EsBovinoPlaya(QString::fromLatin1(c.detalle)), c.bovino);
    }
}

TEST_F(RomaneoPlaya, ImprimeUnaVistaPorPaginaConElGarron)
{
    tropa(41, 7, QStringLiteral("O,CO,260,260"));
    // Heads 1 and 2 lack a side each, so the range must begin at 3 even though both are printed
    // and counted.
    cabeza(41, 7, 1, QStringLiteral("CO"), 0, 12); // incomplete: left side 0
    cabeza(41, 7, 2, QStringLiteral("CO"), 12, 0);
    cabezas(14, QStringLiteral("CO"), 3);            // 3 .. 16 complete
    cabeza(41, 7, 17, QStringLiteral("CO"), 13, 14); // complete
    cabezas(240, QStringLiteral("CO"), 18);          // 18 .. 257
    ImprimeRomaneoPlaya(41, 7);
    // 257 heads at 125 a page take three pages, and each page is a preview of its own.
    ASSERT_EQ(captura->textos.size(), 3);
    // The range is the first and the last complete head with 16 blanks between them, one text for
    // the whole sheet and the same on all pages.
    const QString rango = QStringLiteral("3") + QString(16, u' ') + QStringLiteral("257");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(captura->archivos[i], QString::fromLatin1(ReporteRomaneoPlayaOtros));
        EXPECT_TRUE(captura->textos[i].contains(QStringLiteral("Hoja: %1").arg(i + 1)))
            << captura->textos[i].toStdString();
        // The pattern accepts one or more blanks because it reads the text taken from the PDF; the
        // exact width is checked on RangoGarron itself.
        EXPECT_TRUE(captura->textos[i].contains(QRegularExpression(QStringLiteral("Garrones: 3 +257"))))
            << captura->textos[i].toStdString();
    }
    // The last page counts the two incomplete heads as well, and goes by the weighings, not by the
    // 260 in the troop's detail.
    EXPECT_TRUE(captura->textos[2].contains(QStringLiteral("Cab.: 257"))) << captura->textos[2].toStdString();
    EXPECT_EQ(RangoGarron(41, 7), rango);

    // A bovine troop: one page of two columns; no complete head, 16 blanks.
    tropa(42, 7, QStringLiteral("b,NO,2,2"));
    // With no complete head the range is the 16 blanks alone, without a number on either side.
    cabeza(42, 7, 1, QStringLiteral("NO"), 110, 0);
    ImprimeRomaneoPlaya(42, 7);
    ASSERT_EQ(captura->textos.size(), 4);
    EXPECT_EQ(captura->archivos[3], QString::fromLatin1(ReporteRomaneoPlaya));
    EXPECT_EQ(RangoGarron(42, 7), QString(16, u' '));
    EXPECT_TRUE(captura->textos[3].contains(QStringLiteral("110"))) << captura->textos[3].toStdString();
    // Nothing of troop 41's range may reach the next report printed under the same key.
    EXPECT_FALSE(captura->textos[3].contains(QStringLiteral("257")));
}

TEST_F(RomaneoPlaya, SinPlanillaAvisaYLaRindeSeGuarda)
{
    // Reads the setting from the database at each call, so the checks see what is stored at that
    // moment.
    const auto rinde = [this] {
        return uno(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'RINDEKILOSVIVOS'"));
    };
    tropa(41, 7, QStringLiteral("b,NO,1,1"));
    cabezas(1, QStringLiteral("NO"));
    // The answer is queued first because the message comes up inside the print call.
    dialogos->responder(vbOK);
    ImprimeRomaneoPlaya(41, 0);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("La tropa seleccionada no tiene planilla de matanza asignada"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_TRUE(captura->textos.isEmpty());
    // Sheet 0 is turned down before the fill, so there are neither previews nor work rows.
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(rinde(), QStringLiteral("1.8181"));

    // The setting was 1.8181 before the test touched it. A print must keep the value found there
    // and not put 1.8181 back.
    sql("UPDATE TA_CONFIGURACION SET VALOR = '1.75' WHERE CLAVE = 'RINDEKILOSVIVOS'");
    ImprimeRomaneoPlaya(41, 7);
    EXPECT_EQ(rinde(), QStringLiteral("1.75"));
    EXPECT_EQ(captura->textos.size(), 1);
}

TEST_F(RomaneoPlaya, UnaFallaNoImprimeYDejaLasFilas)
{
    tropa(41, 7, QStringLiteral("O,CO,3,3"));
    cabezas(3, QStringLiteral("CO"));
    ImprimeRomaneoPlaya(41, 7);
    ASSERT_EQ(captura->textos.size(), 1);
    const auto antes = lineas();
    sql("DELETE FROM V_MV_TROPA_ROMANEO");
    // The new heads would take 25 lines and change the table visibly, so equal rows afterwards
    // show that the failed fill was undone as a whole.
    cabezas(30, QStringLiteral("CO"));
    // With the totals table gone this layout cannot finish its fill. The print has to stop there,
    // as a preview would show the earlier heads.
    sql("DROP TABLE V_MV_TROPA_AUXTOT");
    dialogos->responder(vbOK);
    ImprimeRomaneoPlaya(41, 7);
    EXPECT_EQ(captura->textos.size(), 1);
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(dialogos->ultimo().titulo, modTropas::TituloAviso);
    EXPECT_EQ(lineas(), antes);
}

TEST_F(RomaneoPlaya, DosInstanciasBajoUnaClave)
{
    // Another running instance of the program under the same key (the machine's first process).
    const QString otra = PrintWork::InstanciaDeProceso(1);
    ASSERT_FALSE(otra.isEmpty());
    // Key, troop, sheet and page match those printed below and just the instance differs. A report
    // that filtered by key alone would print 999 and "ZZ", and 888 from the totals.
    sql(QStringLiteral(
            "INSERT INTO V_MV_TROPA_AUX (IDTROPA, IDPLANILLA, USUARIO, Instancia, SECUENCIA, PAGINA, COL1, "
            "CLASIF) VALUES (41, 7, ?, ?, 1, 1, 999, 'ZZ')"),
        {Valor(ModGlobal::gSeccionIni), Valor(otra)});
    sql(QStringLiteral("INSERT INTO V_MV_TROPA_AUXTOT (IDTROPA, IDPLANILLA, USUARIO, Instancia, PAGINA, rBO) "
                       "VALUES (41, 7, ?, ?, 1, 888)"),
        {Valor(ModGlobal::gSeccionIni), Valor(otra)});
    // And rows an ended instance of this machine left.
    const QString terminada = otra.section(u':', 0, 1) + QStringLiteral(":99999999:5");
    sql(QStringLiteral(
            "INSERT INTO V_MV_TROPA_AUX (IDTROPA, IDPLANILLA, USUARIO, Instancia, SECUENCIA, PAGINA) "
            "VALUES (41, 7, ?, ?, 1, 1)"),
        {Valor(ModGlobal::gSeccionIni), Valor(terminada)});
    tropa(41, 7, QStringLiteral("O,BR,2,2"));
    cabezas(2, QStringLiteral("BR"));
    ImprimeRomaneoPlaya(41, 7);
    ASSERT_EQ(captura->textos.size(), 1);
    EXPECT_FALSE(captura->textos[0].contains(QStringLiteral("999"))) << captura->textos[0].toStdString();
    EXPECT_FALSE(captura->textos[0].contains(QStringLiteral("888")));
    EXPECT_FALSE(captura->textos[0].contains(QStringLiteral("ZZ")));
    // Two heads, both sides: 101 + 201 + 102 + 202 = 606. Any other sum would mean that foreign
    // rows were added in.
    EXPECT_TRUE(captura->textos[0].contains(QStringLiteral("BR: 606"))) << captura->textos[0].toStdString();
    // Counted by instance because lineas() goes by key and would mix the instances. The live one
    // keeps its row in both tables, while the ended one's row is cleared away by the print.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM V_MV_TROPA_AUX WHERE Instancia = '%1'").arg(otra)), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM V_MV_TROPA_AUXTOT WHERE Instancia = '%1'").arg(otra)), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM V_MV_TROPA_AUX WHERE Instancia = '%1'").arg(terminada)),
              0);
}

} // namespace
