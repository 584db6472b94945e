#pragma once
// lectorDeAjustes: settings read from a table of the test, blank (" ") for a key it lacks; each read
// counted in `lecturas` when given.
//
//   const auto a = LeeAjustesVentas(prueba::lectorDeAjustes({{QStringLiteral("PIVA"),
//   QStringLiteral("21")}}));

#include "sales/comun/arranque_ventas.h"

#include <QHash>
#include <QString>

namespace prueba {

inline Ventas::LectorAjuste lectorDeAjustes(const QHash<QString, QString> &ajustes, int *lecturas = nullptr)
{
    return [ajustes, lecturas](const QString &clave) {
        if (lecturas)
            ++*lecturas;
        return ajustes.value(clave, QStringLiteral(" "));
    };
}

} // namespace prueba
