#pragma once
// Small text helpers the document sources share: comparing codes without regard to case, and reading
// a configuration value by a key given as a literal.

#include "startup/configuracion.h"

#include <QString>

namespace TextosDocumento {

// Two texts are the same whatever the letter case (spaces count).
inline bool igual(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
inline bool igual(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The configuration value of a key.
inline QString cfg(const char *clave)
{
    return ModGlobal::Cfg(QString::fromLatin1(clave));
}

} // namespace TextosDocumento
