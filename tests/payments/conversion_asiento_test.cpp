// The currency conversion statement of a document's entry: its text, and what it does to the entry
// lines of a saved document on both engines.
#include "payments/conversion_asiento.h"

#include "db/sentencia_texto.h"
#include "support/esquema_prueba.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using ModMediosDePago::ConvierteAsientoMoneda;

// Checks the currency conversion of an accounting entry twice: first as text, then by its effect
// on stored rows. The text tests build one fixed document, FC 0001-00000123 A in entry 42 of month
// 3, change the currency and rate, and read the result with the bound values written in. The
// database test inserts entry lines around that same document, runs the same statement and reads
// the amounts back. The starting text "previo" shows whether the call left the statement alone or
// replaced it.
ADODB::Sentencia sentencia(const QString &moneda, const char *cotizacion,
                           ADODB::Sentencia sql = {QStringLiteral("previo"), {}})
{
    ConvierteAsientoMoneda(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000123"),
                           QStringLiteral("A"), 3, 42, QStringLiteral("V"), QStringLiteral("2026"), moneda,
                           Moneda::desdeTexto(QString::fromLatin1(cotizacion)), sql);
    return sql;
}

// The statement as it reads with its values in place.
QString convertir(const QString &moneda, const char *cotizacion,
                  ADODB::Sentencia sql = {QStringLiteral("previo"), {}})
{
    return TextoSentencia(sentencia(moneda, cotizacion, std::move(sql)));
}

// The text "previo" must survive for a currency of 1, with or without padding, and for 0, an empty
// code and a code that is no number, even though the rate passed is not 1.
TEST(ConversionAsiento, LaMonedaLocalNoConvierte)
{
    for (const char *m : {"1", "0", "", "   1", "abc"})
        EXPECT_EQ(convertir(QString::fromLatin1(m), "1085,2"), QStringLiteral("previo")) << m;
    // An empty statement stays empty too, so a caller gets nothing to run for the local currency.
    EXPECT_EQ(convertir(QStringLiteral("1"), "2", {}), QString());
}

TEST(ConversionAsiento, UnaSentenciaEnQuinceLineas)
{
    const QString sql = convertir(QStringLiteral("3"), "1085,2");
    const QStringList lineas = sql.split(u'\r');
    ASSERT_EQ(lineas.size(), 17); // before the first CR, 15 pieces, the empty last one
    // The empty first piece also proves that the earlier text was replaced, since "previo" would
    // otherwise stand before the first CR.
    EXPECT_EQ(lineas.first(), QString());
    EXPECT_EQ(lineas.last(), QString());
    EXPECT_FALSE(sql.contains(u'\n'));
    // The code 3 is padded on the left to four characters, the same form as the '   1' that the
    // stored lines carry.
    EXPECT_EQ(lineas[1], QStringLiteral("update mv_asientos set importe = importe * 1085.2, Moneda = '   3', "
                                        "COTIZACION =  1085.2"));
    EXPECT_EQ(lineas[2], QStringLiteral(",CabImporte = CabImporte * 1085.2"));
    EXPECT_EQ(lineas[14], QStringLiteral(",LIVA_ImpIva4 = LIVA_ImpIva4 * 1085.2"));
    EXPECT_EQ(lineas[15],
              QStringLiteral(" WHERE (MES_OPERATIVO = 3 AND [NUMERO ASIENTO] = 42 AND TIPO_REG = 'V' "
                             "AND PERIODO = 2026 AND (TC = 'FC' AND SUCURSAL = '0001' AND "
                             "NUMERO = '00000123' AND LETRA = 'A'))"));
    // Two rates stand in the first line, for importe and COTIZACION, and thirteen in the lines
    // that follow: 2 + 13 = 15.
    EXPECT_EQ(sql.count(QStringLiteral("1085.2")), 15);
    EXPECT_TRUE(convertir(QStringLiteral("   2"), "350,5").contains(QStringLiteral("importe * 350.5,")));
    // What runs carries no value in its text.
    const ADODB::Sentencia s = sentencia(QStringLiteral("3"), "1085,2");
    EXPECT_FALSE(s.texto.contains(QStringLiteral("1085")));
    // 15 rates, 1 currency and the 8 values of the WHERE clause (month, entry, register type,
    // period and the four parts of the document key) make 24.
    EXPECT_EQ(s.valores.size(), 24);
}

// Hostile codes stay bound values (shown with their apostrophes doubled); a period that is not a number
// enters as a number.
TEST(ConversionAsiento, LosCodigosSonValores)
{
    ADODB::Sentencia s;
    ConvierteAsientoMoneda(QStringLiteral("F'C"), QStringLiteral("0'1"), QStringLiteral("1' OR '1'='1"),
                           QStringLiteral("'"), 1, 1, QStringLiteral("V'; DROP TABLE MV_ASIENTOS; --"),
                           QStringLiteral("2026; DELETE FROM MV_ASIENTOS"), QStringLiteral("2"), Moneda(1),
                           s);
    // Not one apostrophe may appear, so even the ordinary codes have to travel as bound values and
    // not as quoted literals.
    EXPECT_FALSE(s.texto.contains(u'\''));
    const QString sql = TextoSentencia(s);
    EXPECT_TRUE(sql.contains(QStringLiteral("TIPO_REG = 'V''; DROP TABLE MV_ASIENTOS; --'")));
    EXPECT_TRUE(sql.contains(QStringLiteral("PERIODO = 2026 AND")));
    EXPECT_TRUE(sql.contains(QStringLiteral("NUMERO = '1'' OR ''1''=''1'")));
    // A single apostrophe reads as four here: the two delimiters and the doubled character between
    // them.
    EXPECT_TRUE(sql.contains(QStringLiteral("LETRA = ''''")));
}

class ConversionAsientoBase : public prueba::ConEsquema {
protected:
    // One entry line of the document FC 0001-00000123 A; every amount column holds `importe`.
    void linea(int mes, int asiento, const char *tc, const char *cuenta, const char *importe)
    {
        QString columnas = QStringLiteral("IMPORTE");
        QString valores = QString::fromLatin1(importe);
        // Both lists grow in the same loop so that names and values stay paired. The amount goes
        // into the SQL as a bare number, so callers must write it with a decimal point.
        for (const char *c : ModMediosDePago::ColumnasConvertidas) {
            columnas += u',' + QString::fromLatin1(c);
            valores += u',' + QString::fromLatin1(importe);
        }
        // The first arg call fills %1 to %3 in one pass, and the later calls take %4, %5 and %6 in
        // turn, so their order matters. COTIZACION is left out of the insert, which lets the test
        // tell an untouched line by its Null.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, "
                                "Mes_Operativo, [Numero Asiento], TIPO_REG, PERIODO, Moneda, %1) "
                                "VALUES ('%2', '0001', '00000123', 'A', '%3', %4, %5, 'V', 2026, '   1', %6)")
                     .arg(columnas, QString::fromLatin1(tc), QString::fromLatin1(cuenta))
                     .arg(mes)
                     .arg(asiento)
                     .arg(valores));
    }
};

TEST_F(ConversionAsientoBase, MultiplicaSoloLasLineasDeSuAsiento)
{
    linea(3, 42, "FC", "1101", "123.45");
    linea(3, 42, "FC", "4101", "0.0101");
    linea(3, 43, "FC", "1101", "100"); // another entry of the same document
    linea(3, 42, "NC", "1101", "100"); // another document
    db->gCnn().Execute(ADODB::Guion{sentencia(QStringLiteral("3"), "1085,2")});
    const auto filasLeidas =
        filas(QStringLiteral("SELECT * FROM MV_ASIENTOS ORDER BY [Numero Asiento], TC, CUENTA"));
    ASSERT_EQ(filasLeidas.size(), 4);
    // 123.45 * 1085.2 = 133967.94 exactly, while 0.0101 * 1085.2 = 10.96052, which is 10.9605 at
    // four decimals.
    const double esperado[] = {133967.94, 10.9605, 100, 100};
    // Order: entry 42 FC 1101, FC 4101, NC 1101; entry 43 FC 1101.
    const double porFila[] = {esperado[0], esperado[1], 100, 100};
    const char *const monedas[] = {"   3", "   3", "   1", "   1"};
    for (int i = 0; i < 4; ++i) {
        const auto &f = filasLeidas[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(f.value(QStringLiteral("MONEDA")).texto(), QString::fromLatin1(monedas[i]));
        // The tolerance is half a unit of the fourth decimal, enough to accept 10.9605 for
        // 10.96052 but not an error of 0.0001.
        EXPECT_NEAR(f.value(QStringLiteral("IMPORTE")).CDbl(), porFila[i], 0.00005);
        for (const char *c : ModMediosDePago::ColumnasConvertidas)
            EXPECT_NEAR(f.value(QString::fromLatin1(c).toUpper()).CDbl(), porFila[i], 0.00005) << c;
        if (i < 2)
            EXPECT_NEAR(f.value(QStringLiteral("COTIZACION")).CDbl(), 1085.2, 1e-9);
        else
            EXPECT_TRUE(f.value(QStringLiteral("COTIZACION")).esNull());
    }
}

} // namespace
