#pragma once
// The stock reservations of a saved sales document and the finishing of the prepared order it came
// from. GeneraReservas appends to the save script the statements that pass an order's reservations
// (V_MV_RESERVAS) on to the delivery note, proforma or invoice made from it, release them, or
// reserve the document's own article lines; it executes nothing. VerificaFinNPPreparada runs after
// the commit and marks the order finished once none of its lines has a quantity left to invoice.
//
//   Ventas::GeneraReservas(documento, script, tc, sucNroLetra, apTc, apSucNroLetra);
//   // script: ..., "INSERT INTO V_MV_RESERVAS (IDDEPOSITO,...) VALUES (...)", ..., "DELETE V_MV_RESERVAS
//   ..."
//   // after the commit:
//   Ventas::VerificaFinNPPreparada(documento, apTc, tc, apSucNroLetra);

#include "platform/ado/ado.h"
#include "sales/comun/documento_venta.h"

#include <QString>

namespace Ventas {

// Appends the reservation statements of a save, each into the list's last element and the list grown
// by one. A "RM", "FP" or "FC" made from an order ("NP"): ticked, one insert per reservation row of
// the order under this document's key, then one delete of the order's rows; not ticked, the delete.
// Otherwise, ticked and not from an order: the document's article lines reserved, a lote line with
// one insert per lote whose summed quantity is not 0, any other line with a quantity not 0 as one
// insert (the document's deposit, else the setting "DEPOSITODEFAULT"). A failing read reaches the caller with
// the list as far as it got.
void GeneraReservas(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                    const QString &SucNroLetra, const QString &AP_TC, const QString &AP_SucNroLetra);

// After the commit, with the setting "FacturaNPPreparadas": an "FC", "FP", "TK", "TKFC" or "RM" made from the
// order AP_SucNroLetra sets FINALIZADA = 1 on that order when none of its lines has CANTIDADAFACTURAR > 0.
// Errors go to ManejaError (abort, retry, ignore); the saved document is never touched.
void VerificaFinNPPreparada(const DocumentoVenta &d, const QString &AP_TC, const QString &TC,
                            const QString &AP_SucNroLetra);

} // namespace Ventas
