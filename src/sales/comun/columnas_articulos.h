#pragma once
// Columns of the sales form's articles grid that the header and line checks read.

namespace Ventas {

inline constexpr int ColCodigo = 0, ColDescripcion = 1, ColCantidad = 8, ColPrecio = 17, ColTotal = 18,
                     ColExento = 19, ColAlicIva = 36, ColFamilia = 85, ColMarkUp = 92;

} // namespace Ventas
