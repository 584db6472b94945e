#pragma once
// Rt_PrnFiscal's queries of the sales form: the next fiscal number of a document type and letter
// with the printer's point of sale, the printer's date and the largest total a ticket may carry.
// Each follows the back-end test Rt_PrnFiscal::UsaDllFiscal and the test mode
// ModGlobal::gModoPruebaFiscal, in which nothing reaches the printer: the number comes from the
// document books, the point of sale is "0001" and the date is today's.
//
//   QString letra = QStringLiteral("A"), sucursal, numero;
//   Rt_PrnFiscal::ProximoNumeroFiscal(QStringLiteral("FC"), letra, sucursal, numero);
//   // control: sucursal as the printer answers it, numero "00004712" after its last 4711
//   QString fecha = Rt_PrnFiscal::ObtieneFechaFiscal();                 // "261219"
//   Moneda maximo = Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral("TKFC")); // 0: no limit
//
// A control call that fails raises its ErrorVB to the caller's trap (the maximum passes every error
// over); the library's refusals show their message.

#include "platform/moneda.h"

#include <optional>
#include <QString>

namespace Rt_PrnFiscal {

// The tax agency's voucher code that the library's last-number query takes for a type and letter
// ("TK" "083"; "TKFC" "081" A, "082" B; "NC" "112" A, "113" B or X, "114" C; "ND" "115" to "117"
// for A, B, C); "" for any other pair.
QString CodigoUltimoNumeroFiscal(const QString &TC, const QString &Letra);

// The point of sale, the next number ("0#######") and the letter, joined; Letra, Sucursal and
// Numero come back as the printer gives them. A letter other than A, B, C, X or R gives "" and
// changes nothing (not in test mode, where the books answer). Control: the capabilities of "P", the
// point of sale of "C", the counters of "A"; a ticket's letter A, R or empty becomes X; a refused
// "P" gives ""; a capability the printer lacks shows its message and gives "", with Sucursal
// already the printer's and Numero as it was. Library: the last number of the type's code and the
// point of sale in four digits; a refused query shows its message and gives "", with Sucursal and
// Numero as they were.
QString ProximoNumeroFiscal(const QString &TC, QString &Letra, QString &Sucursal, QString &Numero);
// The library's last number of the type and letter: the buffer of 60 characters as the library left
// it (NULs after the number; all NULs when it refused, after showing the code and its text titled
// "Atención"). `aceptada`, when given, tells whether the library answered 0.
QString ConsultaUltimoNumeroFiscal(const QString &TC, const QString &Letra, bool *aceptada = nullptr);
// The printer's point of sale as text: "0001" in test mode; the library's buffer (see below); the
// control's Respuesta(4) of the status "C".
QString ObtienePuntoVentaFiscal(bool *aceptada = nullptr);
// The library's point of sale: its buffer of 20 characters (NULs after it; all NULs when it refused,
// after showing the code and its text titled "PFGetSucursal_kd").
QString ConsultaPuntoVentaFiscal(bool *aceptada = nullptr);
// The printer's date as "yymmdd": today's in test mode, else Respuesta(3) of the date query.
QString ObtieneFechaFiscal();
// The control's date-time operation with the three texts ("G" and two empty texts: a query), on
// either back-end, then the response record.
void ConsultaFechaHoraFiscal(const QString &modo, const QString &fecha, const QString &hora);
// The largest total of a document of the type; 0: no limit. Library: "TK" the setting
// ImporteMaxTKFis, "TKFC" ImporteMaxTKFCFis, any other 15000; 0 becomes 5000. Control: "TK" 25000,
// "TKFC" and "NC" the amount of Respuesta(7) of the status "C" (0 becomes 250000), any other 0.
// Never fails: a step that does, leaves the amount as it stood.
Moneda ImporteMaximoFiscal(const QString &TC);

// What the printer says of the series of a type and letter, its answers read as untrusted: the last
// number it issued (digits only, at most eight; anything else is no answer) and, on the control,
// whether a document is open on it (fiscal status "B220"). Control: the status "A"; library: its
// last-number query. Nothing is shown: a printer that does not answer, refuses or answers garbage
// gives nullopt. Not in test mode (nullopt).
// A document number as the printer answers it: digits only, at most eight (NULs dropped, blanks
// trimmed); nullopt for anything else.
std::optional<qint64> NumeroComprobanteFiscal(QString texto);
struct SerieFiscal {
    qint64 ultimo = 0;
    bool abierto = false;
};
std::optional<SerieFiscal> ConsultaSerieFiscal(const QString &TC, const QString &Letra);

} // namespace Rt_PrnFiscal
