#include "util/ajustes.h"

#include <exception>

namespace {
Ajustes::Lector g_lector;
} // namespace

namespace Ajustes {

Lector instalar(Lector lector)
{
    Lector anterior = std::move(g_lector);
    g_lector = std::move(lector);
    return anterior;
}

QString leer(const QString &clave, const QString &grupo, const QString &porDefecto)
{
    if (!g_lector)
        return porDefecto;
    try {
        if (const auto v = g_lector(clave, grupo))
            return *v;
    } catch (const std::exception &) {
    }
    return porDefecto;
}

} // namespace Ajustes
