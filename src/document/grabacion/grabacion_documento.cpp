#include "document/grabacion/grabacion_documento.h"

#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "util/acciones.h"
#include "util/errores.h"
#include "util/soporte.h"

#include <QRandomGenerator>
#include <QThread>

namespace Documento {

FallaGrabacion fallaDe(const ErrorVB &e)
{
    FallaGrabacion f;
    f.nativo = e.NativeError != 0 ? e.NativeError : e.Number;
    f.claveDuplicada = ADODB::Errores::EsClaveDuplicada(e.NativeError);
    f.descripcion = e.Description;
    return f;
}

void registrarFalla(const QString &lote, long nativo, const QString &descripcion)
{
    try {
        ModGlobal::RegistraErrorAuxErr(lote, ToziJix2::NombreEjecutable(), std::int32_t(nativo), descripcion);
    } catch (const ErrorVB &) {
        // The auxiliary error log never stops the save: only its line is lost.
    }
}

void GrabacionDocumento::deshacer()
{
    if (!m_tx)
        return;
    ADODB::Connection &cn = m_db.gCnn();
    if (cn.State() == ADODB::adStateOpen && (cn.nivelTransaccion() > 0 || cn.transaccionPerdida())) {
        try {
            m_tx->rollback();
        } catch (const ErrorVB &) {
            // A failed rollback stays in the connection's error list; the transaction is dropped below.
        }
    }
    m_tx.reset();
    if (alTerminarTransaccion)
        alTerminarTransaccion();
}

std::optional<FallaGrabacion> GrabacionDocumento::correr(const ADODB::Guion &sentencias,
                                                         const std::function<void(const QString &)> &tras)
{
    for (const ADODB::Sentencia &s : sentencias) {
        if (s.texto.trimmed().isEmpty())
            continue;
        long afectados = 0;
        if (const auto falla = m_db.EjecutaSentencia(s, afectados)) {
            FallaGrabacion f;
            f.etapa = EtapaFalla::Guion;
            f.enTransaccion = m_tx.has_value();
            f.nativo = falla->NativeError;
            f.claveDuplicada = ADODB::Errores::EsClaveDuplicada(f.nativo);
            f.descripcion = falla->Description;
            return f;
        }
        if (tras)
            tras(s.texto);
    }
    return std::nullopt;
}

void GrabacionDocumento::fallar(FallaGrabacion falla)
{
    deshacer();
    if (alFallar)
        alFallar(falla);
}

bool GrabacionDocumento::ejecutar()
{
    if (preparar && !preparar())
        return false;
    // The script as the form left it before the storing pass: a retry builds it again from there.
    const ADODB::Guion inicial = guion;
    m_reintentos = 0;
    for (;;) {
        const Resultado r = guardar();
        if (r == Resultado::Confirmado)
            break;
        if (r == Resultado::Detenido)
            return false;
        // The server undid the transaction for another one that took the same rows in another
        // order (or saw them changed): it is run once more, whole, from the script it began with.
        // A second conflict is told as such, without the server's text.
        if (m_reintentos == 0) {
            ++m_reintentos;
            guion = inicial;
            // A short pause of its own length lets the other transaction end before this one takes
            // the same rows again.
            QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(20, 120)));
            continue;
        }
        m_conflicto->descripcion = QString::fromUtf8(
            "Otro puesto estaba grabando los mismos comprobantes o artículos a la vez y el comprobante "
            "no se grabó. Volvé a grabarlo.");
        const FallaGrabacion f = *m_conflicto;
        m_conflicto.reset();
        if (alFallar)
            alFallar(f);
        return false;
    }
    if (alTerminarTransaccion)
        alTerminarTransaccion();
    if (trasConfirmar)
        trasConfirmar();
    return true;
}

GrabacionDocumento::Resultado GrabacionDocumento::guardar()
{
    ADODB::Connection &cn = m_db.gCnn();
    m_db.tomarFallaEnTransaccion(); // none kept from the preparation pass (or a try before)
    m_conflicto.reset();
    // A conflict between transactions is rolled back here and left to ejecutar(); any other failure
    // is the caller's.
    const auto fallo = [this](FallaGrabacion f) {
        if (ADODB::Errores::EsConflictoDeTransacciones(f.nativo)) {
            deshacer();
            m_conflicto = std::move(f);
            return Resultado::Conflicto;
        }
        fallar(std::move(f));
        return Resultado::Detenido;
    };
    EtapaFalla etapa = EtapaFalla::Paso;
    try {
        m_tx.emplace(cn);
        if (armar && !armar()) {
            deshacer();
            return Resultado::Detenido;
        }
        etapa = EtapaFalla::Guion;
        if (porSentencia) {
            if (auto f = correr(guion, trasSentencia))
                return fallo(*f);
        } else if (!guion.isEmpty()) {
            cn.Execute(guion);
        }
        etapa = EtapaFalla::Paso;
        if (antesDeConfirmar && !antesDeConfirmar()) {
            deshacer();
            return Resultado::Detenido;
        }
        // A failure the data layer kept quiet inside the transaction is never committed over.
        if (const auto callada = m_db.tomarFallaEnTransaccion())
            throw *callada;
        etapa = EtapaFalla::Confirmacion;
        m_tx->commit();
        m_tx.reset();
    } catch (const ModGlobal::InterrupcionDePrograma &) {
        deshacer();
        throw;
    } catch (const ErrorVB &e) {
        FallaGrabacion f = fallaDe(e);
        f.etapa = etapa;
        f.enTransaccion = m_tx.has_value();
        if (etapa != EtapaFalla::Confirmacion)
            f.excepcion = std::current_exception();
        return fallo(std::move(f));
    } catch (...) {
        const bool abierta = m_tx.has_value();
        deshacer();
        if (!otrasFallas)
            throw;
        const ErrorVB e = ModGlobal::errorDeExcepcion(std::current_exception());
        FallaGrabacion f;
        f.etapa = etapa;
        f.nativo = e.Number;
        f.descripcion = e.Description;
        f.enTransaccion = abierta;
        f.claveDuplicada = ADODB::Errores::EsClaveDuplicada(e.NativeError);
        f.excepcion = std::current_exception();
        if (alFallar)
            alFallar(f);
        return Resultado::Detenido;
    }
    return Resultado::Confirmado;
}

} // namespace Documento
