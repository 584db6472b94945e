/*
 * Works out whether a line's entered price sits too far under its reference price. lineaForzada
 * copies the cells of one grid row into a plain struct, and CalculaPrecioForzado works from that
 * struct, the settings and the document discounts without touching the grid. It first settles the
 * maximum discount in the ModGlobal limits, which stay written for later callers even when the
 * line passes. It then brings price and reference to the same unit and compares them. Each early
 * return leaves excede false and the message empty.
 */
#include "sales/lineas/precio_forzado.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"

#include <cmath>

namespace Ventas {

namespace {

// Ties go to the even digit under the default rounding mode: to one decimal, 12.25 gives 12.2 and
// 12.75 gives 12.8.
double redondeo(const Moneda &m, int decimales)
{
    const double f = std::pow(10.0, decimales);
    return std::nearbyint(m.aDouble() * f) / f; // halves to even
}

using AyudasVentas::igual;
using AyudasVentas::textoImporte;

} // namespace

LineaForzada lineaForzada(const GrillaFlex &g, int fila)
{
    namespace C = ColArticulo;
    const auto t = [&](int col) { return g.TextMatrix(fila, col); };
    LineaForzada l;
    l.codigo = t(C::Codigo);
    l.unidad = t(5);
    l.cantidad = ToziJix2::TextoADoble(t(C::Cantidad));
    l.coeficiente = ToziJix2::TextoAMoneda(t(10));
    l.porcDto = ToziJix2::TextoAMoneda(t(C::PorcDto));
    l.precio = ToziJix2::TextoAMoneda(t(C::PrecioSinIVA));
    l.tipoCoeficiente = t(33);
    l.unidadBase = t(44);
    l.referencia = ToziJix2::TextoAMoneda(t(81));
    return l;
}

ResultadoForzado CalculaPrecioForzado(const LineaForzada &l, const EntornoForzado &e,
                                      const DescuentosDocumento &d)
{
    using ModGlobal::gDtoMaximoCondicion;
    using ModGlobal::gDtoMaximoVendedor;
    using ModGlobal::gMaxDto;
    using ModGlobal::gMaxDtoProforma;
    ResultadoForzado r;
    const QString tc = e.FNTC.trimmed();
    if (!(igual(tc, "FC") || igual(tc, "FP") || igual(tc, "TK") || igual(tc, "TKFC") || igual(tc, "RM") ||
          igual(tc, "NP")))
        return r;
    // An order or delivery note bound for another business unit is not checked; an empty
    // destination counts as this unit.
    if ((igual(tc, "NP") || igual(tc, "RM")) && !e.unegocioDestino.isEmpty() &&
        e.unegocioDestino.compare(e.unidadNegocio, Qt::CaseInsensitive) != 0)
        return r;
    const Moneda cero;
    // The seller's limit wins only when it is positive and below the condition's: 10 against 15
    // gives 10. When neither branch applies, both globals keep what they held.
    if (gDtoMaximoVendedor > cero && gDtoMaximoVendedor < gDtoMaximoCondicion) {
        gMaxDto = gDtoMaximoVendedor;
        gMaxDtoProforma = gDtoMaximoVendedor;
    } else if (gDtoMaximoCondicion > cero) {
        gMaxDto = gDtoMaximoCondicion;
        gMaxDtoProforma = gDtoMaximoCondicion;
    }
    Moneda L;
    if (!igual(tc, "FP")) {
        // The setting can only lower the limit, and a setting of 0 lowers nothing.
        if (gMaxDto > e.MaxDto && e.MaxDto > cero)
            gMaxDto = e.MaxDto;
        L = gMaxDto;
    } else {
        if (gMaxDtoProforma <= cero)
            gMaxDtoProforma = e.MaxDtoProforma;
        else if (gMaxDtoProforma > e.MaxDtoProforma && e.MaxDtoProforma > cero)
            gMaxDtoProforma = e.MaxDtoProforma;
        L = gMaxDtoProforma;
    }
    // A limit of 100 percent allows any price, so there is nothing to compare.
    if (L == Moneda(100))
        return r;

    const double Q = l.cantidad;
    Moneda R = l.referencia;
    Moneda P = ToziJix2::TextoAMoneda(ModGlobal::FmtMoneda(Valor(l.precio), -1));
    // The line discount comes off first: 200 with 10 percent is compared as 180.
    if (l.porcDto > cero)
        P = P - Moneda::desdeDouble(P.aDouble() * l.porcDto.aDouble() / 100);
    // Price and reference are converted by the same coefficient, so their ratio holds; what
    // changes is the amounts in the message and in the tolerance below. With "*" and 12, a price
    // of 120 becomes 10.
    if (l.unidad.trimmed().compare(l.unidadBase, Qt::CaseInsensitive) != 0 && l.coeficiente > cero) {
        const double k = l.coeficiente.aDouble();
        if (l.tipoCoeficiente.trimmed() == u"*") {
            P = Moneda::desdeDouble(P.aDouble() / k);
            R = Moneda::desdeDouble(R.aDouble() / k);
        } else {
            P = Moneda::desdeDouble(P.aDouble() * k);
            R = Moneda::desdeDouble(R.aDouble() * k);
        }
    }
    if (e.porCuentaYOrden)
        return r;
    // The tolerance is on the whole line, not the unit price, so a line with quantity 0 passes
    // here.
    if (std::fabs(R.aDouble() * Q - P.aDouble() * Q) <= 0.1)
        return r;
    const double sumaDoc = d.MPorcMDescuento[0] + d.mDescuento + d.MPorcMDescuento[1] + d.MPorcMDescuento[2] +
                           d.MPorcMDescuento[3] + d.MPorcMDescuento[4];
    const Moneda minimo = R - Moneda::desdeDouble(R.aDouble() * L.aDouble() / 100);
    // This shortcut holds only without document discounts. With reference 100 and limit 10 the
    // floor is 90, and a price of 89.96 passes because it rounds to 90.0, although its discount of
    // 10.04 would exceed the limit below.
    if (sumaDoc == 0 && redondeo(minimo, 1) <= redondeo(P, 1))
        return r;
    // Guards the division by the reference that follows.
    if (R <= cero)
        return r;
    Moneda D = Moneda::desdeDouble((Moneda(100) * (R - P)).aDouble() / R.aDouble());
    // In the pre-save pass the document percentages are added to the line's, not compounded: 15 on
    // the line and 5 on the document count as 20.
    if (e.revalidando) {
        D = D + Moneda::desdeDouble(d.mDescuento);
        for (double x : d.MPorcMDescuento)
            D = D + Moneda::desdeDouble(x);
    }
    if (!(redondeo(D, 2) > redondeo(L, 2)))
        return r;
    r.excede = true;
    r.mensaje = QStringLiteral("Articulo: ") + l.codigo.trimmed() +
                QStringLiteral(" No se puede ingresar un descuento mayor al ") + textoImporte(L) +
                QStringLiteral(" %") + QStringLiteral("\r\n") + QStringLiteral("Precio de Lista: ") +
                textoImporte(R) + QStringLiteral(" precio ingresado: ") + textoImporte(P) +
                QStringLiteral(" dto calculado: ") + textoImporte(D) +
                (e.revalidando ? QStringLiteral("% El precio no puede ser menor a: ")
                               : QStringLiteral("%, El precio no puede ser menor a: ")) +
                textoImporte(minimo);
    return r;
}

} // namespace Ventas
