#include "output/fiscal/estacion_fiscal.h"

#include "platform/estado_global.h"
#include "startup/arranque.h"
#include "startup/configuracion.h"

namespace Rt_PrnFiscal {

namespace {
KD_GLOBAL(std::unique_ptr<SimuladorFiscal>, g_simulador);

QString clave(const QString &nombre)
{
    return gDLL_Inis()
        .LeerIni(QStringLiteral("HB316lk.INI"), ModGlobal::gSeccionIni + SeccionEstacion, nombre)
        .trimmed();
}
} // namespace

SimuladorFiscal &SimuladorDeLaEstacion()
{
    if (!g_simulador)
        g_simulador = std::make_unique<SimuladorFiscal>();
    return *g_simulador;
}

std::unique_ptr<LineaFiscal> LineaDeLaEstacion(const QString &puerto)
{
    const QString simulador = clave(QStringLiteral("Simulador")).toUpper();
    if (simulador == u"S" || simulador == u"SI")
        return std::make_unique<LineaEnProceso>(SimuladorDeLaEstacion());
    const QString dispositivo = puerto.trimmed().isEmpty() ? QString() : clave(puerto.trimmed().toUpper());
    if (dispositivo.isEmpty())
        return nullptr;
    return std::make_unique<LineaSerie>(dispositivo);
}

} // namespace Rt_PrnFiscal
