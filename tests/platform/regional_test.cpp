/*
 * Pins how Regional writes and reads numbers and dates with a decimal comma and day-first dates,
 * and how it maps dates to day numbers counted from 30/12/1899. Most tests run a table of cases
 * through one function and stream the input, so a failure names its row. The readers answer
 * unreadable text with an empty optional, while numeroAFecha throws ErrorVB outside its range.
 */
#include "platform/errorvb.h"
#include "platform/regional.h"

#include "platform/fecha_hora_prueba.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using prueba::fh;

TEST(Regional, TextoDoubleFormaGeneral)
{
    struct Caso {
        double v;
        int digitos;
        const char *texto;
    };
    // Digits stay plain while the whole part fits in digitos: with 15, 999999999999999 is plain
    // and 1e15 takes an exponent; with 7 the switch falls between 1234567 and 1e7. On the small
    // side 0.00001 is still plain and 0.000001 is not.
    const Caso casos[] = {
        {0.1 + 0.2, 15, "0,3"},
        {1.0 / 3, 15, "0,333333333333333"},
        {2.0 / 3, 15, "0,666666666666667"},
        {100, 15, "100"},
        {-1234.5, 15, "-1234,5"},
        {0, 15, "0"},
        {-0.0, 15, "0"},
        {999999999999999, 15, "999999999999999"},
        {1e15, 15, "1E+15"},
        {1e16, 15, "1E+16"},
        {123456789012345678.0, 15, "1,23456789012346E+17"},
        {1e100, 15, "1E+100"},
        {0.00001, 15, "0,00001"},
        {0.0000123, 15, "0,0000123"},
        {0.000001, 15, "1E-06"},
        {1.5e-7, 15, "1,5E-07"},
        {-2.5e-300, 15, "-2,5E-300"},
        {0.99999999999999989, 15, "1"},
        {double(1.0f / 3), 7, "0,3333333"},
        {double(0.1f), 7, "0,1"},
        {1e7, 7, "1E+07"},
        {1234567, 7, "1234567"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Regional::textoDouble(c.v, c.digitos), QString::fromUtf8(c.texto)) << c.v;
}

TEST(Regional, TextoFecha)
{
    EXPECT_EQ(Regional::textoFecha(fh(2024, 3, 5)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(Regional::textoFecha(fh(2024, 3, 5, 7, 8, 9)), QStringLiteral("05/03/2024 07:08:09"));
    // On the zero date only the time is shown, even at midnight, so the text is never blank there.
    EXPECT_EQ(Regional::textoFecha(fh(1899, 12, 30, 12)), QStringLiteral("12:00:00"));
    EXPECT_EQ(Regional::textoFecha(fh(1899, 12, 30)), QStringLiteral("00:00:00"));
    // Shown to the nearest second, carrying into the next day.
    EXPECT_EQ(Regional::textoFecha(fh(2024, 12, 31, 23, 59, 59, 600)), QStringLiteral("01/01/2025"));
    // 499 ms is under half a second and is dropped; the 600 ms above rounds up to midnight, which
    // shows no time.
    EXPECT_EQ(Regional::textoFecha(fh(2024, 12, 31, 10, 0, 0, 499)), QStringLiteral("31/12/2024 10:00:00"));
    EXPECT_EQ(Regional::textoFecha(QDateTime()), QString());
}

TEST(Regional, LeerNumero)
{
    struct Caso {
        const char *texto;
        std::optional<double> v;
    };
    // Points before a comma, or several points without one, group thousands; the single point of
    // 1234.5 is the decimal mark. An exponent too small for a double gives 0, one too large is
    // refused.
    const Caso casos[] = {
        {"1.234,5", 1234.5},
        {"1234,5", 1234.5},
        {"1234.5", 1234.5},
        {"-1,5", -1.5},
        {" 12 ", 12},
        {"1e3", 1000},
        {"+2,5E-1", 0.25},
        {",5", 0.5},
        {"1.234.567", 1234567},
        {"1.234.567,25", 1234567.25},
        {"1e-400", 0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1,2.5", std::nullopt},
        {"1..2,5", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"1e400", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Regional::leerNumero(QString::fromUtf8(c.texto)), c.v) << c.texto;
    EXPECT_EQ(Regional::numeroInvariante(QStringLiteral(" -1.234,50e2 ")), QStringLiteral("-1234.50e2"));
}

TEST(Regional, LeerFecha)
{
    struct Caso {
        const char *texto;
        std::optional<QDateTime> v;
    };
    // Two-digit years split between 29 (2029) and 30 (1930). Seconds keep three decimals: .1234
    // gives 123 ms, while .9999 rounds up and carries 29 February into 1 March.
    const Caso casos[] = {
        {"25/12/2023", fh(2023, 12, 25)},
        {"5/3/2024", fh(2024, 3, 5)},
        {"05/03/24 7:08", fh(2024, 3, 5, 7, 8)},
        {"05/03/29", fh(2029, 3, 5)},
        {"05/03/30", fh(1930, 3, 5)},
        {" 31-01-1999 23:59:58 ", fh(1999, 1, 31, 23, 59, 58)},
        {"2024-02-29", fh(2024, 2, 29)},
        {"2024-02-29T13:14:15", fh(2024, 2, 29, 13, 14, 15)},
        {"2024-02-29 13:14:15.1234", fh(2024, 2, 29, 13, 14, 15, 123)},
        {"2024-02-29 23:59:59.9999", fh(2024, 3, 1)},
        {"14:30", fh(1899, 12, 30, 14, 30)},
        {"31/02/2023", std::nullopt},
        {"2023-02-29", std::nullopt},
        {"01/01/2023 24:00", std::nullopt},
        {"01/01/2023 10:60", std::nullopt},
        {"01/13/2023", std::nullopt},
        {"01/01-2023", std::nullopt},
        {"1/1/123", std::nullopt},
        {"", std::nullopt},
        {"mañana", std::nullopt},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Regional::leerFecha(QString::fromUtf8(c.texto)), c.v) << c.texto;
}

TEST(Regional, NumeroDeSerieDeFechas)
{
    struct Caso {
        double n;
        QDateTime f;
    };
    const Caso casos[] = {
        {0, fh(1899, 12, 30)},        {2.5, fh(1900, 1, 1, 12)},   {45000.25, fh(2023, 3, 15, 6)},
        {-1.25, fh(1899, 12, 29, 6)}, // before the zero date the time still counts forward
        {-657434, fh(100, 1, 1)},     {2958465, fh(9999, 12, 31)},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Regional::numeroAFecha(c.n), c.f) << c.n;
        EXPECT_DOUBLE_EQ(Regional::fechaANumero(c.f), c.n) << c.n;
    }
    // The whole part is 0 and the fraction counts forward, so -0.5 is noon of the zero date, not
    // of the day before.
    EXPECT_EQ(Regional::numeroAFecha(-0.5), fh(1899, 12, 30, 12));
    EXPECT_EQ(Regional::numeroAFecha(1.0 / 86400 * 3661), fh(1899, 12, 30, 1, 1, 1));
    // One day past each end of the range, and NaN, for which both < and > against a limit are
    // false.
    for (double fuera : {2958466.0, -657435.0, double(NAN)}) {
        try {
            Regional::numeroAFecha(fuera);
            ADD_FAILURE() << fuera;
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, ErroresVB::Overflow);
        }
    }
}

} // namespace
