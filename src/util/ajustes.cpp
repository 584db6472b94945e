#include "util/ajustes.h"

#include "platform/estado_global.h"

#include <exception>
#include <utility>

namespace {
constexpr const char *GanchoLector = "Ajustes::lector";
// The reader of the settings table, installed by the start-up (StartupUi::instalar).
KD_GLOBAL(Ajustes::Lector, g_lector);
KD_GANCHO(GanchoLector, [] { return bool(g_lector); });
} // namespace

namespace Ajustes {

Lector instalar(Lector lector)
{
    return std::exchange(g_lector, std::move(lector));
}

QString leer(const QString &clave, const QString &grupo, const QString &porDefecto)
{
    if (!g_lector) {
        EstadoGlobal::faltaGancho(GanchoLector);
        return porDefecto;
    }
    try {
        if (const auto v = g_lector(clave, grupo))
            return *v;
    } catch (const std::exception &) {
        // A reader that fails answers as a missing key does: the default below.
    }
    return porDefecto;
}

} // namespace Ajustes
