#pragma once
// Module ast: the reversing entry (contra asiento) of a stored document's accounting entry, and the
// VAT-book amounts kept on the customer line of a document's entry.
//
//   ADODB::Transaccion tx(gDB_Dll().gCnn());   // the save's transaction: the number is taken here
//   const ADODB::Guion script = ast::GeneraContraAsiento(QStringLiteral("NCPE"), QStringLiteral("0001"),
//                                                   QStringLiteral("00000012"), QStringLiteral("A"),
//                                                   QStringLiteral("NCPE"), true, QStringLiteral("ND"),
//                                                   QStringLiteral("000200000034A"));
//   // INSERT INTO MV_ASIENTOS (...) VALUES (?,...), ..., INSERT INTO MV_APLICACION (...) VALUES (?,...)
//   gDB_Dll().gCnn().Execute(script);
//
// Every value is bound to its statement's markers, in reads and writes alike.

#include "db/db_dll.h"
#include "platform/moneda.h"

#include <QString>

namespace ast {

// The statements, their values bound, of the reversal of the entry of document TC Sucursal Numero Letra:
// each of its lines in SECUENCIA order copied with debit and credit swapped ("D" becomes "H", any
// other side "D"), filed as TCContra under the same point of sale and number with the letter "C",
// CONCILIADO 1, the detail "Contra Asiento: <TC> <Sucursal><Numero><Letra> (Generado por <TCOrigen>
// <CpteOrigen>)", TC_ORIGEN and CPTE_ORIGEN from the arguments when given, and one new entry number:
// ValidaTCRegistraciones of the month, period and register type of the last line, plus 2 (in an open
// transaction it holds the number's lock to its end). Every other column is copied as stored, bound
// by the type the data layer reports for it (dates as dates, flags as 1 or 0, amounts and numbers as
// numbers, anything else as text); the table's identity ID and rowguid are never written.
// Then, for an "NCPE" whose first line names its origin (Tc_Origen, Cpte_Origen), the update setting
// ESTADO 0 on the origin document's lines of the first line's account (CabCuenta, else Cuenta); and
// with Reaplica the document's application row deleted by its stored origin and the document applied
// to its reversal for the first line's amount (a document without lines: empty account and 0).
// A reversal that cannot be built (a read that fails, a line whose FECHA is not a date, no entry
// number) raises an ErrorVB with the source "GeneraContraAsiento": outside a transaction the data
// layer's error dialog is asked first (Retry reads again); inside one nothing is asked, so that the
// caller rolls its save back before it tells the operator.
ADODB::Guion GeneraContraAsiento(const QString &TC, const QString &Sucursal, const QString &Numero,
                                 const QString &Letra, const QString &TCContra, bool Reaplica,
                                 const QString &TCOrigen, const QString &CpteOrigen, DB_Dll &db = gDB_Dll());

// Whether the entry of the document has a line on a customer account (MA_CUENTAS.TipoVista "CL"):
// TC and Sucursal compared trimmed, Numero and Letra as given. Of several such lines the one with the
// lowest SECUENCIA counts. Found: ImpNetoGravado its LIVA_ImpNetoGrav, ImpTotal its LIVA_TOTAL and
// ImpIva LIVA_ImpIVA plus LIVA_ImpIVA2 (a null reads 0 in each). Not found: ImpNetoGravado 0, the
// other two as the caller had them. A failed read raises to the caller.
bool ObtieneImportesLibroIVA(const QString &TC, const QString &Sucursal, const QString &Numero,
                             const QString &Letra, Moneda &ImpNetoGravado, Moneda &ImpTotal, Moneda &ImpIva,
                             DB_Dll &db = gDB_Dll());

} // namespace ast
