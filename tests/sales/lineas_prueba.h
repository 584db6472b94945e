#pragma once
// The three line grids of a validation test handed to the cell branches, with the totals engine made
// on first use (once the test's settings are written).
//
//   LineasValidacion l = prueba::lineasDePrueba(g1, g2, g3, totalesPropios);
//   l.MuestraImporte = [](const QString &) {};

#include "document/grilla/grilla_flex.h"
#include "document/totales/clstotales.h"
#include "sales/lineas/celdas_tareas.h"

#include <memory>

namespace prueba {

inline Ventas::LineasValidacion lineasDePrueba(GrillaFlex &g1, GrillaFlex &g2, GrillaFlex &g3,
                                               std::unique_ptr<clsTotales> &totales)
{
    Ventas::LineasValidacion l;
    l.MSFlexGrid1 = &g1;
    l.MSFlexGrid2 = &g2;
    l.MSFlexGrid3 = &g3;
    l.mTotales = [&totales] {
        if (!totales)
            totales = std::make_unique<clsTotales>();
        return totales.get();
    };
    return l;
}

} // namespace prueba
