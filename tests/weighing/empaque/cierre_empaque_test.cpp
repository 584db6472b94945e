// The packing station's closing of a troop into stock on both engines: the troop, sheet and heads of
// the station go to the one closing of a romaneo, which closes that sheet only and once; a troop,
// sheet or heads text that is no number closes nothing.
#include "weighing/empaque/cierre_empaque.h"

#include "platform/tozijix2.h"
#include "weighing/empaque/estacion_empaque.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>

namespace {

// Closes troop 88 of sheet 12 from the texts held by the packing station and checks what reached
// the database. SetUp stores the same troop on two sheets, 12 still open and 13 already in stock,
// so a closing that went by the troop alone would show. The tests fill the station through datos,
// call FinalizaRomaneo and read the tables; escritos condenses those tables into one number, taken
// before a closing that must be refused and compared after it.
class CierreEmpaque : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        for (int planilla : {12, 13})
            sql(QStringLiteral("INSERT INTO V_MV_TROPA_PLANILLA (IDPLANILLAMATANZA, FECHAHORA) VALUES (?, "
                               "'2026-05-06 06:00:00')"),
                {Valor(planilla)});
        tropa(88, 12, QStringLiteral("B,NO,3,3\r\n"));
        tropa(88, 13, QStringLiteral("B,NO,1,1\r\n"));
        // Heads 1 to 3 weigh 71/72, 72/73 and 73/74 kg: six halves, 435 kg in all.
        for (int s = 1; s <= 3; ++s)
            cabeza(88, 12, s, QStringLiteral("NO"), 70 + s, 71 + s);
        cabeza(88, 13, 1, QStringLiteral("NO"), 60, 61);
        // Sheet 13 already in the troop stock.
        sql("INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, categoria, secuencia, kg, lado) VALUES (13, "
            "88, "
            "'NO', 1, 61, 'D')");
    }
    // Takes raw text because turning it into numbers is part of what FinalizaRomaneo is tested
    // for.
    void datos(const char *tropa, const char *planilla, const char *cabezas)
    {
        e.campo(Empaque::Campo::IdTropa).Text = QString::fromLatin1(tropa);
        e.vista.lblplanilla = QString::fromLatin1(planilla);
        e.vista.LblCantidad = QString::fromLatin1(cabezas);
    }
    // Adds stock rows, IR vouchers and finished troops, so one stray insert or end date changes
    // the sum. Sheet 13's row counts from the start, hence callers compare with an earlier value
    // and not with zero.
    int escritos()
    {
        return cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK")) +
               cuenta(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_STOCK WHERE TC = 'IR'")) +
               cuenta(QStringLiteral("SELECT IDTROPA FROM V_MV_TROPA WHERE fechahorafinromaneo IS NOT NULL"));
    }
    Empaque::EstacionEmpaque e;
};

TEST_F(CierreEmpaque, LaTropaDeLaPlanillaMostradaEntraAlStockUnaVez)
{
    // The blanks around 88 must not stop the closing.
    datos(" 88 ", "12", "3");
    const auto r = Empaque::FinalizaRomaneo(e);
    ASSERT_TRUE(r.cerrada) << r.falla.toStdString();
    EXPECT_EQ(r.numeroIR, QStringLiteral("000100000001X"));

    EXPECT_FALSE(filas(QStringLiteral("SELECT fechahorafinromaneo FROM V_MV_TROPA WHERE IDTROPA = 88 AND "
                                      "IDPLANILLAMATANZA = 12"))[0]
                     .begin()
                     .value()
                     .esNull());
    // Same troop number, other sheet: its end date must stay null.
    EXPECT_TRUE(filas(QStringLiteral("SELECT fechahorafinromaneo FROM V_MV_TROPA WHERE IDTROPA = 88 AND "
                                     "IDPLANILLAMATANZA = 13"))[0]
                    .begin()
                    .value()
                    .esNull());
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK WHERE IDPLANILLA = 12 AND IDTROPA = 88")), 6);
    // Still the single 61 kg row from SetUp, neither doubled nor replaced.
    const auto hoja13 = filas(QStringLiteral("SELECT kg, lado FROM V_MV_TROPA_STOCK WHERE IDPLANILLA = 13"));
    ASSERT_EQ(hoja13.size(), 1);
    EXPECT_EQ(hoja13[0][QStringLiteral("KG")].CDbl(), 61);

    const auto ir =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, CONTROLADOPOR, CANT_BL, CANT_KG FROM V_MV_STOCK "
                             "WHERE TC = 'IR'"));
    ASSERT_EQ(ir.size(), 1);
    EXPECT_EQ(ir[0][QStringLiteral("CONTROLADOPOR")].texto().trimmed(), QStringLiteral("88-12"));
    EXPECT_EQ(ir[0][QStringLiteral("CANT_BL")].CLng(), 6);
    // Both sides of the three heads: 216 + 219 = 435 kg. Sheet 13's 61 kg would make it 496.
    EXPECT_EQ(ir[0][QStringLiteral("CANT_KG")].CDbl(), 71 + 72 + 73 + 72 + 73 + 74);
    // The category's article takes the installation's half-carcass type.
    EXPECT_EQ(uno(QStringLiteral("SELECT IDTIPO FROM V_MA_ARTICULOS WHERE IDARTICULO = '") +
                  ToziJix2::CodigoFormateado(QStringLiteral("NO"), 25) + u'\'')
                  .trimmed(),
              QStringLiteral("MR"));

    // Taken after the good closing, so the repeat must add no stock row, voucher or end date.
    const int antes = escritos();
    EXPECT_FALSE(Empaque::FinalizaRomaneo(e).cerrada);
    EXPECT_EQ(escritos(), antes);
}

TEST_F(CierreEmpaque, UnTextoQueNoEsNumeroNoCierraNada)
{
    struct Caso {
        // Each case spoils one of the three texts, by a stray letter, a word or nothing at all,
        // and leaves the other two valid.
        const char *tropa, *planilla, *cabezas;
    } const casos[] = {{"88x", "12", "3"}, {"", "12", "3"},      {"88", "doce", "3"},
                       {"88", "", "3"},    {"88", "12", "tres"}, {"88", "12", ""}};
    const int antes = escritos();
    for (const Caso &c : casos) {
        datos(c.tropa, c.planilla, c.cabezas);
        EXPECT_FALSE(Empaque::FinalizaRomaneo(e).cerrada) << c.tropa << "/" << c.planilla << "/" << c.cabezas;
    }
    EXPECT_EQ(escritos(), antes);
    // Heads that are not all complete close nothing either.
    datos("88", "12", "4");
    // Sheet 12 has three weighed heads, so a count of 4 is a valid number that still has to be
    // refused.
    EXPECT_FALSE(Empaque::FinalizaRomaneo(e).cerrada);
    EXPECT_EQ(escritos(), antes);
}

} // namespace
