#pragma once
// What a sales document's save script holds after its header row: the mark on the advance invoice
// it applies, the trip a transport delivery note opens, the links of the document to a trip, the
// counters of the automatic-invoicing program and the finalisation of the order note it was made
// from. The header writer (cabecera_cpte.h) runs these at the end of its call. Every statement is
// appended to the list and nothing runs here: the list runs later as one transaction with the rest
// of the save, so an order note is finalised, a trip stored and its number used only with the saved
// document. Values enter the text only through DB_Dll::SQLValue (texts quoted with apostrophes
// doubled, amounts with ".", dates as date literals).
//
//   ADODB::Guion lista{header, {}};                  // the header statement and its free element
//   Ventas::SentenciasTrasCabecera(documento, lista, tc, sucNroLetra, apSucNroLetra, apTc, false, entrega);
//   // with an advance and a command-line trip:
//   // header, "", "Update V_MV_Cpte Set Anticipo = 2 ...", "", " INSERT INTO MV_APLICACION ...", ""
//
//   ADODB::Transaccion tx(gDB_Dll().gCnn());            // the trip number is taken under its lock
//   Ventas::ActualizaViaje(documento, entrega, lista, tc, sucNroLetra);

#include "document/numeracion/ast.h"
#include "platform/errorvb.h"
#include "sales/escritura/cabecera_cpte.h"

#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

namespace Ventas {

// The suite's automatic-invoicing program: where the running program is it (its executable name,
// without folder and extension, equal to this value without regard to case) the save moves the
// account's automatic-document counters. A value of the installation the program sets at start
// (hook "Ventas::ProgramaFacturacionAutomatica"): where none was set it is empty (no such program),
// and once hooks are required reading it is an error.
QString ProgramaFacturacionAutomatica();
void FijarProgramaFacturacionAutomatica(const QString &nombre);

// The follow-ups of the header row, each under its condition and in this order, each statement
// appended after one empty element so that the list keeps a free empty element at its end (a list
// that arrives without one gets one first, so no statement already collected is overwritten):
//   1. a totals advance above 0: the advance invoice (banderas.cpteAnticipo) is marked applied
//      (Anticipo 2); without one chosen the statement matches no row;
//   2. a transport delivery note (encabezado.esRemitoTransporte): its trip (ActualizaViaje);
//   3. the document goes into the trip typed in the delivery-run box (EnViajeDeReparto: the header
//      row's IdReparto -2): its trip links are deleted and the link to that trip for the document
//      total is inserted;
//   4. the running program is the automatic-invoicing one: the account's FECHAULTMOV takes the
//      document date and its instalment rows with CUOTAS above 0 advance NROULTIMACUOTA by one;
//   5. with the lumber-yard setting (gMaderera) the order note is never finalised here;
//   6. made from an order note (apTc "NP", any case) with banderas.diferenciaConAplicado and
//      banderas.finalizarNP: the order note AP_SucNroLetra is finalised with the server's date and time;
//   7. a command-line trip (banderas.viaje): the link to it, for an amount of 0.
// apTc is the applied type as the header writer maps it ("RMS", "OTS", "PRS" to "RM", "OT", "PR").
// Entrega is the header row's delivery date (the document's when none was typed). No trap: an error
// (no document date, the trip's numbering) ends it with what was appended left in the list.
void SentenciasTrasCabecera(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                            const QString &SucNroLetra, const QString &AP_SucNroLetra, const QString &apTc,
                            bool EnViajeDeReparto, const std::optional<QDate> &Entrega);

// What ActualizaViaje raises when the trip gets no number: the books' refusal (numero.Mensaje, shown
// by numero.avisar("VJ") once the save rolled back) or the recording's (its message in Description).
// Its number: an application's own error (vbObjectError + 513).
inline constexpr long ErrorNumeroDeViaje = -2147221504L + 513;
class NumeroDeViajeRechazado : public ErrorVB {
public:
    explicit NumeroDeViajeRechazado(const ast::NumeroAsignado &n);
    explicit NumeroDeViajeRechazado(const QString &aviso);
    ast::NumeroAsignado numero;
};

// The trip that a transport delivery note ("RM", any case) opens, inside the save's open transaction
// on the main connection: the trip's number is taken from the "VJ" books under their lock
// (ast::AsignaNumeroComprobante, point of sale and letter "X"; a number 0 is 1), and appended, as
// one element, are the statements that record the number that follows in the books, the trip row of
// MV_VIAJES (the delivery date Entrega, Null for none, the driver fitted to 4 with the vehicle and
// "apellido, Nombres" of its MA_CHOFERES row, both empty for an unknown driver, the delivery text,
// and the kilograms, packages and cubic metres of the totals) and the link of the
// trip to the delivery note for the document total. The list receives an empty text in its free
// element, the statements, an empty element and a new free element. Any other type appends nothing. The
// numbering's refusal raises NumeroDeViajeRechazado; no open transaction, or a failed look-up, raises
// ErrorVB.
void ActualizaViaje(const DocumentoVenta &d, const std::optional<QDate> &Entrega,
                    ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &SucNroLetra);

} // namespace Ventas
