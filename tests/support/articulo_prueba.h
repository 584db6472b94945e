#pragma once
// art: an article code as the tables keep it, right-justified to the width of an article code.

#include "platform/tozijix2.h"

#include <QString>

namespace prueba {

inline QString art(const QString &codigo)
{
    return ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo);
}

inline QString art(const char *codigo)
{
    return art(QString::fromUtf8(codigo));
}

} // namespace prueba
