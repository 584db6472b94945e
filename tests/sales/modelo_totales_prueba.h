#pragma once
// The totals dialog's model as its tests name its controls: the cell editor of the payment grid.

#include "sales/totales/modelo_totales.h"

namespace prueba {

inline const Ventas::RefControl EditorDePagos{Ventas::RefControl::TxtEdit2};

} // namespace prueba
