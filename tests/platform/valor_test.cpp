/*
 * Pins down how Valor, a value that carries its own type, turns into text, converts, compares and
 * travels through QVariant. Many tests run a table of cases through one operation, and
 * numeroDeError gives the number of the error a callable raises, so that failures can be compared
 * like results. Two conventions run through the expectations: text is written with a decimal
 * comma, and a date counts as days from 30/12/1899 with the time as a fraction. Null and Empty
 * stay distinct throughout: Null refuses the typed conversions, while Empty converts as zero.
 */
#include "platform/valor.h"

#include "platform/fecha_hora_prueba.h"
#include "support/error_prueba.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using T = Valor::Tipo;

using prueba::fh;
using prueba::numeroDeError;

// The C++ type of the initializer decides the stored type: a plain int becomes Long, std::int16_t
// becomes Integer and qint64 becomes LongLong, whatever the size of the number.
TEST(Valor, TipoYTexto)
{
    struct Caso {
        Valor v;
        T tipo;
        const char *texto;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so its text must come straight
    // from the integer. 0.1 + 0.2 is slightly more than 0.3 and has to lose that noise. A date at
    // midnight shows no time, and a time on day zero (30/12/1899) shows no date.
    const Caso casos[] = {
        {Valor(), T::Empty, ""},
        {true, T::Boolean, "Verdadero"},
        {false, T::Boolean, "Falso"},
        {std::int16_t(-5), T::Integer, "-5"},
        {42, T::Long, "42"},
        {std::int64_t(9007199254740993), T::LongLong, "9007199254740993"},
        {qint64(7), T::LongLong, "7"},
        {Valor::Byte(200), T::Byte, "200"},
        {0.1 + 0.2, T::Double, "0,3"},
        {1.0f / 3, T::Single, "0,3333333"},
        {Moneda::desdeCrudo(125000), T::Currency, "12,5"},
        {"año", T::String, "año"},
        {fh(2024, 3, 5, 7, 8, 9), T::Date, "05/03/2024 07:08:09"},
        {QDate(2024, 3, 5), T::Date, "05/03/2024"},
        {fh(1899, 12, 30, 12), T::Date, "12:00:00"},
        {QByteArray("a\xc3\xb1o"), T::Bytes, "año"},
        {QByteArray("a\xf1o"), T::Bytes, "año"}, // not UTF-8: read as Latin-1
    };
    for (const auto &c : casos) {
        EXPECT_EQ(c.v.tipo(), c.tipo) << c.texto;
        EXPECT_EQ(c.v.texto(), QString::fromUtf8(c.texto));
        EXPECT_EQ(c.v.textoNoNulo(), QString::fromUtf8(c.texto));
    }
}

TEST(Valor, NullYEmpty)
{
    const Valor n = Valor::Null();
    EXPECT_EQ(n.tipo(), T::Null);
    EXPECT_EQ(n.textoNoNulo(), QString());
    EXPECT_FALSE(n.esNumerico());
    // Each conversion is wrapped in a callable so that one loop can demand the same error from all
    // of them; textoNoNulo() and esNumerico() are the calls that accept Null.
    const std::function<void()> usos[] = {
        [&] { n.texto(); }, [&] { n.CDbl(); },  [&] { n.CLng(); },  [&] { n.CInt(); },
        [&] { n.CCur(); },  [&] { n.CBool(); }, [&] { n.CDate(); }, [&] { n.flag(); },
    };
    for (const auto &uso : usos)
        EXPECT_EQ(numeroDeError(uso), ErroresVB::InvalidUseOfNull);
    // The loop has already shown that texto() raises; this repeats the call to compare the message
    // as well as the number.
    try {
        n.texto();
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Description, QStringLiteral("Uso no válido de Null"));
    }

    // Empty converts to the zero of each type, and day zero is 30/12/1899. Equality does not
    // convert, though: Empty differs from Null, from 0 and from the empty string.
    const Valor e;
    EXPECT_EQ(e.CDbl(), 0);
    EXPECT_EQ(e.CLng(), 0);
    EXPECT_EQ(e.CCur(), Moneda());
    EXPECT_FALSE(e.CBool());
    EXPECT_EQ(e.CDate(), fh(1899, 12, 30));
    EXPECT_TRUE(e.esNumerico());
    EXPECT_FALSE(e == n);
    EXPECT_FALSE(e == Valor(0));
    EXPECT_FALSE(e == Valor(""));
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
// rounding, so 2147483647.4 still fits a Long, while 2147483647.5 becomes 2147483648 and
// overflows.
TEST(Valor, CLngYCIntRedondeanAlParYDesbordan)
{
    struct Caso {
        Valor v;
        std::int32_t lng;
    };
    // Moneda counts ten-thousandths: raw -25000 is -2.5, a tie that goes to -2, but raw -25001 is
    // -2.5001 and goes to -3. The date is 2 days and 18 hours after day zero, 2.75, hence 3.
    const Caso casos[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.4999, 1},
        {"2,5", 2},
        {"1.234,5", 1234},
        {" 7 ", 7},
        {true, -1},
        {Moneda::desdeCrudo(25000), 2},
        {Moneda::desdeCrudo(35000), 4},
        {Moneda::desdeCrudo(-25000), -2},
        {Moneda::desdeCrudo(-25001), -3},
        {2147483647.4, 2147483647},
        {-2147483648.5, INT32_MIN},
        {fh(1900, 1, 1, 18), 3},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.v.CLng(), c.lng) << c.v.texto().toStdString();
    EXPECT_EQ(Valor(32767.4).CInt(), 32767);
    // -32768.5 is a tie whose even neighbour is -32768, the lowest Integer, so it still fits.
    EXPECT_EQ(Valor(-32768.5).CInt(), -32768);

    EXPECT_EQ(numeroDeError([] { Valor(2147483647.5).CLng(); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([] { Valor(std::int64_t(1) << 40).CLng(); }), ErroresVB::Overflow);
    // NaN has no integer value and is reported as Overflow, not as a type mismatch.
    EXPECT_EQ(numeroDeError([] { Valor(double(NAN)).CLng(); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([] { Valor(32767.5).CInt(); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([] { Valor(40000).CInt(); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([] { Valor(Moneda(40000)).CInt(); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([] { Valor("abc").CLng(); }), ErroresVB::TypeMismatch);
    // An empty string is a type mismatch, unlike Empty, which converts to 0.
    EXPECT_EQ(numeroDeError([] { Valor("").CInt(); }), ErroresVB::TypeMismatch);
}

TEST(Valor, CDbl)
{
    EXPECT_EQ(Valor("1.234,5").CDbl(), 1234.5);
    // The dot is read by context: it groups thousands in "1.234,5" but is the decimal point in
    // "1.5".
    EXPECT_EQ(Valor("1.5").CDbl(), 1.5);
    EXPECT_EQ(Valor(true).CDbl(), -1);
    EXPECT_EQ(Valor(Moneda::desdeCrudo(1)).CDbl(), 0.0001);
    EXPECT_EQ(Valor(fh(1900, 1, 1, 12)).CDbl(), 2.5);
    // Before day zero the day is negative but the time still adds to the magnitude: one day back
    // at 06:00 is -1.25, not -0.75.
    EXPECT_EQ(Valor(fh(1899, 12, 29, 6)).CDbl(), -1.25);
    EXPECT_EQ(numeroDeError([] { Valor("abc").CDbl(); }), ErroresVB::TypeMismatch);
    EXPECT_EQ(numeroDeError([] { Valor("").CDbl(); }), ErroresVB::TypeMismatch);
    EXPECT_EQ(numeroDeError([] { Valor("1e400").CDbl(); }), ErroresVB::Overflow);
}

TEST(Valor, CCur)
{
    // Text with more than four decimals is rounded to the nearest ten-thousandth: -12,345678
    // becomes -12.3457.
    EXPECT_EQ(Valor("  -12,345678").CCur(), Moneda::desdeCrudo(-123457));
    EXPECT_EQ(Valor("1.234,56").CCur(), Moneda::desdeCrudo(12345600));
    // 2.00005 is 20000.5 ten-thousandths, a tie that goes to the even 20000.
    EXPECT_EQ(Valor(2.00005).CCur(), Moneda::desdeCrudo(20000));
    EXPECT_EQ(Valor(true).CCur(), Moneda(-1));
    // The raw amount is a 64-bit count of ten-thousandths, so whole amounts end at
    // 922337203685477; one more would pass the 64-bit limit once multiplied by 10000.
    EXPECT_EQ(Valor(std::int64_t(922337203685477)).CCur(), Moneda(std::int64_t(922337203685477)));
    EXPECT_EQ(numeroDeError([] { Valor(std::int64_t(922337203685478)).CCur(); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([] { Valor(1e16).CCur(); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([] { Valor("12abc").CCur(); }), ErroresVB::TypeMismatch);
}

TEST(Valor, CBool)
{
    struct Caso {
        Valor v;
        bool b;
    };
    // The Spanish and English words are accepted in any case and with blanks around them. Other
    // text must be a number, and anything but zero is true, even 0.1 or the smallest Moneda.
    const Caso casos[] = {
        {"True", true}, {"falSE", false}, {"VERDADERO", true}, {" falso ", false},
        {"0", false},   {"-1", true},     {"0,5", true},       {0.0, false},
        {0.1, true},    {2, true},        {Moneda(), false},   {Moneda::desdeCrudo(1), true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.v.CBool(), c.b) << c.v.texto().toStdString();
    // flag() gives the numeric form of the boolean: -1 for true, 0 for false.
    EXPECT_EQ(Valor(true).flag(), -1);
    EXPECT_EQ(Valor("falso").flag(), 0);
    EXPECT_EQ(numeroDeError([] { Valor("si").CBool(); }), ErroresVB::TypeMismatch);
}

TEST(Valor, CDate)
{
    EXPECT_EQ(Valor("25/12/2023 14:30").CDate(), fh(2023, 12, 25, 14, 30));
    EXPECT_EQ(Valor(45000.5).CDate(), fh(2023, 3, 15, 12));
    // Inverse of the CDbl case: the whole part goes back to 29/12/1899 and the fraction, taken
    // without its sign, moves forward to 06:00.
    EXPECT_EQ(Valor(-1.25).CDate(), fh(1899, 12, 29, 6));
    EXPECT_EQ(Valor(2).CDate(), fh(1900, 1, 1));
    EXPECT_EQ(Valor(fh(2020, 1, 2, 3, 4, 5)).CDate(), fh(2020, 1, 2, 3, 4, 5));
    // A number converts as a day count, but text must be written as a date, so "45000" is refused.
    EXPECT_EQ(numeroDeError([] { Valor("45000").CDate(); }), ErroresVB::TypeMismatch);
    // Ten million days lie far beyond the year 9999.
    EXPECT_EQ(numeroDeError([] { Valor(1e7).CDate(); }), ErroresVB::Overflow);
}

TEST(Valor, Val)
{
    struct Caso {
        const char *texto;
        double v;
    };
    // Val reads the longest numeric start and gives 0 when there is none. Blanks are skipped even
    // between digits, the comma ends the number, D works as an exponent mark, and an exponent
    // without digits is dropped. Hexadecimal wraps by width: &hFFFF is -1 as 16 bits, &H10000 is
    // 65536, and &HFFFFFFFF is -1 as 32 bits.
    const Caso casos[] = {
        {"12abc", 12},  {"1,5", 1},         {"-3.5e2", -350},   {" 1 2 3", 123}, {"\t- 4", -4},
        {"1.2.3", 1.2}, {".5", 0.5},        {"abc", 0},         {"", 0},         {"-", 0},
        {"2e", 2},      {"2e+", 2},         {"1D2", 100},       {"1e 2", 100},   {"&HFF", 255},
        {"&hFFFF", -1}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},    {"&H", 0},
        {"&HFz", 15},   {"1e-400", 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Valor::Val(QString::fromUtf8(c.texto)), c.v) << c.texto;
    // Too large a number overflows, although 1e-400, too small for a double, quietly gives 0.
    EXPECT_EQ(numeroDeError([] { Valor::Val(QStringLiteral("1e400")); }), ErroresVB::Overflow);
    EXPECT_EQ(numeroDeError([] { Valor::Val(QStringLiteral("&H100000000")); }), ErroresVB::Overflow);
}

TEST(Valor, EsNumerico)
{
    struct Caso {
        Valor v;
        bool numerico;
    };
    // Text counts as numeric only as a whole: "12abc" fails here although Val reads 12 from it.
    // Dates are not numeric even though CDbl converts them, while Empty and booleans are.
    const Caso casos[] = {
        {Valor(), true},   {Valor::Null(), false},
        {true, true},      {3, true},
        {1.5, true},       {Moneda(), true},
        {"1.234,5", true}, {" 12 ", true},
        {"1e3", true},     {"", false},
        {"abc", false},    {"1,2,3", false},
        {"12abc", false},  {fh(2024, 1, 1), false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.v.esNumerico(), c.numerico) << c.v.textoNoNulo().toStdString();
}

TEST(Valor, IgualdadEntreTipos)
{
    // Numbers compare by value whatever their type: raw 1000 is 0.1 and equals the double, raw
    // 1001 is 0.1001 and does not. Booleans and text are not turned into numbers, so true differs
    // from -1 despite its CDbl.
    EXPECT_TRUE(Valor(2) == Valor(2.0));
    EXPECT_TRUE(Valor(std::int16_t(2)) == Valor(std::int64_t(2)));
    EXPECT_TRUE(Valor(2) == Valor(Moneda(2)));
    EXPECT_TRUE(Valor(Moneda::desdeCrudo(1000)) == Valor(0.1));
    EXPECT_FALSE(Valor(Moneda::desdeCrudo(1001)) == Valor(0.1));
    EXPECT_FALSE(Valor(2) == Valor(2.5));
    EXPECT_FALSE(Valor(true) == Valor(-1));
    EXPECT_FALSE(Valor("2") == Valor(2));
    EXPECT_FALSE(Valor("a") == Valor("A"));
    // Unlike in SQL, two Nulls are equal, which lets the round trip below compare them with ==.
    EXPECT_TRUE(Valor::Null() == Valor::Null());
    EXPECT_TRUE(Valor(QDate(2024, 1, 1)) == Valor(fh(2024, 1, 1)));
    EXPECT_FALSE(Valor(QDate(2024, 1, 1)) == Valor(fh(2024, 1, 1, 0, 0, 1)));
}

TEST(Valor, QVariantIdaYVuelta)
{
    // The byte array gives its length because it starts with a zero byte, where a plain C string
    // would end.
    const Valor valores[] = {
        Valor(),
        Valor::Null(),
        Valor(true),
        Valor(-7),
        Valor(std::int64_t(1) << 40),
        Valor(1.5),
        Valor(0.25f),
        Valor(Moneda::desdeCrudo(-12345)),
        Valor("texto"),
        Valor(""),
        Valor(fh(2024, 2, 29, 13, 14, 15)),
        Valor(QByteArray("\x00\x01", 2)),
    };
    for (const auto &v : valores) {
        const Valor vuelta = Valor::desdeQVariant(v.aQVariant());
        EXPECT_TRUE(vuelta == v) << v.textoNoNulo().toStdString();
        // Equality ignores the numeric type, so a Single coming back as a Double would pass the
        // line above; the type needs its own check.
        EXPECT_EQ(vuelta.tipo(), v.tipo()) << v.textoNoNulo().toStdString();
    }
    // Empty maps to an invalid QVariant, and Null to a valid one that is null; the empty string
    // must be neither, or it would come back as something else.
    EXPECT_FALSE(Valor().aQVariant().isValid());
    EXPECT_TRUE(Valor::Null().aQVariant().isValid());
    EXPECT_TRUE(Valor::Null().aQVariant().isNull());
    EXPECT_TRUE(Valor("").aQVariant().isValid() && !Valor("").aQVariant().isNull());

    // What database drivers and Qt hand in.
    EXPECT_TRUE(Valor::desdeQVariant(QVariant(QMetaType(QMetaType::QString))).esNull());
    // A variant with a type but no value is Null. A default QString held as a value stays text,
    // while an invalid QDateTime becomes Null.
    EXPECT_TRUE(Valor::desdeQVariant(QVariant(QMetaType(QMetaType::Int))).esNull());
    EXPECT_TRUE(Valor::desdeQVariant(QVariant(QString())).esTexto());
    EXPECT_TRUE(Valor::desdeQVariant(QVariant(QDateTime())).esNull());
    EXPECT_TRUE(Valor::desdeQVariant(QVariant(QDate(2024, 1, 2))) == Valor(QDate(2024, 1, 2)));
    EXPECT_TRUE(Valor::desdeQVariant(QVariant(QTime(6, 0))) == Valor(fh(1899, 12, 30, 6)));
    // 4000000000 exceeds the largest signed 32-bit number, 2147483647, so an unsigned int is
    // widened to LongLong.
    const Valor u = Valor::desdeQVariant(QVariant(4000000000u));
    EXPECT_EQ(u.tipo(), T::LongLong);
    EXPECT_EQ(u.CDbl(), 4e9);
    EXPECT_EQ(Valor::desdeQVariant(QVariant(qlonglong(5))).tipo(), T::LongLong);
    EXPECT_EQ(Valor::desdeQVariant(QVariant::fromValue(short(5))).tipo(), T::Integer);
}

} // namespace
