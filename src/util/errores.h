#pragma once
// The general error handler, the error log KDERR.LOG and the error trap of routines.
//
// A routine with an error trap runs its steps through a Trampa. A step that fails (ErrorVB, or any
// other exception, taken as error 5) goes to the handler, whose answer decides:
//   4 (Retry)  the failed step runs again;
//   5 (Ignore) the routine goes on with its next step;
//   other      the routine is left: the remaining steps do not run and ok() is false, so the
//              routine returns its failure result.
// No exception leaves a Trampa.
//
//   bool Guardar()
//   {
//       ModGlobal::Trampa t(QStringLiteral("Guardar"));
//       t.transaccionAbierta(cn);            // while cn has a transaction open, no step runs again
//       t.paso([&] { ... });
//       t.paso([&] { ... });
//       return t.ok();
//   }
//
// While a transaction is open (as the caller tells through transaccionAbierta) a failed step is
// never run again: the statement is gone with the transaction's state, so a Retry answer leaves
// the routine as Abort does. A trap of its own inside a step (a routine calling another one with a
// trap) handles that routine's errors; the outer step goes on when the inner routine returns.
//
// Recording routines (logs that must never disturb the operator) use Trampa::silenciosa: each
// failed step is written to KDERR.LOG and the next step runs, with no box.

#include "platform/errorvb.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"

#include <exception>
#include <functional>
#include <optional>
#include <QDateTime>
#include <QString>

namespace ADODB {
class Connection;
}

namespace ModGlobal {

// The style of the error box when a caller gives none: Abort, Retry and Ignore, critical icon (18).
inline constexpr int BotonesError = vbAbortRetryIgnore + vbCritical;

// Shows the error to the operator and appends one line to KDERR.LOG in the user's log folder;
// returns the button pressed (vbOK ... vbNo). Error number 0: nothing shown or written, 0 returned.
// Rutina is the label of the failing routine; when given (even empty) the title and the log line
// carry " - " and the label. Never raises; a log that cannot be written only loses its line.
int ManejaError(const ErrorVB &CodErr, int Botones = BotonesError,
                const std::optional<QString> &Rutina = std::nullopt);
inline int ManejaError(const ErrorVB &CodErr, const QString &Rutina)
{
    return ManejaError(CodErr, BotonesError, Rutina);
}

// The pieces of the box and of the log line.
// "Ha ocurrido el Siguiente Error (<number>) <description trimmed>".
QString MensajeError(const ErrorVB &e);
// The title: the operator's window and "Aviso al operador" (Dialogos::TituloAviso); the error's
// source and the routine's label go to the log line, not to the title.
QString TituloError(const ErrorVB &e, const std::optional<QString> &rutina);
// The word for an answer: "Reintentar", "Ignorar", "Abortar", "Cancelar", "Sí", "No"; "" for OK and
// anything else.
QString PalabraRespuesta(int boton);
// One log line (without the line end): the date month first "MM-dd-yyyy", a blank, the time
// "HH:mm:ss", " Rutina: ", the routine part trimmed ("- <label>" or ""), " Mensaje ", the message
// trimmed, " Respondió : " and the answer word.
QString LineaLogErrores(const QDateTime &momento, const std::optional<QString> &rutina,
                        const QString &mensaje, const QString &palabra);

// The folder of the error log and the program's other logs, with a trailing separator: the user's
// own log folder (Bitacora::carpeta), never a temporary folder other users share.
QString CarpetaLogErrores();
// The error log: that folder followed by "KDERR.LOG".
QString ArchivoLogErrores();
// Appends a line and CR LF to a file in UTF-8 (created 0600 when missing, never through a symbolic
// link: Bitacora::agregar; an empty line only creates the file). False when the file could not be
// written. Never raises.
bool AgregaLineaLog(const QString &archivo, const QString &linea);

// Writes the line of an error that a routine handled without asking the operator (recording
// routines that go on with their next step): the answer word is "Ignorar". Never raises.
void RegistraErrorEnLog(const ErrorVB &e, const std::optional<QString> &rutina);

// The general handler's trap: the core is the platform's TrampaErrores; this one asks
// ManejaError by default.
class Trampa : public TrampaErrores {
public:
    // Failed steps go to ManejaError with these buttons and the routine's label.
    explicit Trampa(std::optional<QString> rutina, int botones = BotonesError);
    // Failed steps go to another handler (for instance the data layer's one).
    Trampa(std::optional<QString> rutina, Manejador manejador)
        : TrampaErrores(std::move(rutina), std::move(manejador))
    {
    }
    // A recording routine's trap: each failed step is written to KDERR.LOG and the next one runs;
    // nothing is shown.
    static Trampa silenciosa(QString rutina);

    Trampa &transaccionAbierta(std::function<bool()> consulta)
    {
        TrampaErrores::transaccionAbierta(std::move(consulta));
        return *this;
    }
    Trampa &transaccionAbierta(ADODB::Connection &cn)
    {
        TrampaErrores::transaccionAbierta(cn);
        return *this;
    }
};

} // namespace ModGlobal
