// ClsCmnCptes: creation, with the settings the object reads once.

#include "document/clscmncptes.h"

#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "startup/configuracion.h"

#include <limits>

namespace {

constexpr std::int16_t LargoDescripcionPorDefecto = 100;

bool esSi(const QString &valor)
{
    return valor.compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

// The leading number of the text rounded to a 16-bit whole number; 0, or a number beyond that
// range, gives the default.
std::int16_t largoDescripcion(const QString &texto)
{
    double n = 0;
    try {
        n = Valor::Val(texto);
    } catch (const ErrorVB &) { // a number beyond a double's range
        return LargoDescripcionPorDefecto;
    }
    if (n < std::numeric_limits<std::int16_t>::min() - 0.5 ||
        n >= std::numeric_limits<std::int16_t>::max() + 0.5)
        return LargoDescripcionPorDefecto;
    const std::int16_t largo = Valor(n).CInt();
    return largo == 0 ? LargoDescripcionPorDefecto : largo;
}

} // namespace

ClsCmnCptes::ClsCmnCptes()
{
    mPIVA = ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("PIVA"))).aDouble();
    mAsientosXStock = esSi(ModGlobal::Cfg(QStringLiteral("AsientosXStock")));
    mEntregadoMostrador = esSi(ModGlobal::Cfg(QStringLiteral("entregado_mostrador")));
    gLenDesc = largoDescripcion(ModGlobal::Cfg(QStringLiteral("LenDescripcion")));
}
