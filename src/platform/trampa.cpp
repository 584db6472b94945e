/*
 * Runs the steps of a routine under one trap: paso catches what a step throws, errorDeExcepcion
 * turns it into an ErrorVB, and preguntar gets the answer on which paso retries, skips or
 * abandons. Once m_abandonada is set it stays set, and later steps return false without running.
 * The transaction query has to be given before the steps that rely on it.
 */
#include "platform/trampa.h"

#include "platform/ui/dialogos.h"

namespace ModGlobal {

ErrorVB errorDeExcepcion(std::exception_ptr ex)
{
    // ErrorVB is caught first to keep its own number and description. ex must not be null:
    // rethrowing a null pointer is undefined.
    try {
        std::rethrow_exception(ex);
    } catch (const ErrorVB &e) {
        return e;
    } catch (const std::exception &e) {
        return ErrorVB(ErroresVB::InvalidProcedureCall, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return ErrorVB(ErroresVB::InvalidProcedureCall, QStringLiteral("Error desconocido"));
    }
}

TrampaErrores::TrampaErrores(std::optional<QString> rutina, Manejador manejador)
    : m_rutina(std::move(rutina)), m_manejador(std::move(manejador))
{
}

TrampaErrores TrampaErrores::ignorandoErrores(std::optional<QString> rutina)
{
    return TrampaErrores(std::move(rutina),
                         [](const ErrorVB &, const std::optional<QString> &) { return vbIgnore; });
}

TrampaErrores &TrampaErrores::transaccionAbierta(std::function<bool()> consulta)
{
    m_transaccionAbierta = std::move(consulta);
    return *this;
}

TrampaErrores &TrampaErrores::transaccionAbierta(ADODB::Connection &cn)
{
    return transaccionAbierta([&cn] {
        // A transaction reported as lost blocks the retry too, even with the count at 0.
        return cn.State() == ADODB::adStateOpen && (cn.nivelTransaccion() > 0 || cn.transaccionPerdida());
    });
}

int TrampaErrores::preguntar(const ErrorVB &e)
{
    ++m_fallas;
    m_error = e;
    int r = vbAbort;
    try {
        r = m_manejador ? m_manejador(e, m_rutina) : vbAbort;
    } catch (const InterrupcionDePrograma &) {
        throw;
    } catch (...) {
        // A handler that itself fails counts as Abort, so its exception does not leave the trap.
        r = vbAbort;
    }
    m_respuesta = r;
    return r;
}

bool TrampaErrores::paso(const std::function<void()> &accion)
{
    if (m_abandonada)
        return false;
    for (int reintentos = 0;; ++reintentos) {
        ErrorVB error;
        try {
            accion();
            return true;
        } catch (const InterrupcionDePrograma &) {
            throw;
        } catch (...) {
            error = errorDeExcepcion(std::current_exception());
        }
        const int r = preguntar(error);
        if (r == vbIgnore)
            return false;
        bool enTransaccion = false;
        if (r == vbRetry && m_transaccionAbierta) {
            try {
                enTransaccion = m_transaccionAbierta();
            } catch (...) {
                enTransaccion = true; // when in doubt, never run a step again
            }
        }
        // The first run has reintentos 0, so under a constant Retry the step runs 100 times in
        // all: the last failure is at 99 + 1.
        if (r != vbRetry || enTransaccion || reintentos + 1 >= MaximoReintentos) {
            m_abandonada = true;
            return false;
        }
    }
}

} // namespace ModGlobal
