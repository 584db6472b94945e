/*
 * Checks a money type held as a 64-bit integer of ten-thousandths, so 1.1 is 11000. Tables compare
 * that raw integer after conversion from double and text, and the text produced from it; later
 * tests cover arithmetic and QVariant. Failures are checked by running a lambda through
 * numeroDeError and comparing the error number.
 */
#include "platform/errorvb.h"
#include "platform/moneda.h"

#include "support/error_prueba.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <QVariant>

namespace {

using prueba::numeroDeError;

// Ties are judged on the decimal as written, not on the binary value, which is seldom exact.
// 2.00005 is 20000.5 ten-thousandths and goes to the even 20000; 2.00015 is 20001.5 and goes to
// 20002.
TEST(Moneda, DesdeDoubleRedondeaAlParDelDecimalEscrito)
{
    struct Caso {
        double v;
        std::int64_t crudo;
    };
    const Caso casos[] = {
        {2.00005, 20000},
        {2.00015, 20002},
        {-2.00005, -20000},
        {-2.00015, -20002},
        {0.12345, 1234},
        {0.12355, 1236},
        {0.123451, 1235},
        {0.00005, 0},
        {0.00004999, 0},
        {1e-300, 0},
        {1.1, 11000},
        {-0.1, -1000},
        {123456789.1234, 1234567891234},
        {922337203685477.0, 9223372036854770000},
        {1e-5, 0},
        {1.5e-4, 2},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Moneda::desdeDouble(c.v).crudo(), c.crudo) << c.v;
    // 922337203685478 times 10000 is already above INT64_MAX, though the whole number just below
    // it fits. Infinity and NaN must give the same error.
    for (double fuera : {922337203685478.0, -922337203685478.0, 1e300, double(INFINITY), double(NAN)})
        EXPECT_EQ(numeroDeError([&] { Moneda::desdeDouble(fuera); }), ErroresVB::Overflow) << fuera;
}

TEST(Moneda, DesdeTexto)
{
    struct Caso {
        const char *texto;
        std::int64_t crudo;
    };
    // Reading stops where the number ends: "12abc" is 12, "1,2,3" is 1.2, and text with no number
    // is 0. A dot groups thousands in "1.234,56" but is the decimal mark in "1234.56".
    const Caso casos[] = {
        {"1.234,56", 12345600},
        {"1234.56", 12345600},
        {"1,5", 15000},
        {"", 0},
        {"abc", 0},
        {"  -12,345678", -123457},
        {"0,00005", 0},
        {"0,00015", 2},
        {"12abc", 120000},
        {"1,2,3", 12000},
        {"- 3,5 $", -35000},
        {"2,5e2", 2500000},
        {"922337203685477,5807", 9223372036854775807},
        {"-922337203685477,5808", INT64_MIN},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Moneda::desdeTexto(QString::fromUtf8(c.texto)).crudo(), c.crudo) << c.texto;
    EXPECT_EQ(numeroDeError([] { Moneda::desdeTexto(QStringLiteral("922337203685477,5808")); }),
              ErroresVB::Overflow);

    EXPECT_EQ(Moneda::desdeInvariante(u"-0.00025").crudo(), -2);
    EXPECT_EQ(Moneda::desdeInvariante(u"1e-3").crudo(), 10);
    // Unlike desdeTexto, a comma is refused here instead of being read as a decimal mark.
    EXPECT_EQ(numeroDeError([] { Moneda::desdeInvariante(u"1,5"); }), ErroresVB::TypeMismatch);
    EXPECT_EQ(numeroDeError([] { Moneda::desdeInvariante(u"1e20"); }), ErroresVB::Overflow);
}

TEST(Moneda, Texto)
{
    struct Caso {
        std::int64_t crudo;
        const char *regional;
        const char *invariante;
    };
    // Trailing zeros are dropped and thousands are not grouped. INT64_MIN has no positive
    // counterpart in 64 bits, so its sign cannot be removed by plain negation.
    const Caso casos[] = {
        {0, "0", "0"},
        {12345600, "1234,56", "1234.56"},
        {-5000, "-0,5", "-0.5"},
        {1, "0,0001", "0.0001"},
        {120000, "12", "12"},
        {INT64_MIN, "-922337203685477,5808", "-922337203685477.5808"},
        {INT64_MAX, "922337203685477,5807", "922337203685477.5807"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Moneda::desdeCrudo(c.crudo).texto(), QString::fromUtf8(c.regional));
        EXPECT_EQ(Moneda::desdeCrudo(c.crudo).textoInvariante(), QString::fromUtf8(c.invariante));
    }
}

TEST(Moneda, Aritmetica)
{
    const auto m = [](std::int64_t crudo) { return Moneda::desdeCrudo(crudo); };
    // Products round half to even to four decimals.
    EXPECT_EQ((m(1) * m(5000)).crudo(), 0); // 0.00005
    // 3 times 5000 is 15000, or 1.5 ten-thousandths once rescaled, which rounds to 2.
    EXPECT_EQ((m(3) * m(5000)).crudo(), 2); // 0.00015
    EXPECT_EQ((m(-3) * m(5000)).crudo(), -2);
    EXPECT_EQ((m(12345) * m(12345)).crudo(), 15240); // 1.2345^2 = 1.52399025
    // An integer factor is a plain count, not a raw amount: 3 times -7 is -21, stored as -210000.
    EXPECT_EQ((Moneda(3) * std::int64_t(-7)).crudo(), -210000);
    EXPECT_EQ(Moneda(10) + m(5) - Moneda(3), m(70005));
    EXPECT_EQ(Moneda(1) / Moneda(4), 0.25);

    const Moneda maximo = m(INT64_MAX);
    EXPECT_EQ(numeroDeError([&] { (void)(maximo + m(1)); }), ErroresVB::Overflow);
    // -maximo is one above INT64_MIN, so taking away 1 would still fit and 2 is the smallest step
    // that overflows.
    EXPECT_EQ(numeroDeError([&] { (void)(-maximo - m(2)); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([&] { (void)(maximo * Moneda(2)); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([&] { (void)(maximo * std::int64_t(2)); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([&] { (void)(Moneda(1) / Moneda()); }), ErroresVB::DivisionByZero);
}

TEST(Moneda, EnQVariant)
{
    const QVariant v = QVariant::fromValue(Moneda::desdeCrudo(12345));
    EXPECT_EQ(v.value<Moneda>(), Moneda::desdeCrudo(12345));
    EXPECT_DOUBLE_EQ(v.toDouble(), 1.2345);
    // The variant's text uses the dot, as textoInvariante does, not the regional comma.
    EXPECT_EQ(v.toString(), QStringLiteral("1.2345"));
}

} // namespace
