// The supervisor authorisation code and the fixed-width number text.
#include "startup/ajustes_prueba.h"
#include "startup/autorizacion.h"

#include <gtest/gtest.h>

using namespace ModGlobal;

namespace {

TEST(ClaveAutorizacion, DigitDistancesSecondGroupFirst)
{
    struct Caso {
        const char *g1, *g2, *clave, *esperado;
    };
    const Caso casos[] = {
        {"1000", "2999", "5555", "3444-4555"},
        {"2999", "1000", "5555", "4555-3444"}, // swapped groups swap the answer
        {"1A 9", "9999", "5555", "4444-4554"}, // a letter or a blank counts as 0
        {"12", "", "5555", "5555-4355"},       // missing positions count as 0
        {"9090", "0909", "0000", "0909-9090"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(CalculaClaveAutorizacion(QString::fromLatin1(c.g1), QString::fromLatin1(c.g2),
                                           QString::fromLatin1(c.clave)),
                  QString::fromLatin1(c.esperado))
            << c.g1 << "-" << c.g2;
    }
}

class ClaveSupervisorAjuste : public prueba::ConAjustes {};

TEST_F(ClaveSupervisorAjuste, KeyIsASettingWithTheBuiltInDefault)
{
    EXPECT_EQ(ClaveSupervisor(), QStringLiteral("5555"));
    EXPECT_EQ(CalculaClaveAutorizacion(QStringLiteral("1000"), QStringLiteral("2999")),
              QStringLiteral("3444-4555"));
    fila(QStringLiteral("CLAVESUPERVISOR"), QStringLiteral("'12x4'"));
    EXPECT_EQ(ClaveSupervisor(), QStringLiteral("5555")); // malformed
    GrabaDfg(QStringLiteral("CLAVESUPERVISOR"), Valor(QStringLiteral("0000")));
    EXPECT_EQ(CalculaClaveAutorizacion(QStringLiteral("1000"), QStringLiteral("2999")),
              QStringLiteral("2999-1000"));
}

TEST(NumeroFijo, IntegerPaddedDecimalsCut)
{
    struct Caso {
        const char *numero;
        int enteros, decimales;
        const char *esperado;
    };
    const Caso casos[] = {
        {"1234,5", 13, 2, "000000000123450"},
        {"12.75", 5, 2, "0001300"},  // no regional comma: the whole text, rounded
        {"12,345", 5, 2, "0001234"}, // cut, not rounded
        {"-12,5", 13, 2, "-000000000001250"},
        {"", 3, 2, "00000"},
        {"123456", 3, 0, "123456"}, // never shortened
        {"7,1", 0, 6, "7100000"},
        {"1234,5", 13, 6, "0000000001234500000"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(FmtNroAS400::FormateaNumeroFijo(QString::fromUtf8(c.numero), std::int16_t(c.enteros),
                                                  std::int16_t(c.decimales)),
                  QString::fromLatin1(c.esperado))
            << c.numero;
    }
}

} // namespace
