// The amount in words and the printing's text clean-up.
#include "output/reports/importe_letras.h"
#include "output/support/soporte_impresion.h"

#include "platform/errorvb.h"

#include <gtest/gtest.h>

namespace {

using ModGlobal::ImporteEnLetras;
using ModGlobal::NumeroEnLetras;

TEST(NumeroEnLetras, GruposDeTresCifras)
{
    const std::pair<const char *, const char *> casos[] = {
        {"0", "cero"},
        {"1", "un"},
        {"11", "once"},
        {"15", "quince"},
        {"16", "dieciseis"},
        {"21", "veintiun"},
        {"22", "veintidos"},
        {"31", "treinta y un"},
        {"100", "cien"},
        {"101", "ciento un"},
        {"110", "ciento diez"},
        {"116", "ciento dieciseis"},
        {"1000", "un mil"},
        {"1001", "un mil un"},
        {"1100", "un mil cien"},
        {"21000", "veintiun mil"},
        {"100000", "cien mil"},
        {"101000", "ciento un mil"},
        {"1000000", "un millón"},
        {"1500000", "un millón quinientos mil"},
        {"2000000", "dos millones"},
        {"2001000", "dos millones un mil"},
        {"21000000", "veintiun millones"},
        {"1000000000", "un mil millones"},
        {"-1234", "menos un mil doscientos treinta y cuatro"},
        {"1.234", "un mil doscientos treinta y cuatro"},
        {"abc", "cero"},
        {"", "cero"},
        // Above the thousands of millions the same rule goes on with the billions.
        {"1000000000000", "un billón"},
        {"2500000000000", "dos billones quinientos mil millones"},
        {"1000001000000", "un billón un millón"},
        {"3000000000021", "tres billones veintiun"},
        {"15000000000000000", "quince mil billones"},
    };
    for (const auto &[numero, palabras] : casos)
        EXPECT_EQ(NumeroEnLetras(QString::fromUtf8(numero)), QString::fromUtf8(palabras)) << numero;
}

TEST(ImporteEnLetras, EnterosMonedaYCentavos)
{
    struct Caso {
        const char *importe;
        const char *moneda;
        const char *texto;
    };
    const Caso casos[] = {
        {"1234,56", "Pesos", "un mil doscientos treinta y cuatro Pesos con 56/100"},
        {"1234,5", "Pesos", "un mil doscientos treinta y cuatro Pesos con 50/100"},
        {"1234,567", "Pesos", "un mil doscientos treinta y cuatro Pesos con 56/100"},
        {"1234", "Pesos", "un mil doscientos treinta y cuatro Pesos con 00/100"},
        {"1234,00", "Pesos", "un mil doscientos treinta y cuatro Pesos"},
        {"1 234,56", "", "un mil doscientos treinta y cuatro con 56/100"},
        {"0,50", "Pesos", "cero Pesos con 50/100"},
        {"-12,05", " Pesos ", "menos doce Pesos con 05/100"},
        {"116,01", "Dolares", "ciento dieciseis Dolares con 01/100"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ImporteEnLetras(QString::fromUtf8(c.importe), Valor(), QString::fromUtf8(c.moneda),
                                  QStringLiteral("Centavos")),
                  QString::fromUtf8(c.texto))
            << c.importe;
}

TEST(ImporteEnLetras, AnchoFijo)
{
    const QString conCentavos =
        ImporteEnLetras(QStringLiteral("1234,56"), Valor(60), QStringLiteral("Pesos"));
    EXPECT_EQ(conCentavos.size(), 60);
    EXPECT_EQ(conCentavos.trimmed(), QStringLiteral("un mil doscientos treinta y cuatro Pesos con 56/100"));

    const QString entero = ImporteEnLetras(QStringLiteral("1234"), Valor(60), QStringLiteral("Pesos"));
    EXPECT_EQ(entero.size(), 71);
    EXPECT_EQ(entero.left(60).trimmed(), QStringLiteral("un mil doscientos treinta y cuatro Pesos"));
    EXPECT_EQ(entero.mid(60), QStringLiteral(" con 00/100"));

    EXPECT_EQ(ImporteEnLetras(QStringLiteral("1234,56"), Valor(10), QStringLiteral("Pesos")),
              QStringLiteral("un mil dos"));
    // A width that is not a whole number raises to the caller.
    EXPECT_THROW(ImporteEnLetras(QStringLiteral("1"), Valor(QStringLiteral("ancho"))), ErrorVB);
}

TEST(SoporteImpresion, LimpiezaDeTextos)
{
    EXPECT_EQ(ToziJix2::LimpiaTextoImpresion(QStringLiteral("|A17\u00FF|B02\u00FF|")),
              QStringLiteral("|A17|B02|"));
    EXPECT_EQ(ToziJix2::LimpiaTextoImpresion(QStringLiteral(" D'Angelo\r\n\t\x01x ")),
              QStringLiteral(" D'Angelox "));
    EXPECT_EQ(ToziJix2::LimpiaTextoImpresion(QStringLiteral("Área ñ")), QStringLiteral("Área ñ"));
    EXPECT_EQ(ToziJix2::TextoDespacho(QStringLiteral(" D123\u00FF\r\n")), QStringLiteral("D123"));
}

} // namespace
