#pragma once
// The stock reservations of a saved sales document and the finishing of the prepared order it came
// from. GeneraReservas appends to the save script the statements that pass an order's reservations
// (V_MV_RESERVAS) on to the delivery note, proforma or invoice made from it, release them, or
// reserve the document's own article lines; it executes nothing. VerificaFinNPPreparada runs after
// the commit and marks the order finished once none of its lines has a quantity left to invoice.
//
//   Ventas::EstadoReservas e;
//   e.MSFlexGrid2 = &articulos; e.ChkReparto = 1; e.IdDeposito = "  1";
//   Ventas::GeneraReservas(e, script, tc, sucNroLetra, apTc, apSucNroLetra);
//   // script: ..., "INSERT INTO V_MV_RESERVAS (IDDEPOSITO,...) VALUES (...)", ..., "DELETE V_MV_RESERVAS
//   ..."
//   // after the commit:
//   Ventas::VerificaFinNPPreparada(e, apTc, tc, apSucNroLetra);

#include <QString>
#include <QStringList>

class GrillaFlex;

namespace Ventas {

// What the reservation steps read of the sales form.
struct EstadoReservas {
    GrillaFlex *MSFlexGrid2 = nullptr; // articles; empty cells of columns 49 and 64 become "0"
    int ChkReparto = 0;                // "&Incluir en Reparto": ticked when not 0
    QString IdDeposito;                // the header box IDDEPOSITO
    bool mFacturaNPPreparadas = false; // "FacturaNPPreparadas" = SI when the form loaded
};

// Appends the reservation statements of a save, each into the list's last element and the list grown
// by one. A "RM", "FP" or "FC" made from an order ("NP"): ticked, one insert per reservation row of
// the order under this document's key, then one delete of the order's rows; not ticked, the delete.
// Otherwise, ticked and not from an order: the article lines reserved, a lote line as one element
// with one insert per lote whose summed quantity is not 0 (each behind CR LF), any other line with a
// quantity not 0 as one insert. Quantities are amounts ("1,5" is 1.5); a lote without its quantity
// item counts 0. A failing read reaches the caller with the list as far as it got.
void GeneraReservas(EstadoReservas &e, ADODB::Guion &ListaDeSentencias, const QString &TC,
                    const QString &SucNroLetra, const QString &AP_TC, const QString &AP_SucNroLetra);

// After the commit, with mFacturaNPPreparadas: an "FC", "FP", "TK", "TKFC" or "RM" made from the order
// AP_SucNroLetra sets FINALIZADA = 1 on that order when none of its lines has CANTIDADAFACTURAR > 0.
// Errors go to ManejaError (abort, retry, ignore); the saved document is never touched.
void VerificaFinNPPreparada(const EstadoReservas &e, const QString &AP_TC, const QString &TC,
                            const QString &AP_SucNroLetra);

} // namespace Ventas
