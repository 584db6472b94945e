#pragma once
// The reconciliation of a pending supplier credit note ("NCPE": goods returned to the supplier before
// its credit note arrived, entered with its own accounting entry) by the debit note ("ND") that the
// sales form issues to the supplier with that note as its applied document. The save asks, before
// its transaction, whether to go on when the amounts differ (ImporteConciliaNCPE against the debit
// note's other concepts without VAT); inside it, ConciliaNCPE appends what closes the note: its
// applications deleted, its entry reversed, its entry lines marked reconciled. Nothing is executed
// here; values enter the text only through DB_Dll::SQLValue.
//
//   const Ventas::DatosConciliaNCPE d =
//       Ventas::DatosConciliaNCPEDe(documento, *totales, QStringLiteral("ND"));
//   if (!Ventas::PreguntaConciliaNCPE(d, estado.mHayError))
//       return;                                   // declined: nothing stored
//   ... the save's transaction ...
//   Ventas::ConciliaNCPE(d, generaContraAsiento, script);
//   // script: ..., "DELETE MV_APLICACION WHERE TC = 'NCPE' AND SUCURSAL = '0001' AND ...", "",
//   //          "<the reversing entry>\r\nUPDATE MV_ASIENTOS SET CONCILIADO = 1 WHERE TC = 'NCPE' ...", ""

#include "db/db_dll.h"
#include "platform/moneda.h"
#include "sales/comun/documento_venta.h"
#include "sales/escritura/operador_grabacion.h"

#include <functional>
#include <QString>
#include <QStringList>

namespace Ventas {

// What the reconciliation reads of the form.
struct DatosConciliaNCPE {
    QString lblTC;                   // the pending note's type, the label's caption as it stands
    QString Sucursal, Numero, Letra; // the applied document's key as typed
    Moneda mOtrosSinIVA;             // the debit note's other concepts without VAT (its totals)
    QString TC;                      // the debit note's type (FNTC)
    QString SucNroLetra;             // the debit note's own number, as the document holds it
};
// The values above as the document holds them; TC the debit note's type.
DatosConciliaNCPE DatosConciliaNCPEDe(const DocumentoVenta &documento, const QString &TC);

// The pending note's amount: its credit lines ('H') in MV_ASIENTOS less those on the account of the
// setting "CuentaDifMercaderiaIVA" (accounts compared trimmed, case ignored; a blank setting names
// none). The note's key goes as the fields hold it: a blank around the number finds no line. No trap.
Moneda ImporteConciliaNCPE(const DatosConciliaNCPE &d, DB_Dll &db = gDB_Dll());

// Unless gGeneracionPorLote is set, when the note's amount differs from the debit note's, asks
// "Los Importes de la Conciliación no coinciden!!!" with both amounts and "¿Desea continuar?" (Yes/No,
// question icon, "ATENCIÓN"). False when the operator answered No: mHayError is set, the save ends.
bool PreguntaConciliaNCPE(const DatosConciliaNCPE &d, bool &mHayError,
                          OperadorGrabacion &operador = operadorSinFormulario(), DB_Dll &db = gDB_Dll());

// ast.GeneraContraAsiento: the statements, their values bound, of the reversing entry of a stored
// document's entry; with Reaplica its applications are moved to the new document. A reversal that
// cannot be built raises, which stops the save (rolled back, then told).
using GeneraContraAsientoFn = std::function<ADODB::Guion(
    const QString &TC, const QString &Sucursal, const QString &Numero, const QString &Letra,
    const QString &TCContra, bool Reaplica, const QString &TCNuevo, const QString &IdNuevo)>;

// Appends, each as its own element followed by an empty one: "DELETE MV_APLICACION WHERE TC = 'NCPE'
// AND SUCURSAL = ... AND NUMERO = ... AND LETRA = ...", then the statements of the reversing entry of the
// note (for the debit note's type and key, applications moved) each as its own element, and "UPDATE
// MV_ASIENTOS SET CONCILIADO = 1 WHERE TC = <lblTC> AND SUCURSAL = ... AND NUMERO = ... AND LETRA =
// ...", every value bound. An unset GeneraContraAsiento
// raises "Opcion no Implementada!" with nothing appended.
void ConciliaNCPE(const DatosConciliaNCPE &d, const GeneraContraAsientoFn &GeneraContraAsiento,
                  ADODB::Guion &ListaDeSentencias);

} // namespace Ventas
