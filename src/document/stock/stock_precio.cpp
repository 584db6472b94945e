// A price converted by a unit equivalence. See stock_precio.h.
#include "document/stock/stock_precio.h"

namespace Stock {

Moneda ConviertePrecioEquivalencia(Moneda Importe, const QString &Operador, double Coeficiente)
{
    if (Coeficiente == 0 || Importe == Moneda())
        return Importe;
    const QString op = Operador.trimmed();
    if (op == u"*")
        return Moneda::desdeDouble(Importe.aDouble() * Coeficiente);
    if (op == u"/")
        return Moneda::desdeDouble(Importe.aDouble() / Coeficiente);
    return Moneda();
}

} // namespace Stock
