#pragma once
// The deletes a save needs besides the rows it writes. SqlEliminaCpte puts in front of the joined
// save script the deletes of the stored rows of a document being changed (the modification launch
// modes), so that the save writes it again under its key; GeneraScriptFP appends to the statement
// list what retires a proforma ("FP") when an invoice is made from it: its accounting entry lines,
// its stock rows and the applications it made to documents other than invoices (its header and
// lines stay). Neither executes anything; values enter the text only through DB_Dll::SQLValue.
//
//   ADODB::Guion borrado;
//   Ventas::EliminaCpteModificado(f, f.FNTC(), idCargado, borrado);
//   // borrado: {"DELETE V_MV_RESERVAS WHERE TC = ? AND IDCOMPROBANTE = ?", {"FC", "0001000000012A"}}, ...
//   Ventas::GeneraScriptFP(lista, f.FNTC(), apTc, apSucNroLetra); // FC from FP: three deletes

#include "sales/comun/arranque_ventas.h"

#include <QString>
#include <QStringList>

namespace Ventas {

// Puts the deletes of the stored document TC / IdCargado in front of Guion, the key bound: with
// mModificacionRemitos or mModificacionFacturas first the reservations, stock rows and accounting
// entry lines (MV_ASIENTOS by point of sale, number and letter: characters 1-4, 5-12 and 13), then
// in every mode the notes, task lines, article lines and header.
//
// IdCargado is the identifier the document was loaded with, not the boxes as they stand: a number
// edited in the boxes to one already stored then meets the unique document key with the new header
// row, the save fails and the stored document is untouched. An empty identifier deletes nothing.
void SqlEliminaCpte(const BanderasLanzamiento &f, const QString &TC, const QString &IdCargado,
                    ADODB::Guion &Guion);

// SqlEliminaCpte as the save calls it on its script: once with mModificacionRemitos or
// mModificacionFacturas, once more with mModificacionPedidos, once more with mModificacionRecepcion;
// in no modification mode the script stays as it is.
void EliminaCpteModificado(const BanderasLanzamiento &f, const QString &TC, const QString &IdCargado,
                           ADODB::Guion &Guion);

// When an invoice (TC "FC") is made from a proforma (AP_TC "FP"), case ignored, appends three
// entries, each in a new element of the list (no free element is left after them): the deletes of
// the proforma's accounting entry lines, its stock rows and its applications to documents other than
// invoices ("TCO_ORIGEN <> 'FC'"). The applications made to the proforma stay: a receipt applied to
// it stays applied, and the proforma's printed payment means find their receipts that way. Otherwise
// it appends nothing. AP_SucNroLetra is the proforma's identifier (point of sale, number, letter).
void GeneraScriptFP(ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &AP_TC,
                    const QString &AP_SucNroLetra);

} // namespace Ventas
