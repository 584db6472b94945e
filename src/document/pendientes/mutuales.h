#pragma once
// Mutual-aid plan vouchers invoiced by a sales document. A voucher (V_MV_MUTUALES) belongs to one
// customer account, comes from one mutual society and carries an amount with VAT included; the
// operator ticks the account's vouchers that no document has invoiced yet and gets one
// other-concepts line per voucher, marked "Mutual" in column 4 with the voucher's key in column 5.
// At save, those keys are marked with the document's identifier inside the save's transaction.
//
//   Mutuales::CargarMutuales(forma);      // the toolbar's button 6, menu "Mutuales" (Ctrl+M)
//   ...
//   QString rechazo;                      // at save, inside the transaction
//   const ADODB::Sentencia marca =
//       Mutuales::ActualizaMutualesFacturadas(documento.otrosConceptos, id, tieneMutuales, rechazo);
//   if (!rechazo.isEmpty()) ... roll back and tell it
//
// Keys and accounts enter every query bound, the marking statement's too.

#include "db/db_dll.h"
#include "document/pendientes/linea_otro_concepto.h"

#include <QList>

#include <QString>

class AnfitrionCargaPendiente;
class GrillaFlex;

namespace Mutuales {

// The line mark of a mutual-aid voucher in column 4 of the other-concepts grid.
inline const QString MarcaMutual = QStringLiteral("Mutual");

// The customer's unbilled vouchers the operator ticks, as other-concepts lines: column 0 the detail
// "(" + account + ") " + society + " " + notes, 1 the amount without VAT, 2 the amount with the
// system's decimals, 3 the account of the setting "CuentaMutuales" (its own code when the setting
// holds an optional code), 4 "Mutual", 5 the key. The first goes into the blank entry row. A voucher
// already in the grid is not loaded again; one without amount is told and gets no line. Failing
// steps go to the general error handler ("CargarMutuales").
void CargarMutuales(AnfitrionCargaPendiente &forma);

// The marking statement of the save, its values bound: the vouchers of the document's "Mutual" lines
// (case ignored, not trimmed) take IdComprobante; an empty statement without such lines
// (FacturaMutuales untouched), otherwise
// FacturaMutuales is set. Inside an open transaction the vouchers are read under the vouchers'
// lock: a voucher invoiced meanwhile by another document, or gone, leaves its reason in Rechazo
// (and an empty statement is returned) so that the save rolls back.
ADODB::Sentencia ActualizaMutualesFacturadas(const QList<LineaOtroConcepto> &Lineas,
                                             const QString &IdComprobante, bool &FacturaMutuales,
                                             QString &Rechazo, DB_Dll &db = gDB_Dll());

} // namespace Mutuales
