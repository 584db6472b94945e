/*
 * Prices the current grid row by asking the caller's lookup one or more times. Each lookup returns
 * the price without VAT and writes the VAT flag and the price with VAT straight into p, so the
 * last one made decides what the caller sees. A row with no break in play needs a single lookup.
 * Otherwise the price of the line's own class comes first, a break's class may replace it, and the
 * plain price is looked up again at the end unless CantidadEsp is left non-zero.
 */
#include "sales/lineas/precio_por_cantidad.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/comun/soporte_validacion.h"
#include "util/formato.h"

#include <cmath>

namespace Ventas {

namespace C = ColArticulo;

namespace {

// The quantity an amount buys at a price, as its text with three decimals reads back.
double cantidadPorImporte(const Moneda &importe, const Moneda &precio)
{
    // The only caller runs once a positive price is known, so the divisor is not zero. An amount
    // of 1000 at 300 gives 3.333.
    return ToziJix2::TextoADoble(ModGlobal::FmtMoneda(Valor(importe.aDouble() / precio.aDouble()), 3, false));
}

} // namespace

void VerPrecioEsp(PrecioArticulo &p, GrillaFlex &g, const EntornoPrecioEsp &e, const BuscaPrecioEsp &busca)
{
    if (e.mRevalidandoLineas)
        return;
    const int fila = g.Row();
    // The first break arrives in Ancho (quantity) and Espesor (price class), the second in
    // ColorDefault (quantity) and SexoDefault (price class).
    const Moneda Q1 = p.Ancho;
    const std::int16_t C1 = std::int16_t(std::nearbyint(p.Espesor)); // halves to even
    const Moneda Q2 = ToziJix2::TextoAMoneda(p.ColorDefault);
    const std::int16_t C2 = p.SexoDefault.trimmed().isEmpty()
                                ? std::int16_t(0)
                                : std::int16_t(ToziJix2::TextoAEntero(p.SexoDefault));

    const auto buscar = [&](const QString &lista, std::int16_t clase, bool proveedores, GrillaFlex *grilla,
                            double cantidad) {
        ConsultaPrecioEsp q;
        q.idLista = lista;
        q.ClasePR = clase;
        q.esproveedores = proveedores;
        q.grilla = grilla;
        q.CantidadOferta = cantidad;
        return busca(q, p.ListaConIVA, p.PrecioConIVA);
    };
    // For an invoice on behalf of others the plain price is asked with a blank list and the
    // purchase-side flag.
    const QString listaPlana = e.porCuentaYOrden ? QString() : p.ListaPrecio;
    const auto precioPlano = [&] {
        p.ImporteSinIVA = buscar(listaPlana, p.ClasePrecio, e.porCuentaYOrden, nullptr, 0);
    };

    if (g.TextMatrix(fila, C::PideMedidas) == u"1" || e.maderera) {
        precioPlano();
        return;
    }
    const Moneda cero;
    // The second break counts whatever the list; the first brings the breaks into play by itself
    // only when the line names no list.
    const bool enJuego = (Q2 > cero && C2 > 0) || (Q1 > cero && C1 > 0 && p.ListaPrecio.trimmed().isEmpty());
    if (!enJuego) {
        // A text that is not a number fails here and goes on to the caller.
        const double q = Valor(g.TextMatrix(fila, C::Cantidad)).CDbl();
        p.ImporteSinIVA = buscar(listaPlana, p.ClasePrecio, e.porCuentaYOrden, &g, q);
        // When the lookup finds no price, the amount the code carried becomes the price.
        if (p.ImporteSinIVA == cero)
            p.ImporteSinIVA = p.PrecioEsp;
        return;
    }

    const auto precioClase = [&](std::int16_t clase) {
        return buscar(p.ListaPrecio, clase, false, nullptr, 0);
    };
    p.ImporteSinIVA = precioClase(p.ClasePrecio);

    if (p.PrecioEsp <= cero) {
        const double q = ToziJix2::TextoADoble(g.TextMatrix(fila, C::Cantidad));
        std::int16_t clase = 0;
        // The higher break is tried first and the quantity must exceed it: with breaks at 5 and
        // 10, typing 10 takes C1 and 11 takes C2.
        if (q > Q2.aDouble() && C2 > 0)
            clase = C2;
        else if (q > Q1.aDouble() && C1 > 0)
            clase = C1;
        if (clase == 0) {
            p.CantidadEsp = 0;
        } else {
            p.ImporteSinIVA = precioClase(clase);
            // Here 1 is a mark, not a quantity: it keeps the last step from overwriting the
            // break's price.
            p.CantidadEsp = 1;
            g.setTextMatrix(fila, C::PrecioSinIVA, Valor(p.ImporteSinIVA).texto());
            g.setTextMatrix(fila, C::PrecioConIVA, Valor(p.PrecioConIVA).texto());
        }
    } else if (p.ImporteSinIVA > cero || p.PrecioConIVA > cero) {
        const auto calcula = [&] {
            p.PrecioCal = p.PrecioConIVA > cero ? p.PrecioConIVA : p.ImporteSinIVA;
            p.CantidadEsp = cantidadPorImporte(p.PrecioEsp, p.PrecioCal);
        };
        calcula();
        const auto quiebre = [&](std::int16_t clase, const Moneda &cantidad) {
            p.ImporteSinIVA = precioClase(clase);
            if (p.ImporteSinIVA > cero || p.PrecioConIVA > cero) {
                calcula();
                // A label of 1000 at 100 buys 10 and reaches a break at 10; if the break's price
                // is 125 it buys only 8, so the break is dropped and the plain price returns.
                if (p.CantidadEsp < cantidad.aDouble())
                    p.CantidadEsp = 0;
            }
        };
        if (p.CantidadEsp >= Q2.aDouble() && C2 > 0)
            quiebre(C2, Q2);
        else if (p.CantidadEsp >= Q1.aDouble() && C1 > 0)
            quiebre(C1, Q1);
    }

    if (p.CantidadEsp != 0)
        return;
    precioPlano();
}

} // namespace Ventas
