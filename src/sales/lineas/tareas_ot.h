#pragma once
// Work-order work into a sales invoice. When the customer is entered, VerAutoFacturaAdicionales adds
// an other-concepts line per task still to invoice (AutoFacturaAdicionales) and per pending work
// order of the date range (AutoFacturaAgregaOT), each keyed in column 5 by a code of 4 (the task
// code, or the order's type) and the order's identifier of 13. At save, ActualizaTareasFacturadas
// stamps the invoice on the tasks and ActualizaOTFacturadas links the invoice to the orders,
// finalises them and stamps all their task lines. SeleccionaTareasOT lets the operator tick the
// unbilled task lines of a picked work order.
//
//   Ventas::EntornoTareasOT e;
//   e.MSFlexGrid3 = &otros; e.AutoFacturaAdicionales = true;
//   e.Cuenta = QStringLiteral("C15");
//   Ventas::VerAutoFacturaAdicionales(e);       // one line per task of C15 not yet in the grid
//   script += Ventas::ActualizaTareasFacturadas(documento.otrosConceptos, "000100000045A", false);
//
// Accounts, branches, dates and the grid's keys reach the database only as bound or quoted values.

#include "document/grilla/grilla_flex.h"
#include "platform/ado/ado.h"
#include "sales/comun/documento_venta.h"

#include <functional>
#include <QString>

namespace Ventas {

// What the loads read and write of the form.
struct EntornoTareasOT {
    GrillaFlex *MSFlexGrid3 = nullptr;
    bool AutoFacturaAdicionales = false; // the account's tasks still to invoice
    bool AutoFacturaAgregaOT = false;    // the account's pending work orders of the range
    QString OtFhIDesde, OtFhIHasta;      // first and last start date of those orders, as dates
    QString ConceptoFijo;                // when not blank, the description of each order line
    QString Cuenta;                      // the header field CUENTA
    QString SucursalCuenta;              // the header field SUCURSALCUENTA
    // SSTab1 switched to that tab; unset: nothing.
    std::function<void(int tab)> SSTab1;
};

// The line key: the code fitted to 4 characters and the order's identifier fitted to 13.
QString ClaveTareaOT(const QString &codigo, const QString &IdComprobante);

// FrmMvVadoza.VerAutoFacturaAdicionales. Rows go at the end of the grid; a key already in column 5
// of a row (the header row included) is not added again, nor is an order of amount 0. A date limit
// that is not a date, or a branch that is not a number, loads no work order.
void VerAutoFacturaAdicionales(EntornoTareasOT &e);

// FrmMvVadoza.ActualizaTareasFacturadas: per document line with a description and a key of 17 or more
// characters, its task line of the order stamped with IdComprobante. With both automatic flags
// (Ambos) the work-order lines (code "OT") are left to ActualizaOTFacturadas. One statement per line,
// its values bound.
ADODB::Guion ActualizaTareasFacturadas(const QList<ConceptoVenta> &Conceptos, const QString &IdComprobante,
                                       bool Ambos);

// FrmMvVadoza.ActualizaOTFacturadas: per such line, the link of the invoice (the account, the
// document's base type FNTC and the parts of IdComprobante) to the order with the line's amount
// with VAT, the order finalised and all its task lines stamped. With Ambos only the
// work-order lines (code "OT") count. Three statements per line, their values bound.
ADODB::Guion ActualizaOTFacturadas(const QList<ConceptoVenta> &Conceptos, const QString &IdComprobante,
                                   const QString &Cuenta, const QString &FNTC, bool Ambos);

// FrmMvVadoza.SeleccionaTareasOT: the unbilled task lines of the order (TC, IdComprobante); none:
// "" without asking. Otherwise Elegir is shown them and returns the condition on the ticked lines'
// ID ("" none ticked). The recordset is closed on return.
QString SeleccionaTareasOT(const QString &TC, const QString &IdComprobante,
                           const std::function<QString(ADODB::Recordset &rs)> &Elegir);

} // namespace Ventas
