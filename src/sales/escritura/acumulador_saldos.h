#pragma once
// The running balance of the customer accounts that an installation with a central point-of-sale
// server keeps in its own database (MA_CUENTAS_SALDOS: the account's total row with an empty
// seller, and one row per seller of the account). ActualizaAcumulador appends to the save script
// what adds a saved document's total to those rows and takes off the amount collected with it; it
// executes nothing. Each row changes through one insert-or-add statement on the table's unique key
// (cuenta, idvendedor), so two workstations saving for one account at once both count.
//
//   ModGlobal::gUsaServidorTPV = true;           // the form sets it when it loads
//   Ventas::ActualizaAcumulador(documento, *totales, script, tc);  // documento: the DocumentoVenta saved
//   // an invoice of 1000 collected in full, seller "V1":
//   // script: ..., "", "MERGE INTO MA_CUENTAS_SALDOS ... 1000 AS SALDO ...", "MERGE ... 'V1' ...", "",
//   //          "MERGE ... -1000 AS SALDO ...", "MERGE ...", ""

#include "platform/ado/ado.h"
#include "sales/comun/documento_venta.h"

#include <QString>
#include <QStringList>

namespace Ventas {

// Without the central point-of-sale server (ModGlobal::gUsaServidorTPV false) it appends nothing.
// Otherwise, with the document's customer account (as typed) and its seller (trimmed, fitted to 4;
// none when empty): A = the sign of TC in the VAT book
// (ClsCmnCptes::ObtieneSignoComprobante) times the document's total, added to the account's total
// row and, with a seller, to the seller's row, each row made when missing; then, when what was
// collected on the spot is not 0, the same with A = minus that amount whatever the type. Each statement goes
// into a new element of the list, and the list grows by one empty element after each of the two blocks, so it
// ends with a free element.
void ActualizaAcumulador(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC);

} // namespace Ventas
