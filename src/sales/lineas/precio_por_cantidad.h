#pragma once
// The unit price of the current article line when it depends on the quantity sold: the two
// quantity breaks an article may name (columns 4/3 and 101/102 of the articles grid, outside the
// lumber-yard mode and for articles that ask for no measures), and the quantity a scale label's
// amount buys. The price lookup is handed in, so the arithmetic stands apart from the engine.
//
//   Ventas::EntornoPrecioEsp e{revalidando, porCuentaYOrden, gMaderera};
//   Ventas::VerPrecioEsp(p, MSFlexGrid2, e, [&](const Ventas::ConsultaPrecioEsp &q, bool &conIva,
//                                               Moneda &precioConIva) { return ...ImporteLista...; });
//   // p.ImporteSinIVA, p.PrecioConIVA, p.CantidadEsp, p.PrecioCal: the line's price

#include "platform/moneda.h"
#include "sales/lineas/llenado_articulo.h"

#include <cstdint>
#include <functional>
#include <QString>

class GrillaFlex;

namespace Ventas {

// One call of the price lookup: list, price class, purchase-side flag, the grid (null: none) and
// the offer quantity.
struct ConsultaPrecioEsp {
    QString idLista;
    std::int16_t ClasePR = 0;
    bool esproveedores = false;
    GrillaFlex *grilla = nullptr;
    double CantidadOferta = 0;
};

// The price without VAT of the article for that call; writes whether the list carries VAT and the
// price with VAT.
using BuscaPrecioEsp =
    std::function<Moneda(const ConsultaPrecioEsp &q, bool &ListaConIVA, Moneda &PrecioConIVA)>;

struct EntornoPrecioEsp {
    bool mRevalidandoLineas = false; // the lines are validated again by program: nothing is done
    bool porCuentaYOrden = false;    // the type's caption holds "Factura por Cuenta y Orden"
    bool maderera = false;           // the lumber-yard mode: the break cells are measures
};

// The price of the current row of MSFlexGrid2 for p (see PrecioArticulo). A break applied to a
// typed quantity sets CantidadEsp to 1 and rewrites columns 20 and 30; an amount label leaves in
// CantidadEsp the quantity it buys (0 when the break's own price falls short of it). With no break
// reached the plain price of the list and class stands. Lookup and conversion failures go on to
// the caller.
void VerPrecioEsp(PrecioArticulo &p, GrillaFlex &MSFlexGrid2, const EntornoPrecioEsp &e,
                  const BuscaPrecioEsp &busca);

} // namespace Ventas
