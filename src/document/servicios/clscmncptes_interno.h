#pragma once
// What the source files of ClsCmnCptes share.

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/trampa.h"

#include <cstdint>
#include <optional>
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

// A document complement as the numeric complement columns hold it: a whole number written with or
// without blanks around it; an empty (or blank) text is 0. nullopt for anything else, or for a
// number beyond the column's range.
std::optional<std::int32_t> complementoEntero(const QString &texto);

// A routine's error trap whose failed steps go to the main database object's error treatment,
// under the routine's label. No failed step runs again while the main connection has a
// transaction open.
ModGlobal::TrampaErrores trampaDeDatos(const QString &rutina);

} // namespace ClsCmnCptesInterno
