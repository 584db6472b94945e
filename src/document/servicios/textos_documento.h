#pragma once
// Small text helpers the document sources share: comparing codes without regard to case, and reading
// a configuration value by a key given as a literal.

#include "platform/textos.h"
#include "startup/configuracion.h"

#include <QString>

namespace TextosDocumento {

// Two texts are the same whatever the letter case (spaces count).
using Textos::igual;

// The configuration value of a key.
inline QString cfg(const char *clave)
{
    return ModGlobal::Cfg(QString::fromLatin1(clave));
}

} // namespace TextosDocumento
