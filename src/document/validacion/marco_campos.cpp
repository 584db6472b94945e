#include "document/validacion/marco_campos.h"

namespace Documento {

void rechazarCampo(bool &error, QString &mensajeCampo, const QString &mensaje)
{
    error = true;
    mensajeCampo = mensaje;
    throw RechazoCampo{};
}

void terminarCampo()
{
    throw FinCampo{};
}

void comprobarCodigo(ControlValidado &control, const CodigoTabla &r, bool &error, QString &mensajeCampo)
{
    control.setToolTipText(r.ayuda);
    if (r.falta)
        rechazarCampo(error, mensajeCampo, r.mensaje);
}

void PasosCampo::operator()(const std::function<void()> &accion)
{
    if (m_fin)
        return;
    m_t.paso([&] {
        try {
            accion();
        } catch (const RechazoCampo &) {
            m_fin = true;
            m_rechazo = true;
        } catch (const FinCampo &) {
            m_fin = true;
        }
    });
    if (m_t.abandonada())
        m_fin = true;
}

void PasosCampo::finComun(const bool &error)
{
    (*this)([&] {
        if (error)
            throw RechazoCampo{};
    });
}

PasosCampo::Salida PasosCampo::salida(bool &error, const std::function<void()> &avisar)
{
    if (m_t.abandonada()) {
        error = true;
        return Salida::Abandonada;
    }
    if (!m_rechazo)
        return Salida::Aceptada;
    error = true;
    if (avisar)
        avisar();
    return Salida::Rechazada;
}

} // namespace Documento
