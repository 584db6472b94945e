/*
 * Checks a decimal number type through its text form: values are built from short literals, put
 * through an operation and read back, so a wrong digit, sign or scale shows as a text difference.
 * The tests go from parsing and printing to arithmetic, then rounding and integer division, then
 * conversions with doubles, currency and variant values. Bad text, overflow and division by zero
 * are raised as errors, so those cases compare error numbers.
 */
#include "platform/decimal.h"
#include "platform/errorvb.h"
#include "platform/valor.h"

#include "support/error_prueba.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using prueba::numeroDeError;

Decimal d(const char *s)
{
    return Decimal::desdeInvariante(QString::fromLatin1(s));
}
QString t(const Decimal &v)
{
    return v.textoInvariante();
}

TEST(Decimal, LecturaYTexto)
{
    struct Caso {
        const char *entrada;
        const char *texto;
    };
    // The last row meets the mantissa limit before the digit limit: cut to 29 digits it would end
    // in 50336, one above the largest mantissa, so one more digit goes and the remaining 28 round
    // to an ending of 5034.
    const Caso casos[] = {
        {"0", "0"},
        {"-0.000", "0"},
        {" 12.50 ", "12.5"},
        {"+3", "3"},
        {".5", "0.5"},
        {"1e3", "1000"},
        {"2.5E-3", "0.0025"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        // 28 decimals at most, the rest rounded half to even.
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"1e-40", "0"},
        // 29 significant digits at most.
        {"3.33333333333333333333333333333333", "3.3333333333333333333333333333"},
        {"7.92281625142643375935439503355", "7.922816251426433759354395034"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(t(d(c.entrada)), QString::fromLatin1(c.texto)) << c.entrada;
    EXPECT_EQ(d("12.5").escala(), 1);
    EXPECT_EQ(d("-1234.5").texto(), QStringLiteral("-1234,5"));
    // The local reading takes a point as thousands mark when a comma follows it, yet as decimal
    // mark when it stands alone.
    EXPECT_EQ(Decimal::desdeTexto(QStringLiteral("1.234,5")), d("1234.5"));
    EXPECT_EQ(Decimal::desdeTexto(QStringLiteral("1.5")), d("1.5"));

    for (const char *malo : {"", "abc", "1,5", "1.2.3", "1e", "--1"})
        EXPECT_EQ(numeroDeError([&] { d(malo); }), ErroresVB::TypeMismatch) << malo;
    // The first value is the maximum plus one, so the limit is exact and nothing is rounded back
    // down to fit.
    for (const char *grande : {"79228162514264337593543950336", "1e29", "-8e28"})
        EXPECT_EQ(numeroDeError([&] { d(grande); }), ErroresVB::Overflow) << grande;
}

TEST(Decimal, Aritmetica)
{
    struct Caso {
        char op;
        const char *a, *b, *resultado;
    };
    // Quotients stop at 29 significant digits, so 10 / 3 has 28 decimals and 100 / 3 only 27. In
    // the last two rows the dropped half goes to even: an ending of 334.5 becomes 334 and one of
    // 33.45 becomes 33.4.
    const Caso casos[] = {
        {'+', "0.1", "0.2", "0.3"},
        {'-', "1", "1.5", "-0.5"},
        {'*', "1.5", "-2", "-3"},
        {'/', "10", "3", "3.3333333333333333333333333333"},
        {'/', "1", "3", "0.3333333333333333333333333333"},
        {'/', "2", "3", "0.6666666666666666666666666667"},
        {'/', "100", "3", "33.333333333333333333333333333"},
        {'/', "10", "4", "2.5"},
        {'/', "-7", "8", "-0.875"},
        // Products beyond 28 decimals round half to even.
        {'*', "0.00000000000000000000000000005", "1", "0"},
        {'*', "0.0000000000000000000000000005", "0.5", "0.0000000000000000000000000002"},
        {'*', "0.0000000000000000000000000015", "0.1", "0.0000000000000000000000000002"},
        // Sums that outgrow the mantissa drop decimals.
        {'+', "79228162514264337593543950334", "0.5", "79228162514264337593543950334"},
        {'+', "7922816251426433759354395033.4", "0.05", "7922816251426433759354395033.4"},
    };
    for (const auto &c : casos) {
        const Decimal a = d(c.a), b = d(c.b);
        const Decimal r = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
        EXPECT_EQ(t(r), QString::fromLatin1(c.resultado)) << c.a << c.op << c.b;
    }
    EXPECT_EQ(numeroDeError([] { Decimal::maximo() + Decimal(1); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([] { Decimal::maximo() * d("1.5"); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([] { Decimal(1) / d("0.000"); }), ErroresVB::DivisionByZero);
    // The divisor is rounded to an integer before dividing, so 0.4 becomes 0 and the call fails
    // although the operand is not zero.
    EXPECT_EQ(numeroDeError([] { Decimal(1).divisionEntera(d("0.4")); }), ErroresVB::DivisionByZero);
}

TEST(Decimal, RedondeosYEnteros)
{
    struct Caso {
        const char *v, *redondeo, *entero, *fijo;
    };
    // Ties go to even in redondear, Int goes down to the floor and Fix cuts towards zero: -2.5
    // gives -2, -3 and -2. The zero that comes from -0.4 prints without a sign.
    const Caso casos[] = {
        {"2.5", "2", "2", "2"},      {"3.5", "4", "3", "3"}, {"-2.5", "-2", "-3", "-2"},
        {"-2.51", "-3", "-3", "-2"}, {"7", "7", "7", "7"},   {"-0.4", "0", "-1", "0"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(t(d(c.v).redondear()), QString::fromLatin1(c.redondeo)) << c.v;
        EXPECT_EQ(t(d(c.v).Int()), QString::fromLatin1(c.entero)) << c.v;
        EXPECT_EQ(t(d(c.v).Fix()), QString::fromLatin1(c.fijo)) << c.v;
    }
    EXPECT_EQ(t(d("1.2345").redondear(3)), QStringLiteral("1.234"));
    EXPECT_EQ(t(d("1.2355").redondear(3)), QStringLiteral("1.236"));
    // \ rounds both sides to even first: 7.5 \ 2.5 is 8 \ 2.
    EXPECT_EQ(t(d("7.5").divisionEntera(d("2.5"))), QStringLiteral("4"));
    // -7 / 2 is -3.5, and the quotient is cut towards zero instead of being floored to -4.
    EXPECT_EQ(t(d("-7").divisionEntera(d("2"))), QStringLiteral("-3"));
    EXPECT_EQ(d("-2.5").aEntero(), -2);
    EXPECT_EQ(numeroDeError([] { Decimal::maximo().aEntero(); }), ErroresVB::Overflow);
}

TEST(Decimal, ConversionesConOtrosTipos)
{
    // A double converts by its 15 significant digits.
    EXPECT_EQ(t(Decimal::desdeDouble(0.1)), QStringLiteral("0.1"));
    EXPECT_EQ(t(Decimal::desdeDouble(1.0 / 3)), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(t(Decimal::desdeDouble(-1e20)), QStringLiteral("-100000000000000000000"));
    EXPECT_EQ(t(Decimal::desdeDouble(1.5e-7)), QStringLiteral("0.00000015"));
    for (double malo : {1e29, double(INFINITY), double(NAN)})
        EXPECT_EQ(numeroDeError([&] { Decimal::desdeDouble(malo); }), ErroresVB::Overflow) << malo;
    EXPECT_DOUBLE_EQ(d("0.1").aDouble(), 0.1);
    EXPECT_DOUBLE_EQ(d("-3.3333333333333333333333333333").aDouble(), -10.0 / 3);

    EXPECT_EQ(t(Decimal::desdeMoneda(Moneda::desdeCrudo(-12345))), QStringLiteral("-1.2345"));
    // A currency counts ten-thousandths, with ties to even: 1.23445 is 12344.5 units and gives
    // 12344, while -1.23455 is -12345.5 and gives -12346. 1e15 would need 1e19 units, more than a
    // signed 64-bit integer holds.
    EXPECT_EQ(d("1.23445").aMoneda().crudo(), 12344);
    EXPECT_EQ(d("-1.23455").aMoneda().crudo(), -12346);
    EXPECT_EQ(numeroDeError([] { d("1e15").aMoneda(); }), ErroresVB::Overflow);

    EXPECT_EQ(Decimal::CDec(Valor()), Decimal());
    EXPECT_EQ(Decimal::CDec(Valor(true)), Decimal(-1));
    // This integer is 2^53 + 1, which a double cannot hold, so equality shows that the conversion
    // does not pass through one.
    EXPECT_EQ(Decimal::CDec(Valor(std::int64_t(9007199254740993))), d("9007199254740993"));
    EXPECT_EQ(Decimal::CDec(Valor(QStringLiteral("1.234,5"))), d("1234.5"));
    EXPECT_EQ(Decimal::CDec(Valor(Moneda::desdeCrudo(5))), d("0.0005"));
    EXPECT_EQ(Decimal::CDec(Valor(0.1)), d("0.1"));
    EXPECT_EQ(numeroDeError([] { Decimal::CDec(Valor::Null()); }), ErroresVB::InvalidUseOfNull);
    EXPECT_EQ(numeroDeError([] { Decimal::CDec(Valor(QStringLiteral("x"))); }), ErroresVB::TypeMismatch);

    EXPECT_LT(d("-1"), d("0.5"));
    EXPECT_EQ(d("1.50"), d("1.5"));
    EXPECT_GT(Decimal::maximo(), d("79228162514264337593543950334.4"));
}

} // namespace
