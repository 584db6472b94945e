#pragma once
// The end of a fiscal document, steps of the fiscal print driver (output/fiscal/impresion_fiscal.h):
// the seller line, and the road of the document's kind that sends the perception, the general
// discount, the customer's balance, the subtotal check with its rounding adjustment, the payments
// and the close. A ticket ("G"), a delivery note ("E"), a credit note ("N", "M"), an invoice, debit
// note or ticket-invoice ("F", "D", "T"); a document of no fiscal kind closes its non-fiscal text.
//
//   Rt_PrnFiscal::CierreFiscal c{totales, descuento, ajuste, tarjeta};
//   c.Efectivo = Moneda(100);
//   c.NombreEfectivo = QStringLiteral("Efectivo ");
//   Rt_PrnFiscal::LineaVendedorFiscal(r);
//   ... header and lines ...
//   if (r.ok)
//       Rt_PrnFiscal::TotalesFiscal(r, t, c, HayError, HayError2);   // closed, or cancelled
//
// Once a step fails nothing more is sent: the document is cancelled and counts as not printed.
// When the printer's subtotal is below the stored total by 0.02 or more, the stored header and the
// caller's totals (TotalesImpresos) take the printer's amounts, in one transaction with the action row, and
// the marker comes back "AJUSTARIMPORTES"; a rewrite that fails leaves both as they were.

#include "output/fiscal/totales_impresos.h"
#include "platform/moneda.h"

#include <cstdint>
#include <optional>
#include <QString>

namespace ModGlobal {
class TrampaErrores;
}

namespace Rt_PrnFiscal {

struct CorridaFiscal;

// What the caller's request gives the totals roads, and what they hand back in it.
struct CierreFiscal {
    TotalesImpresos &Totales;
    Moneda &Descuento;      // the general discount, with VAT but on an A document; rounded to two
                            // decimals when sent
    QString &Ajuste;        // "AJUSTARIMPORTES" after a rounding adjustment
    QString &NombreTarjeta; // "Tarjeta" when empty and a card payment is printed
    Moneda Efectivo, Cheques, Tarjetas;
    QString NombreEfectivo;
};

// The seller line of the run's current document: "Gracias por su Compra" when the setting
// PFVendedor is "NO"; else the seller's code and name fitted to 21 characters, or
// "GRACIAS POR SU COMPRA" when that is blank.
void LineaVendedorFiscal(CorridaFiscal &r);

// The road of the document's kind. It ends with the document closed, or with the error block.
void TotalesFiscal(CorridaFiscal &r, ModGlobal::TrampaErrores &t, CierreFiscal &c, bool &HayError,
                   std::int16_t &HayError2);

// The printer amount of a response field: characters 1 to 10 the integer part, 11 and 12 the
// cents; nullopt when the field is not digits.
std::optional<Moneda> ImporteRespuestaFiscal(const QString &campo);

} // namespace Rt_PrnFiscal
