/*
 * Checks the formula evaluator through its public calls: plain arithmetic, formulas with variables
 * and functions, registration of new names, and the text helpers underneath. Tables of input and
 * expected text drive most of the checks, and errors are caught by handing a lambda to
 * numeroDeError and comparing the number it gives back. Each test builds its own cFormulas, but
 * within a test that one instance is shared. Variables, functions, the decimal separator and the
 * notation switch set by earlier lines therefore still apply to later ones, so the order of cases
 * matters.
 */
#include "util/formulas.h"

#include "platform/errorvb.h"

#include "support/error_prueba.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using prueba::numeroDeError;

// Both members are UTF-8 bytes and pass through QString::fromUtf8 before use. The pair also serves
// for the ConvDecimal cases further down.
struct FormulaEsperada {
    const char *entrada;
    const char *resultado;
};

// Calcular under both decimal separators: the expected text is written with ",", and with "." for
// the run where "." is the regional separator.
class CalcularConSeparador : public ::testing::TestWithParam<char16_t> {};

TEST_P(CalcularConSeparador, ArimeticaDeIzquierdaADerechaConPrecedencias)
{
    cFormulas f;
    // Has to precede the first Calcular, because the separator decides how the result is written:
    // 10/4 gives "2,5" or "2.5".
    f.fijarSeparadorDecimal(GetParam());
    // Some rows fix the less usual precedences. In 100+200%15 the percentage is taken first, 15
    // percent of 200, giving 100+30. In 6\2*3 the product comes before the integer division, so it
    // is 6\6 = 1 and not 9. The minus in 1,5E-07 belongs to the exponent and is not a subtraction.
    // Unbalanced parentheses and trailing text such as "kg" do not stop the calculation.
    const FormulaEsperada casos[] = {
        {"1 + 2 * 3", "7"},
        {"2 * 3 + 4 * 5", "26"},
        {"10/4", "2,5"},
        {"7\\2", "3"},
        {"7,5\\2,5", "4"}, // both sides rounded half to even first: 8 \ 2
        {"200%15", "30"},
        {"100+200%15", "130"},
        {"2^10", "1024"},
        {"2^0,5", "1,4142135623731"}, // a power is a double
        {"-5+3", "-2"},
        {"5--3", "8"},
        {"(1+2", "3"},
        {"12 kg", "12"},
        {"10/3", "3,3333333333333333333333333333"},
        {"1,5+1", "2,5"},
        {"1.5+1", "2,5"},
        {"0,1+0,2", "0,3"},
        // Chains of high-precedence operators keep the usual order.
        {"2^3*2", "16"},
        {"2*3^2", "18"},
        {"8/2*2", "8"},
        {"6\\2*3", "1"},
        {"1+2*-3", "-5"},
        {"2*-(1+2)", "-6"},
        {"-(1+2)*2", "-6"},
        {"(2+3)*(4-1)", "15"},
        {"2*(3+4)*5", "70"},
        {"1+2*3^2-4/2", "17"},
        {"1,5E-07*2", "0,0000003"},
        {"1)+(2", "3"},
        {"", ""},
        {"\"abc\"", "\"abc\""},
        {"\"a+b*c\"", "\"a+b*c\""},
    };
    for (const auto &c : casos) {
        QString entrada = QString::fromUtf8(c.entrada);
        QString esperado = QString::fromUtf8(c.resultado);
        // Only numeric results take the other separator. A quoted text is returned as it was
        // entered, so its expected value must not be altered.
        if (GetParam() == u'.' && esperado.startsWith(u'"') == false)
            esperado.replace(u',', u'.');
        EXPECT_EQ(f.Calcular(entrada), esperado) << c.entrada;
    }
}

// Each value makes a separate run of the whole table, so both "1,5+1" and "1.5+1" are read under
// either separator.
INSTANTIATE_TEST_SUITE_P(Separadores, CalcularConSeparador, ::testing::Values(u',', u'.'));

TEST(cFormulas, CalcularInformaLosErroresAlLlamador)
{
    // The zero divisor may be literal, come from a parenthesis (2-2), or appear only after
    // rounding: in 7\0,4 the divisor is rounded to 0 first. A zero raised to a negative power
    // counts as a division by zero too.
    cFormulas f;
    // A division by zero is an error, never a quantity of zero.
    for (const char *texto : {"5/0", "7\\0", "7\\0,4", "5/(2-2)", "1+2/0*3", "0^-1"})
        EXPECT_EQ(numeroDeError([&] { f.Calcular(QString::fromUtf8(texto)); }), ErroresVB::DivisionByZero)
            << texto;
    // The two rows overflow in different ways: 10^400 is beyond what a double can hold, while the
    // other starts from 2^96 - 1, the largest Decimal, and multiplies it by 10.
    for (const char *texto : {"10^400", "79228162514264337593543950335*10"})
        EXPECT_EQ(numeroDeError([&] { f.Calcular(QString::fromUtf8(texto)); }), ErroresVB::Overflow) << texto;
    // The square root of -8 has no real value, and it is reported with a different error from
    // overflow or division by zero.
    EXPECT_EQ(numeroDeError([&] { f.Calcular(QStringLiteral("(0-8)^0,5")); }),
              ErroresVB::InvalidProcedureCall);
    // Thousands grouped with the foreign separator (a "," decimal here).
    EXPECT_EQ(f.Calcular(QStringLiteral("1.234,5+0,5")), QStringLiteral("1235"));
    // The instance stays usable after an error.
    EXPECT_EQ(f.Calcular(QStringLiteral("2*2")), QStringLiteral("4"));
}

TEST(cFormulas, FormulaConVariablesYFunciones)
{
    cFormulas f;
    // The first three rows depend on each other. The first stores x as 5 and y as x*2, the second
    // turns x into 5+1 = 6, and the third works y out again as 6*2 = 12. Numbers inside function
    // arguments use a point because the comma separates arguments. Int goes down to -3 where Fix
    // cuts towards zero to -2, and Round takes halves to the even neighbour, so 2.5 gives 2 and
    // 3.5 gives 4.
    const FormulaEsperada casos[] = {
        {"x=5:y=x*2:x+y", "15"},
        {"x=x+1:x", "6"}, // the old value in place of the name
        {"y", "12"},      // y keeps its formula, x*2, and reads the new x
        {"Sum(1,2,3,4)", "10"},
        {"Subs(10,1,2)", "7"},
        {"Mult(2,3,4)", "24"},
        {"Sum(1,2)*3", "9"}, // a function's result is one operand
        {"Max(3,7)", "7"},
        {"Min(3,7)", "3"},
        {"Max(2*3,5)+1", "7"},
        {"Dec2Bin2(5,4)", "0101"},
        {"Dec2Bin(5)", "0000000000000101"},
        {"Hex(255)", "FF"},
        {"Hex(255)+1", "FF+1"}, // a text result stays text
        {"Dec2Oct(8)", "10"},
        {"Hex2Dec(FF)", "255"},
        {"Oct2Dec(17)", "15"},
        {"Bin2Dec(101)", "5"},
        {"Int(2.5)+1", "3"},
        {"Int(-2.5)", "-3"},
        {"Fix(-2.5)", "-2"},
        {"Abs(-3)", "3"},
        {"Sgn(-7)", "-1"},
        {"Sqr(16)", "4"},
        {"Round(2.5)", "2"},
        {"Round(3.5)", "4"},
        {"Exp(0)", "1"},
        {"Log10(1000)", "3"},
        {"LogX(100,10)", "2"},
        {"Cos(0)+Sin(0)", "1"},
        {"Grados2Radianes(180)", "3,14159265358979"},
        {"Radianes2Grados(Pi)", "180"},
        {"2*(Sqr(4)+1)", "6"},
        {"Sec(0)", "1"},
        {"1/3", "0,333333333333333"}, // through a double when NotacionCientifica is on
        {"10^20", "1E+20"},
        {"\"Hola\"", "\"Hola\""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(f.Formula(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.resultado)) << c.entrada;
    // Relies on the table above having run. The name is found whatever its case, and x holds a
    // finished number because its assignment mentioned x itself, while y still holds its formula.
    EXPECT_EQ(f.VariableVal(QStringLiteral("X")), QStringLiteral("6"));
    EXPECT_EQ(f.VariableVal(QStringLiteral("y")), QStringLiteral("x*2"));
    EXPECT_TRUE(f.NotacionCientifica());

    // Without the double, the whole Decimal comes back.
    f.NotacionCientifica(false);
    // Compare with the same formula in the table, which stopped at 15 decimals; here there are 28.
    EXPECT_EQ(f.Formula(QStringLiteral("1/3")), QStringLiteral("0,3333333333333333333333333333"));

    // A text result does not leave the next calculation unevaluated.
    EXPECT_EQ(f.Formula(QStringLiteral("Hex(255)")), QStringLiteral("FF"));
    EXPECT_EQ(f.Calcular(QStringLiteral("5+3")), QStringLiteral("8"));
    EXPECT_EQ(f.Formula(QStringLiteral("5+3")), QStringLiteral("8"));

    const double aleatorio = f.Formula(QStringLiteral("Rnd")).replace(u',', u'.').toDouble();
    EXPECT_GE(aleatorio, 0.0);
    EXPECT_LT(aleatorio, 1.0);
    // FunctionVal answers this argument with a message as its result, whereas Formula raises an
    // error for 1/0 below.
    EXPECT_EQ(f.FunctionVal(QStringLiteral("@Max(1,x/0)")),
              QStringLiteral("Error: hay que usarla con @ o alguna variable no está definida"));
    EXPECT_EQ(f.FunctionVal(QStringLiteral("@Max(4)")), QStringLiteral("4"));
    // A text that does not begin with "@" is handed back unchanged.
    EXPECT_EQ(f.FunctionVal(QStringLiteral("Sin arroba")), QStringLiteral("Sin arroba"));
    EXPECT_EQ(numeroDeError([&] { f.Formula(QStringLiteral("1/0")); }), ErroresVB::DivisionByZero);
}

TEST(cFormulas, FuncionesYVariablesDefinidas)
{
    cFormulas f;
    ASSERT_EQ(f.Funciones.size(), cFormulas::CantidadPredefinidas);
    // The search ignores case and surrounding blanks.
    EXPECT_EQ(f.IsFunction(QStringLiteral(" oct2dec ")), 33);

    // The argument acts as one operand: (20+1)*2 = 42, where pasting the bare text into a*2 would
    // give 20+1*2 = 22.
    f.NewFunction(QStringLiteral("Doble"), QStringLiteral("a"), QStringLiteral("a*2"));
    EXPECT_EQ(f.Formula(QStringLiteral("Doble(20+1)")), QStringLiteral("42"));
    // The same name in another case takes over the earlier definition, parameter included, so
    // Doble(21) is now 21*3. The sums below count on this version.
    f.NewFunction(QStringLiteral("doble"), QStringLiteral("b"), QStringLiteral("b*3"));
    EXPECT_EQ(f.Formula(QStringLiteral("Doble(21)")), QStringLiteral("63"));
    f.NewFunction(QStringLiteral("Area"), QStringLiteral("base,alto"), QStringLiteral("base*alto/2"));
    // 3*4/2 = 6 plus 1*3 = 3, with two user functions in one formula.
    EXPECT_EQ(f.Formula(QStringLiteral("Area(3,4)+Doble(1)")), QStringLiteral("9"));
    // A variable as argument.
    f.NewVariable(QStringLiteral("a"), QStringLiteral("5"));
    EXPECT_EQ(f.Formula(QStringLiteral("Doble(a)")), QStringLiteral("15"));

    // A built-in stays as it is.
    f.NewFunction(QStringLiteral("Sqr"), QStringLiteral("x"), QStringLiteral("x"));
    // The attempt to redefine Sqr raises nothing and changes nothing; the formula of the built-in
    // still starts with "@".
    EXPECT_EQ(f.FunctionFormula(QStringLiteral("Sqr")), QStringLiteral("@Sqr(Num)"));
    EXPECT_EQ(f.FunctionParams(QStringLiteral("sqr")), QStringLiteral("Num"));
    EXPECT_EQ(f.FunctionParams(QStringLiteral("Nada")), QString());

    EXPECT_TRUE(f.IsFuncOrVar(QStringLiteral("PI")));
    EXPECT_TRUE(f.IsFuncOrVar(QStringLiteral("LogX")));
    EXPECT_FALSE(f.IsFuncOrVar(QStringLiteral("12,5")));
    EXPECT_FALSE(f.IsFuncOrVar(QStringLiteral("nada")));

    // A formula that calls itself stops with an error instead of exhausting the stack.
    f.NewVariable(QStringLiteral("z"), QStringLiteral("z+1"));
    // Expanding z gives z+1, then z+1+1, without end. The next check shows that the aborted run
    // leaves the instance able to calculate.
    EXPECT_EQ(numeroDeError([&] { f.Formula(QStringLiteral("z")); }), 28);
    EXPECT_EQ(f.Formula(QStringLiteral("2+2")), QStringLiteral("4"));

    QStringList lineas;
    f.ShowVariables(lineas);
    // Variables are listed with their stored text and not their value, which is why the endless z
    // can be shown without being worked out.
    EXPECT_EQ(lineas, (QStringList{QStringLiteral("Pi = 3.1415926535897932384626433832795"),
                                   QStringLiteral("a = 5"), QStringLiteral("z = z+1")}));
    // ShowFunctions asks nothing more of its target than an addItem taking a QString, so this
    // small struct can stand in for a combo box.
    struct Combo {
        QStringList items;
        void addItem(const QString &s) { items << s; }
    } combo;
    f.ShowFunctions(combo);
    // An assertion that stops the test, since first() and last() need a list with entries.
    ASSERT_EQ(combo.items.size(), 38);
    EXPECT_EQ(combo.items.first(), QStringLiteral("Sum = Num1+Num2+... | Num1,Num2,..."));
    EXPECT_EQ(combo.items.last(), QStringLiteral("Area = base*alto/2 | base,alto"));
}

TEST(cFormulas, AsignarVariablesDevuelveLoQueQueda)
{
    cFormulas f;
    // Segments with "=" are stored and the remaining one is returned, blanks removed and not
    // calculated: "a+b", not 3.
    EXPECT_EQ(f.AsignarVariables(QStringLiteral(" a = 1 : b = a * 2 : a + b ")), QStringLiteral("a+b"));
    EXPECT_EQ(f.VariableVal(QStringLiteral("b")), QStringLiteral("a*2"));
    // Quoted segments lead the result untouched.
    EXPECT_EQ(f.AsignarVariables(QStringLiteral("c=3:\"x = y\" c"), QStringLiteral("\"")),
              QStringLiteral("\"x = y\"c"));
    EXPECT_EQ(f.VariableVal(QStringLiteral("c")), QStringLiteral("3"));
    // With nothing but an assignment there is no remainder, yet the variable is still stored.
    EXPECT_EQ(f.AsignarVariables(QStringLiteral("d=7")), QString());
    EXPECT_EQ(f.VariableVal(QStringLiteral("d")), QStringLiteral("7"));
}

TEST(cFormulas, AyudantesDeTexto)
{
    cFormulas f;
    QString simbolo = QStringLiteral("sin tocar");
    // The symbols to look for are separated by blanks, and the one found earliest in the text
    // wins: "+" at 2 beats "*" at 4 although it is listed second. Positions count from 1.
    EXPECT_EQ(f.MultInStr(QStringLiteral("a+b*c"), QStringLiteral("* + "), simbolo), 2);
    EXPECT_EQ(simbolo, QStringLiteral("+"));
    EXPECT_EQ(f.MultInStr(QStringLiteral("x>=1"), QStringLiteral(">= >"), simbolo), 2);
    EXPECT_EQ(simbolo, QStringLiteral(">=")); // a tie: the earlier entry
    // Starting at 3 skips the "+" at 2, but the position returned still counts from the start of
    // the text.
    EXPECT_EQ(f.MultInStr(QStringLiteral("a+b*c"), QStringLiteral("* +"), simbolo, 3), 4);
    EXPECT_EQ(f.MultInStr(QStringLiteral("SQR(4)"), QStringLiteral("Sqr("), simbolo), 1);
    simbolo = QStringLiteral("sin tocar");
    // No match, or a start beyond the end of the text, returns 0 and leaves the symbol variable
    // alone.
    EXPECT_EQ(f.MultInStr(QStringLiteral("abc"), QStringLiteral("+ -"), simbolo), 0);
    EXPECT_EQ(f.MultInStr(QStringLiteral("a+"), QStringLiteral("+"), simbolo, 5), 0);
    EXPECT_EQ(simbolo, QStringLiteral("sin tocar"));

    EXPECT_EQ(f.RInStr(QStringLiteral("abcabc"), QStringLiteral("BC")), 5);
    // The whole match must lie within the first 5 characters. The "bc" at 5 ends at 6, so the one
    // at 2 is returned.
    EXPECT_EQ(f.RInStr(5, QStringLiteral("abcabc"), QStringLiteral("bc")), 2);
    EXPECT_EQ(f.RInStr(1, QStringLiteral("abcabc"), QStringLiteral("bc")), 0);

    // Blanks and tabs are removed only outside the quotes. An unclosed quote protects the rest of
    // the text and gets its closing mark added, as the next check shows.
    EXPECT_EQ(f.MTrim(QStringLiteral(" a\tb \" c d \" e"), QStringLiteral("\"")),
              QStringLiteral("ab\" c d \"e"));
    EXPECT_EQ(f.MTrim(QStringLiteral("a \"b c"), QStringLiteral("\"")), QStringLiteral("a\"b c\""));
    EXPECT_EQ(f.MTrim(QStringLiteral("1 + 2") + QChar(0)), QStringLiteral("1+2"));

    QString dec, otro;
    // When both signs appear, the point is taken as grouping and dropped. With several points and
    // no comma, the last one becomes the decimal sign: 1.234.567 turns into 1234,567.
    const FormulaEsperada comas[] = {
        {".5", ",5"}, {"1.5", "1,5"}, {"1.234,5", "1234,5"}, {"1.234.567", "1234,567"}, {"1 2,5", "12,5"}};
    for (const auto &c : comas)
        EXPECT_EQ(f.ConvDecimal(QString::fromUtf8(c.entrada), dec, otro), QString::fromUtf8(c.resultado))
            << c.entrada;
    EXPECT_EQ(dec, QStringLiteral(","));
    EXPECT_EQ(otro, QStringLiteral("."));
    // From here the roles are reversed: a lone comma becomes the point, and a comma ahead of a
    // point is grouping.
    f.fijarSeparadorDecimal(u'.');
    EXPECT_EQ(f.ConvDecimal(QStringLiteral("1,5")), QStringLiteral("1.5"));
    EXPECT_EQ(f.ConvDecimal(QStringLiteral("1,234.5")), QStringLiteral("1234.5"));

    EXPECT_TRUE(f.IsFunVB(QStringLiteral("@Sqr((4))")));
    EXPECT_TRUE(f.IsFunVB(QStringLiteral("dec2hex(1)")));
    EXPECT_FALSE(f.IsFunVB(QStringLiteral("Sum(1,2)")));
    // True with two of the three listed signs in the text, false when only the "+" is there.
    EXPECT_TRUE(f.MultipleStr2InStr1(QStringLiteral("1+2*3"), QStringLiteral("*/+")));
    EXPECT_FALSE(f.MultipleStr2InStr1(QStringLiteral("1+2"), QStringLiteral("*/+")));

    // The width sets the number of digits: 5 is padded to 0101, -1 gives its low four bits, and a
    // width of 0 gives an empty text. Width 32 returns a message as its result and raises no
    // error.
    EXPECT_EQ(f.Dec2Bin(5, 4), QStringLiteral("0101"));
    EXPECT_EQ(f.Dec2Bin(-1, 4), QStringLiteral("1111"));
    EXPECT_EQ(f.Dec2Bin(6, 0), QString());
    EXPECT_EQ(f.Dec2Bin(1, 32), QStringLiteral("Error: Desbordamiento, al convertir 2^31"));
    EXPECT_EQ(f.Bin2Dec(QStringLiteral("1 01")), 5);
    // A character that is not a digit keeps its place as a 0, so 1x1 reads as 101, while the blank
    // in "1 01" above is dropped.
    EXPECT_EQ(f.Bin2Dec(QStringLiteral("1x1")), 5);
    EXPECT_EQ(f.Bin2Dec(QStringLiteral("0") + QString(31, u'1')), 2147483647);
    // A 1 followed by 31 zeros is 2^31, one more than the largest 32-bit signed value accepted
    // just above.
    EXPECT_EQ(numeroDeError([&] { f.Bin2Dec(QStringLiteral("1") + QString(31, u'0')); }),
              ErroresVB::Overflow);
}

} // namespace
