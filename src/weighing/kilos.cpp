/*
 * Turns the text of a weight field into kilos, keeping blank, non-numeric and oversized input
 * apart.
 */
#include "weighing/kilos.h"

#include "platform/regional.h"

#include <limits>

namespace Pesaje {

std::optional<double> KilosDeTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    const std::optional<QString> invariante = Regional::numeroInvariante(t);
    if (!invariante)
        return std::nullopt;
    if (const std::optional<double> n = Regional::leerNumero(t))
        return *n;
    // The text has a number's form but no double holds it, so just its sign survives.
    return invariante->startsWith(u'-') ? -std::numeric_limits<double>::infinity()
                                        : std::numeric_limits<double>::infinity();
}

} // namespace Pesaje
