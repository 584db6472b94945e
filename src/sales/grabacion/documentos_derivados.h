#pragma once
// The documents a save derives from the one the operator saved, as functions of a document: the
// articles' prices turned from final prices (VAT and perception included, setting "PreciosFinales")
// into the prices stored. The form's lines are never touched: the save stores the document these
// functions give back, and the grid keeps what the operator typed.
//
//   Ventas::TasasPreciosFinales t{totales.mPorcentajeRetIB, totales.mPorcentajeRetIVA, 21};
//   const Ventas::DocumentoVenta guardado = Ventas::PreciosFinales(documento, t);

#include "platform/moneda.h"
#include "sales/comun/documento_venta.h"

namespace Ventas {

// What the conversion divides the final prices by: the perception rates of the totals (the gross
// income one wins when both are set) and the company's VAT rate.
struct TasasPreciosFinales {
    Moneda porcentajeRetIB;
    Moneda porcentajeRetIVA;
    double alicuotaIVA = 0;
};

// The document with its article lines' unit prices stored without the VAT and perception the
// operator saw, and their totals following (price times quantity). With no perception rate the
// prices stay. A delivery note or an order note takes the VAT out; the other types take the VAT,
// the perception and the line's internal taxes out.
DocumentoVenta PreciosFinales(DocumentoVenta documento, const TasasPreciosFinales &tasas);

} // namespace Ventas
