#include "weighing/scale/ajustes_balanza.h"

#include "platform/valor.h"
#include "startup/configuracion.h"

#include <cmath>

namespace Balanza {

QString LeerClave(const QString &archivo, const QString &clave, const QString &porDefecto)
{
    return gDLL_Inis().LeerIni(archivo, SeccionPropiedades, clave, Valor(porDefecto));
}

void GuardarClave(const QString &archivo, const QString &clave, const QString &valor)
{
    gDLL_Inis().GuardarIni(archivo, SeccionPropiedades, clave, valor);
}

std::optional<int> EnteroDe(const QString &texto)
{
    const double v = std::nearbyint(Valor::Val(texto));
    if (!(v >= -32768 && v <= 32767))
        return std::nullopt;
    return int(v);
}

bool EsSi(const QString &valor)
{
    return valor.trimmed().compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}

PartesSettings PartirSettings(const QString &settings)
{
    PartesSettings p;
    const int desplazamiento = settings.contains(u'.') ? 2 : 0;
    const int largo = int(settings.size());
    // Positions counted from 1, as the text is laid out: speed = the first L-6-d characters,
    // parity at L-4-d, data bits at L-2-d, stop bits the last d+1 characters.
    const int largoVelocidad = largo - 6 - desplazamiento;
    if (largoVelocidad < 1)
        return p;
    p.velocidad = settings.left(largoVelocidad);
    p.paridad = settings.mid(largo - 4 - desplazamiento - 1, 1);
    p.datos = settings.mid(largo - 2 - desplazamiento - 1, 1);
    p.parada = settings.right(desplazamiento + 1);
    return p;
}

} // namespace Balanza
