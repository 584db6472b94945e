#include "sales/grabacion/documentos_derivados.h"

#include "sales/comun/ayudas_ventas.h"

#include <optional>

namespace Ventas {

DocumentoVenta PreciosFinales(DocumentoVenta d, const TasasPreciosFinales &t)
{
    std::optional<double> p;
    if (t.porcentajeRetIB > Moneda())
        p = t.porcentajeRetIB.aDouble();
    else if (t.porcentajeRetIVA > Moneda())
        p = t.porcentajeRetIVA.aDouble();
    const double PIVA = t.alicuotaIVA;
    const bool sinPercepcion = AyudasVentas::igualRecortado(d.encabezado.tipoBase, "RM") ||
                               AyudasVentas::igualRecortado(d.encabezado.tipoBase, "NP");
    for (LineaArticuloVenta &l : d.articulos) {
        Moneda precio = l.precioUnitario;
        if (p) {
            if (sinPercepcion) {
                precio = Moneda::desdeDouble(precio.aDouble() / (1 + PIVA / 100));
            } else {
                const Moneda k = Moneda::desdeDouble((1 + *p / 100) * (l.impuestos + l.itc).aDouble());
                precio = Moneda::desdeDouble((precio - k).aDouble() / (1 + *p / 100 + PIVA / 100));
            }
        }
        // The stored price, and the price the stock movements read, are the converted price's.
        l.precioUnitario = precio;
        l.stock.precioUnitario = NumeroStock(precio);
        l.total = precio * l.cantidad;
    }
    return d;
}

} // namespace Ventas
