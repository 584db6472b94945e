#pragma once
// aMoneda: an amount written in a test as text ("12.5", "-5").

#include "platform/moneda.h"

#include <QString>

namespace prueba {

inline Moneda aMoneda(const char *texto)
{
    return Moneda::desdeTexto(QString::fromLatin1(texto));
}

} // namespace prueba
