#pragma once
// The receipt of a document paid on the spot (a cash sale, or a credit note refunded on the spot),
// stored in the same save as the document: a document of its own, type "CBCT" ("CBFP" beside the
// proformas "FP" and "NCFP"), with its number, its collection entry (the customer's line, one line
// per row of the totals dialog's payment grid, the discount granted), the application between the
// receipt and the document, and its document row. ArmaAsientoCobranza builds it as a step of the
// accounting stage (etapa_asiento.h), which runs it twice:
//   - preparing, before the save's transaction: every check and the one question (debits above the
//     amount collected); the entry lines go to the stage's draft so that the cost-centre and
//     reconciliation checks see them; no number is taken and no row but the entry lines is built;
//   - storing, inside the transaction: the receipt's number is taken from the books of its type under
//     their lock (with the existence test of the receipt and of its entry lines, the highest stored
//     key plus one when either is found), recorded in the same script, and its entry number is taken
//     under the entry-number lock; the question is not asked again, its answer kept from the first run.
// Nothing is executed here but the reads and the locks: every statement goes to the save's script.
//
//   Ventas::EtapaAsiento e(venta);        // the stage, with its receipt inputs in e.recibo
//   e.recibo.documento = &g.documento; e.recibo.chequeos = &g.w; ...
//   e.mTienePagos = g.documento.totales.tienePagos;
//   Ventas::EtapaAsientoVenta(e, borrador, true);       // checks, the question
//   ...                                                 // the transaction open, the document numbered
//   Ventas::EtapaAsientoVenta(e, script, false);        // e.recibo.TC "CBCT", e.recibo.Sucursal ...
//
// A stop returns its message (ParadaAsiento); the caller ends the save, rolling back when storing.
// A conversion error of a payment (a due date that is not a date, an amount that is not a number) and a
// database error raise ErrorVB, which the save's trap receives.

#include "platform/moneda.h"
#include "sales/escritura/cuentas_venta.h"
#include "sales/escritura/operador_grabacion.h"
#include "sales/escritura/resultado_chequeos.h"

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

namespace Ventas {

struct DocumentoVenta;
struct EtapaAsiento;
struct GrabacionVentas;

// What the payment lines add up, for the fiscal printing of the document.
struct TotalesMediosPago {
    Moneda Efectivo; // cash, withholdings suffered and "DC" rows
    Moneda Cheques;
    Moneda Tarjetas;
    // The card account's description; "TARJETAS" with more than one card row.
    QString NombreTarjeta;
};

// The receipt's inputs beyond the entry's state, and what it leaves.
struct ReciboContado {
    // The sale: the receipt row takes its header, and the VAT condition, sale condition and applied
    // key the document's own row was written with (required).
    const DocumentoVenta *documento = nullptr;
    // What the save's checks derived for the document's own row (its applied type, its stock flag),
    // as they left it (required).
    const ResultadoChequeos *chequeos = nullptr;
    bool EnComodato = false;
    // Who is asked the debits question; null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;

    // The answer to the debits question of the preparing run; the storing run does not ask.
    std::optional<bool> ConfirmaDebitos;

    // Out, after the storing run: the receipt's type and key (empty: no receipt), the payment totals.
    QString TC;
    QString Sucursal, Numero, Letra;
    TotalesMediosPago Pagos;
};

// The receipt and its collection entry, appended to ListaDeSentencias in this order: the book's
// counter (storing), the entry lines (customer, the document's payments in order, discount), the
// application (storing) and the receipt's document row with what its writer appends (storing).
// Stops: a discount without its account (a blank account counts as missing), one of the three
// withholding accounts missing, no accounting equivalent of the receipt type, the debits question
// answered No, a payment row's account or data missing; storing, the receipt's number refused by
// its books.
std::optional<ParadaAsiento> ArmaAsientoCobranza(EtapaAsiento &e, ADODB::Guion &ListaDeSentencias,
                                                 bool Preparando);

// The document's payments as entry lines (called by ArmaAsientoCobranza): the kind of each row
// by its code, its account, the data its kind requires, the side (a sale's means are debits, a
// negative row a credit, all reversed for a credit note), and the totals by kind in r.Pagos.
std::optional<ParadaAsiento> ArmaLineasMediosDePago(EtapaAsiento &e, bool EsNotaCredito,
                                                    ADODB::Guion &ListaDeSentencias);

// One run of the accounting stage for a save that stores receipts: besides what
// EtapaDeGrabacion(e, ...) takes, the receipt's inputs: its document and the save's checks' results
// (g.documento and g.w, which it reads as they stand), the loan mode and the totals' tienePagos; after
// the storing run it leaves the receipt's key in g.AstSuc, g.AstNro and g.AstLetra for its printing
// (empty when there is none), and in g.tras what the steps after the commit read of the entry.
std::optional<ParadaAsiento> EtapaDeGrabacion(EtapaAsiento &e, GrabacionVentas &g,
                                              ADODB::Guion &ListaDeSentencias, bool Preparando);

} // namespace Ventas
