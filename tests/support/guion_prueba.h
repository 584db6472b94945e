#pragma once
// A save script as the texts an operator would read, one per statement (blank places kept), for
// tests that look at what a writer put into it.

#include "db/sentencia_texto.h"
#include "platform/ado/ado.h"

#include <QStringList>

namespace prueba {

inline QStringList textos(const ADODB::Guion &guion)
{
    QStringList r;
    r.reserve(guion.size());
    for (const ADODB::Sentencia &s : guion)
        r << TextoSentencia(s);
    return r;
}

} // namespace prueba

namespace prueba {

// Texts made statements without values, as a caller's script that holds some already.
inline ADODB::Guion guion(const QStringList &textos)
{
    ADODB::Guion r;
    for (const QString &t : textos)
        r << ADODB::Sentencia{t, {}};
    return r;
}

} // namespace prueba
