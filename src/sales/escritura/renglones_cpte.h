#pragma once
// The line rows of a saved sales document: ActualizaInsumosComprobante turns each article line of
// the document into one "INSERT INTO V_MV_CPTEINSUMOS (...) VALUES (...)", with the updates of the
// pending and prepared quantities of the order note or quote it came from; Actualiza_Tareas turns
// each task line into one "INSERT INTO V_MV_CPTETAREAS" and marks the applied document's task as
// invoiced. Both read the typed document (sales/comun/documento_venta.h), append to the save script
// right after the header row and execute nothing; the script runs later as one transaction. Values
// are bound to the statements' markers.
//
//   Moneda porIva;
//   Ventas::ActualizaInsumosComprobante(documento, script, tc, sucNroLetra, condIva, apSucNroLetra,
//                                       apTc, porIva);
//   // script: ..., "INSERT INTO V_MV_CPTEINSUMOS (TC,IdComprobante,...) VALUES (...)", "", "", ...
//   Ventas::Actualiza_Tareas(documento, script, tc, sucNroLetra, apTc, apNro);

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "sales/comun/documento_venta.h"

#include <QString>

namespace Ventas {

// Writes the article lines, in their order: each gives one INSERT (Secuencia = its grid row) with
// its values bound, then two empty elements; the origin's quantity updates follow, each into the
// last element and the list grown by one. PorIVA receives the VAT rate of the last line written (0
// with "Articulos" exempt).
//
// Errors end it where they happen and reach the caller with the list as far as it got: a perception
// rate in V_TA_PERCEPCION or gAlicPercepcionIIBB that is not a number (13).
void ActualizaInsumosComprobante(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                                 const QString &SucNroLetra, const QString &CondIVA,
                                 const QString &AP_SucNroLetra, const QString &AP_TC, Moneda &PorIVA);

// The final total of an article line: with final prices its final total; otherwise
// (P + P × IVA / 100 + taxes + ITC) × quantity + the perception share, rounded at each step.
Moneda SumaTotalLineaArticulo(const BanderasVenta &b, const LineaArticuloVenta &l, const Moneda &Percepcion);
// The unit amount stored for an article line: with final prices and a share, its price without VAT
// less the customer's gross-income perception; otherwise its unit price.
Moneda ImporteUnitarioLineaPercepcion(const DocumentoVenta &d, const LineaArticuloVenta &l,
                                      const Moneda &Percepcion);
// The amount without the gross-income perception of the header's code: A × (1 + V/100) /
// (1 + (p + V)/100), V the company's VAT rate, p gAlicPercepcionIIBB or the code's rate; A itself
// without a code or a rate. ErrorVB 13 for a rate that is not a number.
Moneda DescuentaPercepcionImporte(const DocumentoVenta &d, const Moneda &Importe);

// Writes the task lines: one INSERT per task line (Secuencia = its grid row),
// and with an applied document type AP_TC an UPDATE of that document's row of the same task
// setting NROFACTURA to this document, each with its values bound and followed by an empty element.
void Actualiza_Tareas(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                      const QString &SucNroLetra, const QString &AP_TC, const QString &AP_Nro);

// The applied type the save passes to Actualiza_Tareas: lblTC trimmed ("..." as empty), brought to 4
// characters; an empty one becomes "FC" unless the document's type is FC, TK, TKFC, FP, NP, PR or REC.
QString TipoAplicadoTareas(const QString &tipoDocumento, const QString &lblTC);

} // namespace Ventas
