#pragma once
// Credit notes of received vouchers. The desk ticks reception dates; CargaLineasBonos writes, per
// date and credit account, one other-concepts line worth the unsettled vouchers' value without VAT,
// keyed in columns 4 and 5 by its first voucher ("IDBONO|date" in column 5). At save,
// ActualizaBonosNC marks those vouchers with the credit note. IdBonoCargado tells whether a key is
// already on a line.
//
//   Ventas::EntornoBonosNC e{otros};
//   e.PIVA = 21; e.condicionIva = QStringLiteral("1");
//   e.ValidaImporte = [&](int fila, const QString &importe) { /* the cell editor validated */ };
//   Ventas::CargaLineasBonos(e, {QStringLiteral("09/03/2026")});
//   script << Ventas::ActualizaBonosNC(documento.otrosConceptos, QStringLiteral("000100000045B"));
//
// Dates, accounts and keys reach the database only as bound or quoted values.

#include "document/grilla/grilla_flex.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "sales/comun/documento_venta.h"

#include <functional>
#include <QString>
#include <QStringList>

namespace Ventas {

// FrmMvVadoza.IdBonoCargado: some row of the grid, the header row included, holds Cual in column 5
// (both trimmed, letter case aside).
bool IdBonoCargado(const GrillaFlex &MSFlexGrid3, const QString &Cual);

// The vouchers' value S (VAT included) without VAT: divided by 1 + PIVA (+ PIVAREC for the customer
// conditions "2" and "6") over 100, back to four decimals.
Moneda ImporteBonosSinIva(Moneda S, const QString &condicionIva, double PIVA, double PIVAREC);

// What the voucher lines read and write of the form.
struct EntornoBonosNC {
    explicit EntornoBonosNC(GrillaFlex &g3) : MSFlexGrid3(g3) {}
    GrillaFlex &MSFlexGrid3;
    QString condicionIva; // the header field CONDICIONIVA
    double PIVA = 0, PIVAREC = 0;
    // The other-concepts cell editor (DataField "OCImportesiniva") on row `fila`, current, with the
    // amount without VAT, validated as typed: it writes column 1 and the amounts with VAT.
    std::function<void(int fila, const QString &importe)> ValidaImporte;
};

// Steps 9 and 10 of FrmMvVadoza.CargarNCBonos: per ticked date in order and per credit account of
// its unsettled vouchers, a line in the grid's last row and a blank row after it; then row 1 is the
// current row.
void CargaLineasBonos(EntornoBonosNC &e, const QStringList &Fechas);

// FrmMvVadoza.ActualizaBonosNC: per voucher line of the document (a description, and a reception
// date after the "|" of its free text), the unsettled vouchers of that date and of the line's credit
// account take IdComprobante, one statement with its values bound per line; lines without a date
// give none.
ADODB::Guion ActualizaBonosNC(const QList<ConceptoVenta> &Conceptos, const QString &IdComprobante);

// FrmMvVadoza.VerBonosPendientes: the customer has chequebooks no invoice has sold yet and the
// operator wants to see them ("Tiene bonos pendientes de facturar." ... "Atención", Yes).
bool VerBonosPendientes(const QString &Cuenta);

// Whether column 5 holds a received voucher's key ("IDBONO|date"), not a chequebook number.
bool EsClaveBonoRecibido(const QString &columna5);

} // namespace Ventas
