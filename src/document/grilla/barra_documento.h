#pragma once
// The status bar StatB of the document forms, as a ModGlobal::BarraEstado: panel 1 without text,
// 2 "Items:" (the item count), 3 "Uds:" (the total units), 4 "Descripcion" (the current line), the
// panels keyed "M3", "BL" and "KG" (the measure totals), the panel keyed "Stock" (the article's
// stock) and the last one "TOTAL" (the document total).

#include "startup/barra_estado.h"

ModGlobal::BarraEstado BarraEstadoDocumento();
