// The lines of the pending-differences form: what the totals count, the difference and its colour,
// when GRABAR is available, and the balancing of line 12 on leaving a field.
#include "accounting/asiento_ncpe_prueba.h"

#include <gtest/gtest.h>

namespace {

class LineasNCPE : public prueba::ConAsientoNCPE {
protected:
    void SetUp() override
    {
        ConAsientoNCPE::SetUp();
        ajuste("NCPE_H1", "2.1.01");
        ajuste("NCPE_H2", "5.1.01");
        ajuste("NCPE_H12", "1.1.05");
        cargar();
    }
};

TEST_F(LineasNCPE, TotalesYDiferencia)
{
    // An amount on a line without account does not count; one that is no number counts nothing.
    f->PonerTexto(i("5D"), QStringLiteral("99"));
    f->PonerTexto(i("2D"), QStringLiteral("abc"));
    EXPECT_EQ(f->LblTotalDebe, QStringLiteral("0,00"));
    EXPECT_TRUE(barra.ItemEnabled(QStringLiteral("GRABAR"))); // two zero totals agree
    f->PonerTexto(i("2D"), QString());
    // Credit above debit: a red negative difference; leaving a field changes nothing.
    f->PonerTexto(i("1D"), QStringLiteral("100"));
    f->PonerTexto(i("2H"), QStringLiteral("150,5"));
    EXPECT_EQ(f->LblTotalDebe, QStringLiteral("100,00"));
    EXPECT_EQ(f->LblTotalHaber, QStringLiteral("150,50"));
    EXPECT_EQ(f->lblDif, QStringLiteral("-50,50"));
    EXPECT_EQ(f->lblDifForeColor, Contabilidad::ColorRojo);
    EXPECT_FALSE(barra.ItemEnabled(QStringLiteral("GRABAR")));
    f->txtfields_LostFocus(i("2H"));
    EXPECT_TRUE(t("12H").isEmpty());
    EXPECT_EQ(f->lblDif, QStringLiteral("-50,50"));
    // Debit above credit: blue; equal: black, GRABAR available.
    f->PonerTexto(i("2H"), QStringLiteral("60"));
    EXPECT_EQ(f->lblDifForeColor, Contabilidad::ColorAzul);
    f->PonerTexto(i("2H"), QStringLiteral("100"));
    EXPECT_EQ(f->lblDifForeColor, Contabilidad::ColorNegro);
    EXPECT_TRUE(barra.ItemEnabled(QStringLiteral("GRABAR")));
}

TEST_F(LineasNCPE, LaLinea12Balancea)
{
    f->PonerTexto(i("1D"), QStringLiteral("121"));
    f->PonerTexto(i("2H"), QStringLiteral("100"));
    f->PonerTexto(i("12H"), QStringLiteral("10"));
    EXPECT_EQ(f->LblTotalHaber, QStringLiteral("110,00"));
    f->txtfields_LostFocus(i("2H"));
    EXPECT_EQ(t("12H"), QStringLiteral("11,00"));
    EXPECT_EQ(f->LblTotalHaber, QStringLiteral("111,00"));
    EXPECT_EQ(f->lblDif, QStringLiteral("10,00"));
    // An empty line 12 takes the whole difference: the totals agree.
    f->PonerTexto(i("12H"), QString());
    f->txtfields_LostFocus(i("1D"));
    EXPECT_EQ(t("12H"), QStringLiteral("21,00"));
    EXPECT_EQ(f->lblDif, QStringLiteral("0,00"));
    EXPECT_TRUE(barra.ItemEnabled(QStringLiteral("GRABAR")));
}

} // namespace
