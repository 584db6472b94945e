#pragma once
// What a document type means to a save, from its row of the type table (v_ta_cpte): whether it
// posts an accounting entry (DebeHaber not empty), moves stock (ES not empty), enters the VAT book
// (as it posts) and sits on the debit side (DebeHaber "D", any case). And the discount a document
// gives, VAT, taxes and perceptions included, from the totals of its last totalling.
//
//   bool asiento = false, stock = false, libro = false, debito = false;
//   QString tc = QStringLiteral("FC");
//   if (!Ventas::DatosCpte(tc, asiento, stock, libro, debito)) ...   // "Comprobante inexistente"
//   const Moneda descuento = Ventas::fnImpDtoConIVA(documento.totales);

#include "platform/moneda.h"

#include <QString>

namespace Ventas {

struct TotalesVenta; // sales/comun/documento_venta.h

// True when the type exists; the four flags are written only then (from its first row). TC comes
// back in its four-character form. A failing query raises to the caller.
bool DatosCpte(QString &TC, bool &GeneraAsientoVadoza, bool &DescargaStock, bool &AfectaLibroDeIVA,
               bool &EsDebito);

// Net of the three tabs, article and other-concept VAT, internal taxes, the VAT and gross-income
// perceptions, less the ITC tax and the total, in currency arithmetic (an overflow raises).
Moneda fnImpDtoConIVA(const TotalesVenta &t);

} // namespace Ventas
