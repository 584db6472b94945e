// The largest-remainder spread of an amount over parts.

#include "util/reparto.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ModGlobal {

std::vector<Moneda> RepartoRestoMayor(const std::vector<long double> &exactos, Moneda total, Moneda unidad)
{
    const std::size_t n = exactos.size();
    std::vector<Moneda> partes(n);
    if (n == 0)
        return partes;
    const std::int64_t u = std::max<std::int64_t>(unidad.crudo(), 1);
    std::vector<long double> resto(n);
    std::int64_t suma = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const long double unidades = std::floor(exactos[i] / u);
        partes[i] = Moneda::desdeCrudo(std::int64_t(unidades) * u);
        resto[i] = exactos[i] - unidades * u;
        suma += partes[i].crudo();
    }
    std::vector<std::size_t> orden(n);
    std::iota(orden.begin(), orden.end(), std::size_t(0));
    std::stable_sort(orden.begin(), orden.end(),
                     [&resto](std::size_t a, std::size_t b) { return resto[a] > resto[b]; });
    std::int64_t faltan = (total.crudo() - suma) / u;
    // More than one unit per part only when `total` is far from the exact sum; then round and round.
    for (std::size_t k = 0; faltan > 0; ++k, --faltan)
        partes[orden[k % n]] += Moneda::desdeCrudo(u);
    for (std::size_t k = 0; faltan < 0; ++k, ++faltan)
        partes[orden[n - 1 - k % n]] -= Moneda::desdeCrudo(u);
    return partes;
}

} // namespace ModGlobal
