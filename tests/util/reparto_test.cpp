// The largest-remainder spread: the shares add up to the total asked, each a whole number of units,
// the missing units going to the largest remainders, the earlier part on a tie.
#include "util/reparto.h"

#include <gtest/gtest.h>

namespace {

using ModGlobal::RepartoRestoMayor;

Moneda m(const char *texto)
{
    return Moneda::desdeTexto(QString::fromLatin1(texto));
}

TEST(RepartoRestoMayor, LasPartesSumanElTotalConLosRestosMayores)
{
    const Moneda centavo = m("0,01");
    struct Caso {
        const char *nombre;
        std::vector<long double> exactos; // in ten-thousandths
        const char *total;
        std::vector<const char *> partes;
    } casos[] = {
        // 3.3333 x 3 = 9.9999 -> 10.00: the first part, on the tie, takes the missing cent.
        {"empate", {33333, 33333, 33333}, "10", {"3,34", "3,33", "3,33"}},
        // 1.005 + 2.0049 + 0.0001: the first remainder (0.005) is the largest.
        {"resto mayor", {10050, 20049, 1}, "3,01", {"1,01", "2", "0"}},
        // A negative part is cut down too (-1.235 -> -1.24, remainder 0.005).
        {"negativa", {-12350, 52350}, "4", {"-1,23", "5,23"}},
        // A total below the cut sum takes the unit back from the smallest remainder.
        {"de mas", {10000, 10090}, "1,99", {"0,99", "1"}},
        {"exactas", {10000, 25000}, "3,5", {"1", "2,5"}},
        {"vacia", {}, "0", {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        const std::vector<Moneda> r = RepartoRestoMayor(k.exactos, m(k.total), centavo);
        ASSERT_EQ(r.size(), k.partes.size());
        for (std::size_t i = 0; i < r.size(); ++i)
            EXPECT_EQ(r[i], m(k.partes[i])) << i << " " << r[i].texto().toStdString();
    }
}

} // namespace
