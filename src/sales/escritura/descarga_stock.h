#pragma once
// Whether a sales document being saved moves stock. VerTipoFc recognises an invoice-like document
// made from delivery notes, from an order or from work orders; VerSiDescargaStock turns those flags,
// the delivery-run settings and the form's mode into DescargaStock. The save transaction calls them
// before any statement is written, with DescargaStock True on entry.
//
//   bool remitos = false, pedidos = false, ots = false, descarga = true;
//   Ventas::VerTipoFc(estado, remitos, pedidos, ots, apSucNroLetra);
//   Ventas::VerSiDescargaStock(documento, entorno, descarga, remitos, pedidos, ots);
//   // an invoice of delivery notes that discharged stock themselves: descarga is false

#include "sales/comun/arranque_ventas.h"
#include "sales/comun/documento_venta.h"

#include <QString>

namespace Ventas {

// The settings of the stock decision: group "DATOS", a missing key read as one blank.
struct EntornoDescargaStock {
    LectorAjuste cfg;
};

// The three invoicing flags (each assigned): the document's applied type (lblTC) is "RM"/"RMS",
// "NP" or "OT"/"OTS"; its base type is an invoice, ticket-invoice or proforma ("TK" only for
// delivery notes); and the applied key is not blank. Case is ignored.
void VerTipoFc(const DocumentoVenta &d, bool &FacturacionRemitos, bool &FacturacionPedidos,
               bool &FacturacionOTS, const QString &AP_SucNroLetra);

// DescargaStock keeps its entry value unless a step changes it, later steps winning: delivery notes
// (the run takes the discharge with "DescargaStockxReparto" and the document's delivery-run box
// ticked; none when the notes discharged themselves, "DescargaStockRemitos" = SI, or when the note
// waits for a run), an order (discharge), work orders (none), the loan-return mode (discharge), a
// "Factura por Cuenta y Orden" type (none).
void VerSiDescargaStock(const DocumentoVenta &d, const EntornoDescargaStock &e, bool &DescargaStock,
                        bool FacturacionRemitos, bool FacturacionPedidos, bool FacturacionOTS);

} // namespace Ventas
