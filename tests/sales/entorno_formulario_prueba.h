#pragma once
// The load environment of the sales form in its tests: settings read through one function and the
// document types the company has defined, none of them with letters.
//
//   f.Load(prueba::entornoDeFormulario([](const QString &) { return QStringLiteral(" "); }, {"FC", "RM"}));

#include "sales/carga_ventas.h"

#include <functional>
#include <initializer_list>
#include <QStringList>

namespace prueba {

inline Ventas::EntornoCarga entornoDeFormulario(std::function<QString(const QString &)> cfg,
                                                std::initializer_list<const char *> tipos)
{
    QStringList definidos;
    for (const char *tc : tipos)
        definidos << QString::fromLatin1(tc);
    Ventas::EntornoCarga e;
    e.cfg = std::move(cfg);
    e.tipos.definido = [definidos](const QString &tc) { return definidos.contains(tc); };
    e.tipos.tieneLetras = [](const QString &) { return false; };
    e.tipos.cfg = e.cfg;
    return e;
}

// Every setting blank.
inline QString sinAjustes(const QString &)
{
    return QStringLiteral(" ");
}

} // namespace prueba
