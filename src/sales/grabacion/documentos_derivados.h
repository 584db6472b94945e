#pragma once
// The documents a save derives from the one the operator saved, as functions of a document: the
// articles' prices turned from final prices (VAT and perception included, setting "PreciosFinales")
// into the prices stored, and the companion document some types generate once saved. The form's
// lines are never touched: the save stores the document these functions give back, and the grid
// keeps what the operator typed.
//
//   Ventas::TasasPreciosFinales t{totales.mPorcentajeRetIB, totales.mPorcentajeRetIVA, 21};
//   const Ventas::DocumentoVenta guardado = Ventas::PreciosFinales(documento, t);
//   if (const auto c = Ventas::DocumentoCompanero(guardado, ModGlobal::gMaderera)) ...

#include "platform/moneda.h"
#include "sales/comun/documento_venta.h"

#include <optional>
#include <QString>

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

// The companion document of a saved "FC-R" or "RM-F" (by the type's caption): the delivery note of
// the invoice or, where the program serves a timber yard (`maderera`), the invoice of the delivery
// note. It is the saved document under the companion's type (the type list's item, its base code,
// the saved type as the applied one), applied to the saved document's key, with "Fac." and that key
// as its observations and no payments; its lines are the saved document's (the timber yard's invoice
// takes the delivery note's lines again as stored). Nullopt for a type that generates none.
//   DocumentoCompanero(facturaYRemito, false)  -> "Remito    RM", applied "FC" 0001-00000012-A
std::optional<DocumentoVenta> DocumentoCompanero(const DocumentoVenta &guardado, bool maderera);

// The carrier of the stored delivery note `clave` (point of sale, number and letter), its name and
// address as one text: the delivery place of the invoice made from it. Empty when the note has no
// carrier's name or no database is open.
QString TransporteDelRemito(const QString &clave);

} // namespace Ventas
