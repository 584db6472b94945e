#pragma once
// What the source files of ClsCmnCptes share.

#include "platform/errorvb.h"

#include <QString>

namespace ClsCmnCptesInterno {

// The error of a grid or control that is not there.
inline ErrorVB objetoNoFijado()
{
    return ErrorVB(91, QStringLiteral("Object variable or With block variable not set"));
}

// A reference to the object, or error 91 when there is none.
template <typename T> T &exigir(T *objeto)
{
    if (!objeto)
        throw objetoNoFijado();
    return *objeto;
}

// A setting's value is "SI" (any case).
inline bool esSi(const QString &valor)
{
    return valor.compare(u"SI", Qt::CaseInsensitive) == 0;
}

} // namespace ClsCmnCptesInterno
