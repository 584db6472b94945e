#pragma once
// The header row of a saved sales document: ActualizaDetalleComprobante builds one
// "INSERT INTO V_MV_CPTE (...) VALUES (...)" from the document's header, customer, totals and
// delivery (sales/comun/documento_venta.h) and from its arguments, and appends it to the save
// script, followed by the statements after the header row (sentencias_cabecera.h). It executes
// nothing (it reads the carrier's row; a transport delivery note's trip takes its number under the
// trip books' lock inside the save's transaction); the script runs later as one transaction.
// Values enter the text only through DB_Dll::SQLValue: texts as typed (apostrophes doubled),
// amounts with ".", dates as typed date values.
//
//   Ventas::DocumentoVenta d = ...;           // the document built from the form
//   ADODB::Guion script{ADODB::Sentencia{}};  // a list with its free last element
//   Ventas::ActualizaDetalleComprobante(d, script, tc, sucNroLetra, condIva, condVta, apSucNroLetra,
//                                       apTc, cotiza, descarga, comodato);
//   // script: "", "", "INSERT INTO V_MV_CPTE (Fecha,...,FechaHora_Grabacion) VALUES (...)", ""

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "sales/comun/documento_venta.h"

#include <cstdint>
#include <QString>
#include <QStringList>

namespace Ventas {

// Builds the header statement and appends it to ListaDeSentencias in the list's own way: an empty
// text into its last (free) element, the statement into a new element and a new free element, so
// a list [s, ""] leaves as [s, "", header, ""]. A list without a free last element gets one first:
// [] leaves as ["", header, ""] and [s] as [s, "", header, ""], the statement s kept.
// The row's values are bound to the statement's markers.
//
// TC is the type code, SucNroLetra the 13-character identifier (point of sale, number, letter),
// AP_SucNroLetra / AP_TC the applied document ("RMS", "OTS", "PRS": several at once), DescargaStock
// the save's stock decision, EnComodato the loan flag. No delivery date is the document's.
//
// The statements that follow the header row come after it, in the same call
// (SentenciasTrasCabecera, sentencias_cabecera.h).
//
// Errors end it before the append (the list unchanged): no document date (13), a delivery date
// typed that is not one (13, MensajeFechaEntregaInvalida), a failed carrier look-up. An error of the
// statements that follow ends it with what they appended left in the list. The refusal of a delivery date
// that holds no date (or one outside the years 1900 to 9999): the delivery box's message, naming the box.
extern const QString MensajeFechaEntregaInvalida;

void ActualizaDetalleComprobante(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                                 const QString &SucNroLetra, const QString &CondIVA, const QString &CondVta,
                                 const QString &AP_SucNroLetra, const QString &AP_TC, const Moneda &Cotiza,
                                 bool DescargaStock, bool EnComodato);

} // namespace Ventas
