#pragma once
// The number of the error an action raises, 0 when it raises none.

#include "platform/errorvb.h"

#include <functional>

namespace prueba {

inline long numeroDeError(const std::function<void()> &accion)
{
    try {
        accion();
    } catch (const ErrorVB &e) {
        return e.Number;
    }
    return 0;
}

} // namespace prueba
