// The grading dialog's field checks.
#include "weighing/romaneo/estacion/dientes.h"

#include "platform/valor.h"

#include <cmath>
#include <optional>

namespace Romaneo {

namespace {

// A whole number from a text that must be a number (decimals rounded half to even); none otherwise.
std::optional<int> enteroEstricto(const QString &texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    // The size test comes before the cast, so a number too large for an int is refused like a text
    // that is no number.
    if (!ok || std::abs(v) > 32767)
        return std::nullopt;
    return int(std::nearbyint(v));
}

ChequeoDientes rechazo(const char *mensaje, int valor = 0)
{
    return ChequeoDientes{false, QString::fromLatin1(mensaje), valor};
}

} // namespace

ChequeoDientes CampoValida(const QString &campo, const QString &texto)
{
    if (campo == u"Dientes") {
        const int d = int(std::nearbyint(Valor::Val(texto)));
        // Rounding comes before the parity test: "3.6" becomes 4 and passes, while "3" is refused
        // and returned as the number taken.
        if (d < 0 || d > 8 || d % 2 != 0)
            return rechazo("Dientes POSIBLES VALORES 0 2 4 6 8 ", d);
        return ChequeoDientes{true, {}, d};
    }
    if (campo == u"Conformacion") {
        const QString c = texto.trimmed().toUpper();
        // The length test keeps the comparison to a single letter; "c" passes as "C", and an empty
        // box is refused.
        if (c.size() != 1 || c < u"A" || c > u"E")
            return rechazo("Conformacion POSIBLES VALORES A B C D E");
        return {};
    }
    if (campo == u"Contusiones" || campo == u"Terminacion") {
        const bool contusiones = campo == u"Contusiones";
        const auto v = enteroEstricto(texto);
        // The missing value is tested before it is read. "3.5" rounds to 4, which Terminacion
        // accepts and Contusiones refuses.
        if (!v || *v < 0 || *v > (contusiones ? 3 : 4))
            return rechazo(contusiones ? "Contusiones POSIBLES VALORES 0 1 2 3 "
                                       : "Terminacion POSIBLES VALORES 0 1 2 3 4 ",
                           v.value_or(0));
        return ChequeoDientes{true, {}, *v};
    }
    return {};
}

} // namespace Romaneo
