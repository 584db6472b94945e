#pragma once
// The annulment of a sales document that was stored and then refused by the fiscal printer. The
// document is not deleted: its header is marked annulled, its entry lines keep their accounts and
// numbering with zero amounts and an "Anulado" text, its applications in both directions go, its
// stock rows are marked annulled, the vouchers of a credit note and the mutual-society items of an
// invoice are free again, the reconciliation a debit note made with a pending supplier-return note
// is undone; the receipt of a cash sale is annulled with it and the document it applied to is open
// again. All of that is one transaction on the main connection, its values bound: it happens whole
// or not at all.
//
//   Ventas::DocumentoAnulado d;
//   d.TC = QStringLiteral("FC"); d.IdComprobante = QStringLiteral("000100000012B");
//   d.Nombre = nombreDelEncabezado; d.Total = totales.mTotal;
//   d.TienePagos = totales.mTienePagos; d.TotalCobrado = totales.mTotalCobrado;
//   d.ClaveRecibo = QStringLiteral("000100000007X");
//   Ventas::AnulaPorErrorFiscal(d);   // action rows, the annulment, the operator's notice

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "sales/escritura/operador_grabacion.h"

#include <QString>

namespace Ventas {

// What the annulment reads of the saved document and of the form.
struct DocumentoAnulado {
    QString TC;            // base type code of the document
    QString IdComprobante; // point of sale (4), number (8), letter (1)
    QString Nombre;        // the header field "Nombre" (the customer's name)
    QString lblTC;         // caption of the applied document's type label
    // The header fields "AP_Sucursal", "AP_Numero" and "AP_Letra" as they stand.
    QString AP_Sucursal, AP_Numero, AP_Letra;
    // The document this one applied to (the save's AP_TC, AP_SucNroLetra); "..." or empty: none.
    QString AP_TC, AP_SucNroLetra;
    Moneda Total;                                // the document's total
    bool TienePagos = false;                     // paid on the spot: a receipt "CBCT" was stored with it
    Moneda TotalCobrado;                         // what was collected on the spot
    QString TipoRecibo = QStringLiteral("CBCT"); // the receipt's type
    QString ClaveRecibo;                         // the receipt's point of sale, number and letter
};

// "Anulado ** " and the trimmed name, cut to 50 characters in all.
QString NombreAnulado(const QString &nombre);
// Two characters U+00FF, "Anulado ** Importe (", the amount in the regional number format and ") **".
QString DetalleAnulado(Moneda importe);

// The statements of AnulaComprobanteGrabado for the document, in their order: header annulled,
// entry lines zeroed, its applications as consumer and as origin deleted, stock rows annulled; the
// vouchers of an "NC", the mutual-society items of an "FC", and for an "ND" whose type label is
// "NCPE" the pending note's entry no longer reconciled and the reversing lines deleted.
ADODB::Guion SentenciasAnulacion(const DocumentoAnulado &d);
// The statements of the receipt (with TienePagos): its entry lines zeroed and its header annulled;
// then the applied document open again. Empty when there is nothing of the kind.
ADODB::Guion SentenciasAnulacionRecibo(const DocumentoAnulado &d);

// AnulaComprobanteGrabado as the delete command of the sales form runs it on the stored
// document the form holds: the statements of SentenciasAnulacion in one transaction, after checking
// that the document is stored (TC and IdComprobante in V_MV_CPTE). True when it was annulled. When
// it is not stored, or a statement fails, nothing stays annulled, the failure is recorded (AUX_ERR)
// and the operator told why ("Atención!"); false. Never raises.
bool AnulaComprobanteGrabado(const DocumentoAnulado &d,
                             OperadorGrabacion &operador = operadorSinFormulario());

// The steps of a fiscal printer's refusal: the "B" action rows "Error Fiscal" of the document (and of
// its receipt, with the AUX_ERR row "Tambien Pago Anulacion por Error Fiscal"), then every statement
// of the annulment in one transaction, then "El sistema ha detectado un error en la impresión del
// Comprobante ... El comprobante ha sido cancelado" ("AVISO AL OPERADOR"). When a statement fails
// nothing of the annulment stays: the AUX_ERR row of the failure and the operator told that the
// document could not be cancelled. Returns whether it was annulled. Never raises. The notices go
// to `operador`.
bool AnulaPorErrorFiscal(const DocumentoAnulado &d, OperadorGrabacion &operador = operadorSinFormulario());

} // namespace Ventas
