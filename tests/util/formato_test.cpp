// Amount, date and hour formatting, and the text and list helpers.
#include "support/dialogos_prueba.h"
#include "util/ajustes.h"
#include "util/formato.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <gtest/gtest.h>

using namespace ModGlobal;

namespace {

// Installs a settings reader holding the given settings of group "DATOS" for the life of the object.
class AjustesDePrueba {
public:
    // The lambda holds its own copy of the settings, so it does not depend on the argument
    // outliving the constructor. Both the group and the key are compared exactly, case included.
    explicit AjustesDePrueba(QHash<QString, QString> valores)
    {
        m_anterior = Ajustes::instalar(
            [valores](const QString &clave, const QString &grupo) -> std::optional<QString> {
                if (grupo == u"DATOS" && valores.contains(clave))
                    return valores.value(clave);
                // No value, as opposed to an empty one: the code under test sees the setting as
                // absent.
                return std::nullopt;
            });
    }
    // Puts back the reader that was in place before. Two of these objects must therefore end in
    // the reverse order of their creation, which the blocks in the tests below guarantee.
    ~AjustesDePrueba() { Ajustes::instalar(std::move(m_anterior)); }

private:
    Ajustes::Lector m_anterior;
};

TEST(FmtMoneda, Cases)
{
    // The inputs follow the order of the arguments of FmtMoneda. A width of 0 adds no padding; a
    // larger one aligns the amount to the right.
    struct Caso {
        Valor valor;
        int decimales;
        bool miles;
        int ancho;
        QString esperado;
    };
    // The number of decimals has special values: 0 stands for the regional digits, -2 for none,
    // and -3 returns the text as it came, ignoring the width. Halves go to the even digit, so
    // 0.125 gives 0,12 and 0.135 gives 0,14. A result that rounds to zero loses its minus sign,
    // and a text that is not a number counts as zero.
    const Caso casos[] = {
        {"1234,5", 2, true, 0, QStringLiteral("1.234,50")},
        {"1234,5", 0, true, 0, QStringLiteral("1.234,50")}, // the regional currency digits
        {"1234,5", -2, true, 0, QStringLiteral("1.234")},   // 1234.5 goes to the even 1234, no separator left
        {"1235,5", -2, false, 0, QStringLiteral("1236")},
        {"1234,5", -3, true, 30, QStringLiteral("1234,5")}, // unchanged
        {"1234.5", 2, false, 0, QStringLiteral("1234,50")},
        {0.125, 2, false, 0, QStringLiteral("0,12")},
        {0.135, 2, false, 0, QStringLiteral("0,14")},
        {-0.125, 2, false, 0, QStringLiteral("-0,12")},
        {-0.001, 2, false, 0, QStringLiteral("0,00")},
        {-1234567.891, 2, true, 0, QStringLiteral("-1.234.567,89")},
        {Moneda::desdeCrudo(12345), 3, false, 0, QStringLiteral("1,234")}, // 1.2345 -> 1.234
        {1234.5, 6, false, 0, QStringLiteral("1234,500000")},
        {"no es número", 2, false, 0, QStringLiteral("0,00")},
        {999, 2, true, 0, QStringLiteral("999,00")},
        {1000, 1, true, 0, QStringLiteral("1.000,0")},
        {1234.5, 2, false, 10, QStringLiteral("   1234,50")},
        {1234.5, 2, false, 30, QString(18, u' ') + QStringLiteral("1234,50")}, // the width is at most 25
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FmtMoneda(c.valor, c.decimales, c.miles, c.ancho), c.esperado)
            << c.valor.textoNoNulo().toStdString() << " / " << c.decimales;
}

TEST(FmtMoneda, ProgramDecimalsAndErrors)
{
    // The global is shared with the other tests of the program, so its value is kept and put back
    // at the end of this part.
    const QString antes = gCantidadDecimales;
    gCantidadDecimales = QStringLiteral("3");
    // With -1 the number of decimals is read from gCantidadDecimales, here 3.
    EXPECT_EQ(FmtMoneda("1234,5", -1), QStringLiteral("1234,500"));
    gCantidadDecimales = QString(); // no number: the regional digits
    EXPECT_EQ(FmtMoneda("1234,5", -1), QStringLiteral("1234,50"));
    // The setting may hold a special value as well: -2 removes the decimals, and 1234.5 goes to
    // the even 1234.
    gCantidadDecimales = QStringLiteral("-2");
    EXPECT_EQ(FmtMoneda("1234,5", -1), QStringLiteral("1234"));
    gCantidadDecimales = antes;

    // Written out by hand because the error's number is checked too, which EXPECT_THROW does not
    // do. The ADD_FAILURE line is reached only if nothing was thrown.
    try {
        FmtMoneda(1, -4);
        ADD_FAILURE() << "sin error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, ErroresVB::InvalidProcedureCall);
    }
    // Null is an error, whereas a text that is not a number is formatted as zero.
    EXPECT_THROW(FmtMoneda(Valor::Null(), 2), ErrorVB);
}

TEST(FmtMoneda, PointForm)
{
    EXPECT_EQ(FmtMonedaPunto(1234.5, 2), QStringLiteral("1234.50"));
    // The decimal comma becomes a point and the thousands separator stays one, so the result has
    // two points and cannot be read back as a plain number.
    EXPECT_EQ(FmtMonedaPunto("1234,5", 2, true), QStringLiteral("1.234.50"));
    EXPECT_EQ(FmtMonedaPunto(-0.5, -2), QStringLiteral("0")); // -0.5 goes to the even 0
}

TEST(TextoABooleano, BothModes)
{
    // The flag chooses which list of words decides. When false, only known words for yes give
    // true; when true, everything except known words for no does. An unknown text such as X
    // therefore changes its result with the flag.
    struct Caso {
        QString texto;
        bool listaFalsos;
        bool esperado;
    };
    // Case is ignored but blanks are not trimmed: " SI" is not recognised as a yes, nor " NO" as a
    // no.
    const Caso casos[] = {
        {QStringLiteral("si"), false, true},        {QStringLiteral(" SI"), false, false},
        {QStringLiteral("S"), false, true},         {QStringLiteral("-1"), false, true},
        {QStringLiteral("verdadero"), false, true}, {QStringLiteral("X"), false, false},
        {QStringLiteral("X"), true, true},          {QStringLiteral("n"), true, false},
        {QStringLiteral("Falso"), true, false},     {QStringLiteral("0"), true, false},
        {QStringLiteral(" NO"), true, true},        {QStringLiteral("TRUE"), true, true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TextoABooleano(c.texto, c.listaFalsos), c.esperado)
            << c.texto.toStdString() << c.listaFalsos;

    for (bool listaFalsos : {false, true}) {
        // A variable, not a literal, because the function writes to it: an empty text is replaced
        // by 0, and the result is false in both modes.
        QString vacio;
        EXPECT_FALSE(TextoABooleano(vacio, listaFalsos));
        EXPECT_EQ(vacio, QStringLiteral("0"));
    }
}

TEST(Horas, HorasAMinutos)
{
    // A colon separates hours from minutes, while a point makes a decimal fraction of an hour: 1:5
    // is 60 + 5 = 65 minutes, but 1.5 is 90. Blanks around the parts are ignored, and a text
    // without a number counts as 0.
    const std::pair<QString, double> separando[] = {
        {QStringLiteral("2:30"), 150},    {QStringLiteral("2"), 120},  {QStringLiteral("1.5"), 90},
        {QStringLiteral(""), 0},          {QStringLiteral("1:5"), 65}, {QStringLiteral("abc"), 0},
        {QStringLiteral(" 3 : 15"), 195},
    };
    for (const auto &[hora, minutos] : separando)
        EXPECT_DOUBLE_EQ(HorasAMinutos(hora), minutos) << hora.toStdString();

    // The hour text has a value of its own here, so the letters in the other two arguments have no
    // effect: 10 * 60 + 15 = 615.
    EXPECT_DOUBLE_EQ(
        HorasAMinutos(QStringLiteral("10:15"), QStringLiteral("HHHH"), QStringLiteral("MM"), false), 615);
    EXPECT_DOUBLE_EQ(
        HorasAMinutos(QStringLiteral("1.5"), QStringLiteral("HHHH"), QStringLiteral("MM"), false), 90);
    EXPECT_DOUBLE_EQ(HorasAMinutos(QStringLiteral(" "), QStringLiteral("HHHH"), QStringLiteral("MM"), false),
                     0);
    // With an empty first text the hours and minutes come from the other two arguments: 2 * 60 +
    // 30 = 150.
    EXPECT_DOUBLE_EQ(HorasAMinutos(QStringLiteral(""), QStringLiteral("2"), QStringLiteral("30"), false),
                     150);
}

TEST(Horas, MinutosAHoras)
{
    // Started at -1, a value the function does not produce here, to tell whether the outputs were
    // written.
    std::int32_t h = -1, m = -1;
    EXPECT_EQ(MinutosAHoras(150, h, m), QStringLiteral("02:30"));
    EXPECT_EQ(h, 2);
    EXPECT_EQ(m, 30);
    // The hours neither wrap at 24 nor stop at two digits: 6000 / 60 = 100.
    EXPECT_EQ(MinutosAHoras(6000), QStringLiteral("100:00"));
    EXPECT_EQ(MinutosAHoras(0), QStringLiteral("00:00"));
    EXPECT_EQ(MinutosAHoras(90.5), QStringLiteral("01:30")); // halves to even
    EXPECT_EQ(MinutosAHoras(91.5), QStringLiteral("01:32"));

    {
        // A point as separator changes the meaning and not just the sign: the result is in decimal
        // hours, so 150 minutes are 2.50. Below one hour the leading zero is missing, as in .50.
        AjustesDePrueba ajustes({{QStringLiteral("SeparadorHora"), QStringLiteral(".")}});
        h = m = -1;
        EXPECT_EQ(MinutosAHoras(150, h, m), QStringLiteral("2.50"));
        // In decimal form the two outputs are left untouched.
        EXPECT_EQ(h, -1);
        EXPECT_EQ(m, -1);
        EXPECT_EQ(MinutosAHoras(30), QStringLiteral(".50"));
        EXPECT_EQ(MinutosAHoras(6000), QStringLiteral("100.00"));
        // The second argument asks for hours and minutes with a colon whatever the setting says.
        EXPECT_EQ(MinutosAHoras(150, true), QStringLiteral("02:30"));
    }
    {
        // Any text other than the point tried here is just placed between hours and minutes.
        AjustesDePrueba ajustes({{QStringLiteral("SeparadorHora"), QStringLiteral("h")}});
        EXPECT_EQ(MinutosAHoras(150), QStringLiteral("02h30"));
    }
    {
        // A blank setting counts as none, and the colon is used.
        AjustesDePrueba ajustes({{QStringLiteral("SeparadorHora"), QStringLiteral(" ")}});
        EXPECT_EQ(MinutosAHoras(150), QStringLiteral("02:30"));
    }
}

// A text box without a window. The value -1 means that the corresponding call was never made,
// which lets the tests tell an untouched box from one set to 0.
struct CajaFalsa : CajaDeTexto {
    QString valor;
    int largoMaximo = -1;
    int selInicio = -1, selLargo = -1;
    QString texto() const override { return valor; }
    void fijarTexto(const QString &t) override { valor = t; }
    // The limit is only recorded; it does not shorten the text.
    void fijarLargoMaximo(int largo) override { largoMaximo = largo; }
    void seleccionar(int inicio, int largo) override
    {
        selInicio = inicio;
        selLargo = largo;
    }
};

TEST(Horas, TeclaHoraTextBox)
{
    struct Caso {
        QString antes;
        QString despues;
        int selInicio;
        int largoMaximo;
    };
    // A bare hour is completed to two digits with :00, and the length limit is set to 7. Minutes
    // out of range, as in 7:75, go back to 00 while the hour is kept. The selection starts right
    // after the colon: at 3 after a two-digit hour, at 2 after a single digit.
    const Caso casos[] = {
        {QStringLiteral(""), QStringLiteral("00:00"), 3, 7},
        {QStringLiteral("8"), QStringLiteral("08:00"), 3, 7},
        {QStringLiteral(" 12 "), QStringLiteral("12:00"), 3, 7},
        {QStringLiteral("7:75"), QStringLiteral("7:00"), 2, -1},
        {QStringLiteral("7:45"), QStringLiteral("7:45"), -1,
         -1}, // unchanged, the space swallowed all the same
    };
    for (const Caso &c : casos) {
        CajaFalsa caja;
        caja.valor = c.antes;
        // The code of the space bar, the key that triggers the completion. It is passed by
        // reference, and 0 afterwards means that the box must not receive it.
        int tecla = 32;
        TeclaHoraTextBox(caja, tecla);
        EXPECT_EQ(tecla, 0);
        EXPECT_EQ(caja.valor, c.despues) << c.antes.toStdString();
        EXPECT_EQ(caja.selInicio, c.selInicio) << c.antes.toStdString();
        // When something is selected it is the two minute digits, ready to be typed over.
        EXPECT_EQ(caja.selLargo, c.selInicio < 0 ? -1 : 2);
        EXPECT_EQ(caja.largoMaximo, c.largoMaximo) << c.antes.toStdString();
    }
    CajaFalsa caja;
    caja.valor = QStringLiteral("7");
    // Any other key, here a digit, passes through and the text stays as it was.
    int tecla = u'5';
    TeclaHoraTextBox(caja, tecla);
    EXPECT_EQ(tecla, u'5');
    EXPECT_EQ(caja.valor, QStringLiteral("7"));
}

TEST(Fechas, MasksAndDaysOfMonth)
{
    // Month 3 and minute 7 differ, so a mask that confuses the two shows up in the result.
    const QDateTime m(QDate(2024, 3, 5), QTime(9, 7, 3));
    EXPECT_EQ(FormateaFecha(m, FormatoFechaHora()), QStringLiteral("05/03/24 09:07"));
    EXPECT_EQ(FormateaFecha(m, FormatoFecha()), QStringLiteral("05/03/24"));
    EXPECT_EQ(FormateaFecha(m, FormatoHora()), QStringLiteral("09:07"));
    EXPECT_EQ(FormateaFecha(m, QStringLiteral("dd/mm/yyyy hh:nn:ss")), QStringLiteral("05/03/2024 09:07:03"));
    // The same letters mm give the minutes here, 07 and not 03, although no hour comes before
    // them, while the single m is the month.
    EXPECT_EQ(FormateaFecha(m, QStringLiteral("d-m-yy mm:ss")), QStringLiteral("5-3-24 07:03"));

    // February follows the leap years, also for a year of two digits. A month outside 1 to 12 is
    // not an error and gives 31.
    const std::tuple<QString, QString, int> dias[] = {
        {QStringLiteral("2"), QStringLiteral("2024"), 29}, {QStringLiteral("2"), QStringLiteral("2023"), 28},
        {QStringLiteral("4"), QStringLiteral("2023"), 30}, {QStringLiteral("13"), QStringLiteral("2023"), 31},
        {QStringLiteral("0"), QStringLiteral("2024"), 31}, {QStringLiteral("2"), QStringLiteral("24"), 29},
    };
    for (const auto &[mes, anio, n] : dias)
        EXPECT_EQ(DiasDelMes(mes, anio), n) << mes.toStdString() << "/" << anio.toStdString();
    EXPECT_THROW(DiasDelMes(QStringLiteral("x"), QStringLiteral("2024")), ErrorVB);
    EXPECT_EQ(SeparadorDecimal(), QStringLiteral(","));
}

TEST(Textos, TokensMarkersAndLists)
{
    // The equals sign after a marker is not part of the value, and markers are found whatever
    // their case.
    const QString linea = QStringLiteral("ventas.exe @Modo=1| @Numero=00001234|");
    EXPECT_EQ(ExtraeValorEntre(linea, QStringLiteral("@numero"), QStringLiteral("|")),
              QStringLiteral("00001234"));
    EXPECT_EQ(ExtraeValorEntre(linea, QStringLiteral("@Modo"), QStringLiteral("|")), QStringLiteral("1"));
    EXPECT_EQ(ExtraeValorEntre(linea, QStringLiteral("@Falta"), QStringLiteral("|")), QString());
    // Without the closing mark the result is empty, not the rest of the line.
    EXPECT_EQ(ExtraeValorEntre(linea, QStringLiteral("@Numero"), QStringLiteral("#")), QString());
    EXPECT_EQ(ExtraeValorEntre(QStringLiteral("@A|"), QStringLiteral("@A"), QStringLiteral("|")), QString());

    // Positions count from 1, and one outside the text gives an empty token. Each token is
    // trimmed, and the separator ignores case, so "1x2X3" splits into three.
    const std::tuple<QString, int, QString, QString> tokens[] = {
        {QStringLiteral("A, B ,C"), 2, QStringLiteral(","), QStringLiteral("B")},
        {QStringLiteral("A, B ,C"), 4, QStringLiteral(","), QStringLiteral("")},
        {QStringLiteral("A,B,"), 3, QStringLiteral(","), QStringLiteral("")},
        {QStringLiteral("A,,C"), 2, QStringLiteral(","), QStringLiteral("")},
        {QStringLiteral("1x2X3"), 3, QStringLiteral("x"), QStringLiteral("3")},
        {QStringLiteral(""), 1, QStringLiteral(","), QStringLiteral("")},
        {QStringLiteral("A,B"), 0, QStringLiteral(","), QStringLiteral("")},
        {QStringLiteral(" uno "), 1, QStringLiteral(","), QStringLiteral("uno")},
    };
    for (const auto &[texto, n, sep, esperado] : tokens)
        EXPECT_EQ(ObtieneToken(texto, n, sep), esperado) << texto.toStdString() << " " << n;

    // Two entries differ only in case, which shows that the search ignores it: from position 0 it
    // stops at ABC, and only from 2 does it reach abc.
    const QStringList arreglo = {QStringLiteral("x"), QStringLiteral("ABC"), QStringLiteral("abc")};
    EXPECT_EQ(BuscaEnArreglo(arreglo, QStringLiteral("abc"), 0), 1);
    EXPECT_EQ(BuscaEnArreglo(arreglo, QStringLiteral("abc"), 2), 2);
    EXPECT_EQ(BuscaEnArreglo(arreglo, QStringLiteral("zz"), 0), -1);
    // A start just past the end finds nothing, while a negative one is an error.
    EXPECT_EQ(BuscaEnArreglo(arreglo, QStringLiteral("x"), 3), -1);
    EXPECT_THROW(BuscaEnArreglo(arreglo, QStringLiteral("x"), -1), ErrorVB);

    EXPECT_TRUE(TieneApostrofo(QStringLiteral("O'Neil")));
    EXPECT_FALSE(TieneApostrofo(QStringLiteral("ONeil")));

    // Styles 0 to 4 map to the next number; any other tried here falls back to 2.
    const std::pair<int, int> temas[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 2}, {-1, 2}};
    for (const auto &[estilo, tema] : temas)
        EXPECT_EQ(TemaDeEstilo(estilo), tema);
}

// A text cut to its column counts characters (code points) and never splits one.
TEST(Soporte, CortaTextoEnUnLimiteDeCaracter)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    // Puts the emoji exactly at character 100. The whole text then has 101 UTF-16 units, so a cut
    // that counted units would split it.
    const QString a99 = QString(99, u'a');
    struct Caso {
        QString texto;
        int largo;
        QString esperado;
    } casos[] = {
        {a99 + emoji, 100, a99 + emoji},                   // 100 characters: whole
        {a99 + u'a' + emoji, 100, a99 + u'a'},             // cut before the emoji, not inside it
        {emoji + emoji + emoji, 2, emoji + emoji},         // emojis counted as one each
        {QStringLiteral("Año"), 5, QStringLiteral("Año")}, // a text that fits is as it is
        {QStringLiteral("abc"), 0, QString()},
    };
    for (const Caso &k : casos) {
        const QString r = ToziJix2::CortaTexto(k.texto, k.largo);
        EXPECT_EQ(r, k.esperado) << k.texto.size() << " " << k.largo;
        // A last unit that is a high surrogate would be half a character. The emptiness test goes
        // first because back() needs a text that is not empty, and the case of length 0 gives an
        // empty one.
        EXPECT_FALSE(!r.isEmpty() && r.back().isHighSurrogate());
    }
}

TEST(Soporte, WidthsListsAndNames)
{
    EXPECT_EQ(ToziJix2::AjustaLargo(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
    EXPECT_EQ(ToziJix2::AjustaLargo(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(ToziJix2::AjustaLargo(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(ToziJix2::Rellena(QStringLiteral("12"), 5), QStringLiteral("   12"));
    // Rellena pads on the left, but when the text is too long it keeps the beginning, as
    // AjustaLargo does.
    EXPECT_EQ(ToziJix2::Rellena(QStringLiteral("123456"), 3), QStringLiteral("123"));
    // Widths count characters, and a cut never falls inside one: an emoji is one character.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Four characters in five UTF-16 units: cutting to 3 keeps four units, the pair whole.
    EXPECT_EQ(ToziJix2::AjustaLargo(QStringLiteral("ab") + emoji + u'c', 3), QStringLiteral("ab") + emoji);
    EXPECT_EQ(ToziJix2::AjustaLargo(QStringLiteral("ab") + emoji, 4), QStringLiteral("ab") + emoji + u' ');
    EXPECT_EQ(ToziJix2::Rellena(emoji + QStringLiteral("12"), 2), emoji + u'1');
    EXPECT_EQ(ToziJix2::Rellena(emoji, 3), QStringLiteral("  ") + emoji);
    // Trimmed first and then aligned to the right, so the trailing blank does not take up a place.
    EXPECT_EQ(ToziJix2::ClaveFija(QStringLiteral(" 12 "), 4), QStringLiteral("  12"));
    // Type codes are never aligned: trimmed, and a longer one kept whole.
    EXPECT_EQ(ToziJix2::CodigoTipoComprobante(QStringLiteral(" FC ")), QStringLiteral("FC"));
    EXPECT_EQ(ToziJix2::CodigoTipoComprobante(QStringLiteral("TKFC")), QStringLiteral("TKFC"));
    EXPECT_EQ(ToziJix2::CodigoTipoComprobante(QStringLiteral("LNDCX")), QStringLiteral("LNDCX"));

    EXPECT_TRUE(ToziJix2::EstaEnLista(Valor("codigo"), {QStringLiteral("Codigo"), QStringLiteral("Cuenta")}));
    // The whole entry has to match, case aside; a longer word that starts with one does not.
    EXPECT_FALSE(
        ToziJix2::EstaEnLista(Valor("Codigos"), {QStringLiteral("Codigo"), QStringLiteral("Cuenta")}));
    // Null is not equal to an empty entry.
    EXPECT_FALSE(ToziJix2::EstaEnLista(Valor::Null(), {QStringLiteral("")}));

    // The name comes without folder or extension and ties this check to the name of the test
    // program: renaming the program breaks it.
    EXPECT_EQ(ToziJix2::NombreEjecutable(), QStringLiteral("util_tests"));
    EXPECT_FALSE(ToziJix2::CarpetaTrabajo().isEmpty());
    EXPECT_EQ(ToziJix2::CarpetaTrabajo(), ToziJix2::CarpetaTrabajo());
}

} // namespace
