#pragma once
// The error trap of a routine: its steps run one by one; when one raises, the routine's handler
// answers with a message-box code and the trap acts on it: Retry (4) runs the failed step again,
// Ignore (5) goes on with the next step, anything else leaves the routine with what it holds. A
// failed step is never run again while a transaction is open, and no exception crosses the trap.
// The general error handler's trap and the data layer's both are this one.

#include "platform/ado/ado.h"
#include "platform/errorvb.h"

#include <exception>
#include <functional>
#include <optional>
#include <QString>

namespace ModGlobal {

// Ending the program at once is not an error of the routine: what a test double for it throws
// derives from this and passes through every trap.
struct InterrupcionDePrograma {};

// The error that an exception stands for: an ErrorVB as it is; any other exception error 5 with
// its text; anything else error 5 "Error desconocido". Call it inside a catch block.
ErrorVB errorDeExcepcion(std::exception_ptr ex);

// Decides what a trap does with a failed step: returns the answer code (vbRetry, vbIgnore, others).
using Manejador = std::function<int(const ErrorVB &error, const std::optional<QString> &rutina)>;

class TrampaErrores {
public:
    // Failed steps go to `manejador`, with the routine's label.
    TrampaErrores(std::optional<QString> rutina, Manejador manejador);
    // A trap whose failed steps are passed over without a word (its handler answers Ignore): the
    // routine goes on with its next step whatever fails, and nothing is shown or logged.
    static TrampaErrores ignorandoErrores(std::optional<QString> rutina);

    // How the trap knows that a transaction is open; while one is, a failed step is not run again.
    TrampaErrores &transaccionAbierta(std::function<bool()> consulta);
    // The same for the transaction count of a connection (the connection must outlive the trap).
    TrampaErrores &transaccionAbierta(ADODB::Connection &cn);

    // Runs a step, unless the routine was left at an earlier step. True when the step ran to its
    // end (at once or after retries); false when it failed and was ignored, or was not run.
    bool paso(const std::function<void()> &accion);

    // No failed step left the routine.
    bool ok() const { return !m_abandonada; }
    bool abandonada() const { return m_abandonada; }
    // Steps that failed, counting each retry that failed again.
    int fallas() const { return m_fallas; }
    // The handler's last answer (0 while no step failed) and the last error.
    int respuesta() const { return m_respuesta; }
    const ErrorVB &ultimoError() const { return m_error; }

    // A handler that keeps answering Retry (no operator in front of it) would run a step forever:
    // after this many retries in a row of one step the routine is left.
    static constexpr int MaximoReintentos = 100;

protected:
    int preguntar(const ErrorVB &e);

    std::optional<QString> m_rutina;
    Manejador m_manejador;
    std::function<bool()> m_transaccionAbierta;
    bool m_abandonada = false;
    int m_fallas = 0;
    int m_respuesta = 0;
    ErrorVB m_error;
};

} // namespace ModGlobal
