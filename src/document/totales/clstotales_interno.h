#pragma once
// What the source files of clsTotales share.

#include "platform/errorvb.h"

#include <QString>

namespace ClsTotalesInterno {

// The letter, trimmed, is this one (any case).
inline bool esLetra(const QString &letra, const char *cual)
{
    return letra.trimmed().compare(QLatin1String(cual), Qt::CaseInsensitive) == 0;
}

// A reference to the object, or error 91 when there is none.
template <typename T> T &exigir(T *objeto)
{
    if (!objeto)
        throw ErrorVB(91, QStringLiteral("Object variable or With block variable not set"));
    return *objeto;
}

} // namespace ClsTotalesInterno
