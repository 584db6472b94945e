#pragma once
// The checks of a save and what they derive, before any statement is written: the credit limit,
// the form's own checks, the document date, the currency and its rate, the type, VAT condition,
// motive and fiscal period, the sale condition's payments, the applied invoice of an electronic
// credit or debit note, the origin flags and the flags of the document type (entry, stock, VAT
// book), the Z close of the cash box and date of a document that enters the cash box, and the
// delivery-run commitment question. They only read; a refusal has told the operator
// and set mHayError. A run-time failure goes to the shared error dialog: Retry runs the step
// again, any other answer ends the save.
//
//   EstadoGrabacion w;
//   if (!Ventas::ChequeosGrabacion(g, w))
//       return;                       // nothing written, g.mHayError set
//   // w.TC, w.DescargaStock, w.GeneraAsientoVadoza ... decide the statements

#include "sales/escritura/grabacion_cpte.h"

namespace Ventas {

bool ChequeosGrabacion(GrabacionVentas &g, EstadoGrabacion &w);

// The type rules of a save: which documents move stock, post an entry and enter the VAT book.
// False when the type is none of the known ones and missing from the type table.
// The launch modes are the document's (g.documento.banderas.lanzamiento).
bool BanderasDelTipo(const GrabacionVentas &g, const LectorAjuste &cfg, EstadoGrabacion &w);

// The credit note g holds (its working state w as the checks left it: type, applied type and key)
// against its invoice: empty when the note's total fits in what the invoice has left, else the
// operator's message. Read on `cn`; with `bloquear` (inside the save's transaction) the invoice's
// credits are locked first (ClaveCreditoFactura), so that a second workstation's note waits until
// this transaction ends and then reads this note stored. A failing read raises ErrorVB.
QString NotaDeCreditoExcedida(const GrabacionVentas &g, const EstadoGrabacion &w, ADODB::Connection &cn,
                              bool bloquear);

// The document g holds against the Z close of the current cash box (gCaja) and the document date:
// empty when the document enters no cash box (no sales entry and no payments, as w says) or that
// cash box day has no Z, else the operator's message. With `bloquear` (inside the save's transaction)
// the cash box day's lock is shared first (CierreAperturaCaja::CompartePorDia; the Z close takes it
// whole), so that a Z of another workstation either waits until this transaction ends and then counts
// this document, or was committed before and is read here; other sales of the day go on meanwhile.
// A failing read raises ErrorVB.
QString CierreZDelDocumento(const GrabacionVentas &g, const EstadoGrabacion &w, ADODB::Connection &cn,
                            bool bloquear);

} // namespace Ventas
