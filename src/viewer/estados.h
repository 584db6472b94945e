#pragma once
// Status movements of documents and task lines (V_MV_STATUS): recording one, numbered per business
// unit, either in a transaction of its own (InsertaEstado) or as a statement of a caller's save
// (SentenciaEstado). A number is taken under a lock on the unit's key, inside the transaction that
// inserts the row, so two stations of this program never take one number; a duplicate key raised by
// a program that does not take that lock renumbers and tries again.
//
//   Moneda nro;            // 0: the routine numbers the movement
//   QString notas, fecha;  // empty: the status's description; now
//   if (ABM_Varios::InsertaEstado(nro, id, QString(), QStringLiteral("3"), cuenta, notas,
//                                 QStringLiteral("OT"), 1, fecha))
//       ... stored as movement nro of the unit, at fecha ("dd/mm/yy hh:mm"), with notas ...

#include "platform/ado/ado.h"
#include "platform/moneda.h"

#include <cstdint>
#include <functional>
#include <QString>

namespace ABM_Varios {

// The length of V_MV_STATUS.OBSERVACIONES: longer notes are refused, never cut.
inline constexpr int LargoObservaciones = 2000;
// Attempts of one movement when the number keeps being taken by another program.
inline constexpr int IntentosEstado = 6;

// The messages the routine shows.
inline const QString TituloEstado = QStringLiteral("Aviso al Usuario");
inline const QString MensajeEstadoInexistente = QStringLiteral("El estado informado es inexistente!!!");
QString MensajeFechaInvalida(const QString &FechaHora);
QString MensajeObservacionesLargas();
QString MensajeNumeroTomado();

// Records one movement of the document (IdTarea empty) or of one of its task lines, in the business
// unit in force (ModGlobal::gUnidadNegocio), by the logged-in user and that user's technician, with
// SECUENCIA = Secuencia + 1. True when the row was stored; the in/out arguments then hold what was
// stored: NroMov the number (0 on entry: the unit's highest plus 1; another value: that number),
// Observaciones the notes (empty on entry: the status's description), FechaHora the date and time
// "dd/mm/yy hh:mm" (empty on entry: the server's now; else the caller's text read day first).
// False, with nothing stored, for an empty status code (silently); for empty notes with a code not
// in the catalogue, a date text that is not a date, notes longer than the column, a number still
// taken after the last attempt, or any other database failure (the database's text in a plain box)
// (each told to the operator). On a transaction the caller holds open the movement joins it, with
// one attempt.
// TrasNumerar runs between the number's read and the insert, with the number read (the tests' view
// of a second station).
bool InsertaEstado(Moneda &NroMov, const QString &IdComprobante, const QString &IdTarea,
                   const QString &IdEstado, const QString &Cuenta, QString &Observaciones, const QString &TC,
                   float Secuencia, QString &FechaHora,
                   const std::function<void(std::int64_t NroMov)> &TrasNumerar = {});

// The movement of a document's status (whole document, sequence 1, the status's description as
// notes, now) as one statement of a save that runs on the open transaction of the main connection:
// its number is taken there under the unit's lock, which the transaction holds until it ends, so the
// movement is stored or rolled back with the save. Raises ErrorVB for a code not in the catalogue
// and for a failed read; needs an open transaction. Its values are bound.
ADODB::Sentencia SentenciaEstado(const QString &TC, const QString &IdComprobante, const QString &IdEstado,
                                 const QString &Cuenta);

} // namespace ABM_Varios
