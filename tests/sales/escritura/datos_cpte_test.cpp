// A document type's flags read from the type table on the engine of this run, and the discount of a
// document with its taxes from the totals.
#include "sales/escritura/datos_cpte.h"

#include "document/numeracion_prueba.h"
#include "sales/comun/documento_venta.h"
#include "util/errores.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace Ventas;

class TiposDeCpte : public prueba::ConNumeracion {
protected:
    // The flag values arrive as SQL text, quotes included, so a test can tell an empty string from
    // a NULL: "''" stores the first and "NULL" the second.
    void tipo(const char *codigo, const char *debeHaber, const char *es)
    {
        libro(codigo, 1, QStringLiteral("NULL"),
              {{QStringLiteral("DEBEHABER"), QString::fromLatin1(debeHaber)},
               {QStringLiteral("ES"), QString::fromLatin1(es)}});
    }
};

TEST_F(TiposDeCpte, LasBanderasSalenDeDebeHaberYES)
{
    tipo("FC", "'D'", "'S'");
    tipo("NC", "'H'", "''");
    // Lower-case 'd' has to count as a debit just like 'D', while the NULL in ES leaves the stock
    // flag off.
    tipo("ND", "'d'", "NULL");
    tipo("RM", "''", "'S'");
    tipo("PR", "NULL", "NULL");
    tipo("X'Y", "'H'", "'E'");
    struct Caso {
        const char *tc;
        bool asiento, stock, libro, debito;
    };
    const Caso casos[] = {
        {"FC", true, true, true, true},     {" nc ", true, false, true, false},
        {"ND", true, false, true, true},    {"RM", false, true, false, false},
        {"PR", false, false, false, false}, {"X'Y", true, true, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tc);
        QString tc = QString::fromLatin1(c.tc);
        // Each flag starts as the opposite of what is expected, so one that DatosCpte fails to
        // write shows up as a mismatch.
        bool asiento = !c.asiento, stock = !c.stock, libro = !c.libro, debito = !c.debito;
        ASSERT_TRUE(DatosCpte(tc, asiento, stock, libro, debito));
        // The code comes back trimmed but in its own case: " nc " finds the NC row and returns as
        // "nc".
        EXPECT_EQ(tc, QString::fromLatin1(c.tc).trimmed());
        EXPECT_EQ(asiento, c.asiento);
        EXPECT_EQ(stock, c.stock);
        EXPECT_EQ(libro, c.libro);
        EXPECT_EQ(debito, c.debito);
    }
}

TEST_F(TiposDeCpte, UnTipoQueNoExisteNoTocaLasBanderas)
{
    tipo("FC", "'D'", "'S'");
    // Two of these codes hold quotes and SQL words. They have to be compared as plain text, so
    // they match no type, and the count at the end still finds the one FC row.
    for (const char *codigo : {"ZZ", "FC' OR '1'='1", "FC'; DELETE FROM V_TA_CPTE; --"}) {
        SCOPED_TRACE(codigo);
        QString tc = QString::fromLatin1(codigo);
        // Mixed starting values, so that clearing or setting the whole group of flags would be
        // noticed.
        bool asiento = true, stock = false, libro = true, debito = false;
        EXPECT_FALSE(DatosCpte(tc, asiento, stock, libro, debito));
        EXPECT_TRUE(asiento);
        EXPECT_FALSE(stock);
        EXPECT_TRUE(libro);
        EXPECT_FALSE(debito);
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM V_TA_CPTE")), 1);
}

TEST(DescuentoConIVA, SumaNetosImpuestosYPercepcionesMenosElTotal)
{
    auto m = [](const char *t) { return Moneda::desdeTexto(QString::fromLatin1(t)); };
    TotalesVenta t;
    EXPECT_EQ(fnImpDtoConIVA(t), m("0"));
    t.articulos = m("100");
    t.ivaArticulos = m("21");
    t.total = m("110");
    // 100 + 21 − 110 = 11.
    EXPECT_EQ(fnImpDtoConIVA(t), m("11"));

    TotalesVenta u;
    u.articulos = m("150");
    u.servicios = m("30");
    u.otros = m("20");
    u.ivaArticulos = m("35");
    u.ivaOtros = m("7");
    u.percepcionIB = m("6");
    u.total = m("240");
    EXPECT_EQ(fnImpDtoConIVA(u), m("8"));
    u.impuestoInterno = m("1.5");
    u.itc = m("0.25");
    u.percepcionIva = m("0.0001");
    EXPECT_EQ(fnImpDtoConIVA(u), m("9.2501"));
}

TEST(DescuentoConIVA, UnDesbordeSeInforma)
{
    TotalesVenta t;
    // The raw value is the largest the integer holds, so adding one unit of services cannot be
    // represented and must throw instead of wrapping round.
    t.articulos = Moneda::desdeCrudo(std::numeric_limits<std::int64_t>::max());
    t.servicios = Moneda::desdeTexto(QStringLiteral("1"));
    EXPECT_THROW(fnImpDtoConIVA(t), ErrorVB);
}

} // namespace
