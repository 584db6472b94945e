#pragma once
// Rt_PrnFiscal's document operations: opening a ticket-road or an invoice-road document, one article
// line, one other-tax line, a payment or a discount, the subtotal, the closing, cancelling, clearing
// a document left open on the printer, the lines of a non-fiscal document and the daily close. Each
// one asks Rt_PrnFiscal::UsaDllFiscal at every call and speaks to the maker's library or to its
// control (output/fiscal/interfaz_fiscal.h). The control has two roads, ticket (open-ticket, ticket
// item, ticket payment, ticket subtotal, close-ticket) and invoice (open-invoice, invoice item, ...);
// the library serves both with the same calls.
//
//   if (Rt_PrnFiscal::AbreTicketFiscal(QStringLiteral("TK"), QStringLiteral("G"))) {
//       Rt_PrnFiscal::ItemTicketFiscal item;
//       item.Descripcion = QStringLiteral("TORNILLO");
//       item.Cantidad = QStringLiteral("0000002000");   // control: implied decimals
//       item.Precio = QStringLiteral("000000050000");
//       item.Iva = QStringLiteral("2100");
//       item.Calificador = QStringLiteral("M");
//       item.CantidadBiblioteca = QStringLiteral("2.000"); // library: with a point
//       item.PrecioBiblioteca = QStringLiteral("50.00");
//       Rt_PrnFiscal::EnviaItemTicket(item);
//       QString importe = QStringLiteral("12100");
//       Rt_PrnFiscal::EnviaPagoTicket(QStringLiteral("Efectivo"), importe, QStringLiteral("T"), 0,
//                                     QStringLiteral("TK")); // library: importe is "121.00" after
//       QString estado;
//       Rt_PrnFiscal::CierraTicketFiscal(estado);
//   }
//
// Library results: 0 is success, any other value an error code whose text the library gives; the
// operations say which ones show it and cancel the document (Rt_PrnFiscal::MuestraErrorFiscal). A
// failed control call (a road that cannot be opened, a printer that does not answer) raises its
// ErrorVB to the caller's trap, except in the cancel and the clearing, which pass every error over.
// A command the printer refuses is the control's false answer.

#include <cstdint>
#include <QString>
#include <QStringList>

namespace Rt_PrnFiscal {

// A ticket-road article line, the sixteen texts in their order.
struct ItemTicketFiscal {
    QString Descripcion;            // 1
    QString Cantidad;               // 2: control, digits with implied decimals
    QString Precio;                 // 3: control, digits with implied decimals
    QString Iva;                    // 4: "2100", "1050", "0000"
    QString Calificador;            // 5: "M" a sale; "R" takes the item back (library modifier 204)
    QString Texto6, Texto7, Texto8; // 6-8: the control's own
    QString Unidad;                 // 9: unit name (library)
    QString Codigo;                 // 10: article code (library; empty goes as "*")
    QString CantidadBiblioteca;     // 11: library, with a point
    QString PrecioBiblioteca;       // 12: library, with a point
    QString Extra1, Extra2, Extra3; // 13-15: extra description lines (library)
    QString ImpuestoInterno;        // 16: internal-tax value (library; emptied when there is none)
};

// An invoice-road article line, the twelve texts the control takes in order: 1 description, 2 to 7
// as for the ticket item, 8 to 10 extra description lines, 11 the VAT surcharge rate, 12 the
// control's own. Numbered from 1.
struct ItemFacturaFiscal {
    QStringList Textos = QStringList(12);
    QString &Texto(int numero) { return Textos[numero - 1]; }
};

// Library: the document code of the type ("TK" 1, "TKFC" 2, "NC" 3, "ND" 4, any other 21); a refusal
// shows the library's text titled "OpenTicket" and cancels. Control: the open-ticket operation with
// `texto`. True when the document is open.
bool AbreTicketFiscal(const QString &TC, const QString &texto);
// The 19 texts of the control's open-invoice operation, the document kind letter first. Library: the
// code of the kind letter ("G" 1, "T" 2, "N" and "M" 3, "D" 4, "E" 22, any other 21), the other texts
// unused; a refusal shows the library's text titled "OpenInvoice" and cancels.
bool AbreFacturaFiscal(const QStringList &textos);
// Control: the ticket-item operation with texts 1 to 8. Library: the internal tax (flag 1 and the
// value when it is above 0, else flag 0 and the caller's value emptied), the VAT and unit codes, the
// non-blank extra lines first, an empty code as "*" (the caller's too); a refusal shows the library's
// text titled "SendTicketItem" and cancels.
bool EnviaItemTicket(ItemTicketFiscal &item);
// Control only (the library sends nothing and answers false). A non-blank text 9 rotates texts 1, 8
// and 9 first, in the caller's item too: 1 takes the old 9, 8 the old 1, 9 the old 8.
bool EnviaItemFactura(ItemFacturaFiscal &item);
// Control: the other-taxes operation with the first four texts. Library: CargarOtrosTributos with
// the tax code, the description and the amount; its result is not reported (false).
bool CargaOtrosTributosFiscal(const QString &descripcion, const QString &texto2, const QString &importe,
                              const QString &texto4, std::int32_t codigo);
// Control: the ticket-payment operation. Library: the amount gets its point before the last two
// digits (the caller's text too, "1250" -> "12.50"); "Descuento" is a discount (a "TK" by
// CargarAjuste, any other type by the command "0B04|0000|..." after which the caller's amount is
// back as it came), anything else a payment by CargarPago. True when the library returned 0; no
// message.
bool EnviaPagoTicket(const QString &descripcion, QString &importe, const QString &calificador,
                     std::int32_t opcion, const QString &TC);
// Control: the invoice-payment operation; 1 when the control accepted it, else 0. Library: the
// amount as for the ticket payment; "GRACIAS POR SU COMPRA" sends nothing (1); "CANCELAR" cancels
// the open document (0); "Descuento" the command "0A04|0000|..." for a "TK", "0D04|0000|..." for an
// "NC", "0B04|0000|..." for any other (refused: the library's text titled
// "SendInvoicePayment/Descuento" and 0); a payment when the amount is above 0 or the description
// is not empty (refused: "PRNFiscal_ocx_SendInvoicePayment " and the text, then as a refused
// discount); nothing to send: 1.
int EnviaPagoFactura(const QString &descripcion, QString &importe, const QString &calificador,
                     std::int32_t opcion, const QString &TC);
// Control: the subtotal of its road, then the response record; its answer. Library: false (the
// invoice subtotal asks the library, whose answer is not used).
bool SubtotalTicketFiscal(const QString &texto1, const QString &texto2);
bool SubtotalDeFacturaFiscal(const QString &texto1, const QString &texto2);
// Closes a ticket-road document. A refused close on the control hands back its fiscal status word
// in `estado`; with "B640" the printer's message is shown ("Atencion") and the document cancelled.
bool CierraTicketFiscal(QString &estado);
// Closes an invoice-road document; the library's refusal shows "PRNFiscal_ocx_CloseInvoice" and its
// text.
bool CierraFacturaFiscal(const QString &clase, const QString &letra, const QString &texto);
// Cancels the open document through the control, whichever back-end serves; every error passed
// over.
void CancelaComprobanteOcx();
// Clears a document left open on the printer, every error passed over: the control's switch off,
// the invoice-road "CANCELAR", then a ticket close. The switch stays off until the port is opened.
void CancelaComprobanteAbierto();
// A non-fiscal document's line and its close, on the control whichever back-end serves.
bool ImprimeTextoNoFiscal(const QString &texto);
bool CierraNoFiscal();
// The daily close: "X" and "P" a Cierre X, "Z" and "" a Cierre Z. Control: its daily-close
// operation; library: its Cierre X or Cierre Z call (any other type is refused). True when done.
bool CierreJornadaFiscal(const QString &tipo, const QString &opcion);
// What the operator is told after a daily close of that type ("X" or "Z") that reached the printer,
// `hecho` as CierreJornadaFiscal answered. Done: its number and what it reports (the fiscal documents
// since the last Z, their total and VAT), from the control's answer (the library answers none).
// Refused: why, in the printer's status, and what to do.
//
//   "Cierre Z Nº 3 realizado.\r\nComprobantes fiscales desde el último cierre Z: 2\r\n
//    Total: 11.979,00 (IVA: 2.079,00)"
QString ResultadoCierreJornada(const QString &tipo, bool hecho);

// The library's codes (compared without regard to case, trimmed).
std::int32_t CodigoIvaBiblioteca(const QString &tasa);         // "2100" 5, "1050" 4, "0000" 1, else 0
std::int32_t CodigoUnidadBiblioteca(const QString &unidad);    // "KG" 1, "LTS" 5, ..., else 0
std::int32_t CodigoPagoBiblioteca(const QString &descripcion); // "Efectivo" 8, "Cheques" 3, ..., else 20

} // namespace Rt_PrnFiscal
