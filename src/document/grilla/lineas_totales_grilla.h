#pragma once
// The lines a document form shows in its three grids, read into the values the totals engine adds
// up: the one place where the totalling reads grid cells. A missing grid gives no list.
//
//   const LineasTotales lineas = LineasTotalesDeGrillas(&tareas, &articulos, &otros);
//   totales.ObtieneImporte(LineasTotalesDeGrillas(lineas, condicion, letra), {}, {}, false, false, false);

#include "document/totales/lineas_totales.h"

class GrillaFlex;

// Row fila of each grid, every cell the engine reads.
LineaTareaTotales LineaTareaTotalesDeGrilla(const GrillaFlex &tareas, int fila);
LineaArticuloTotales LineaArticuloTotalesDeGrilla(const GrillaFlex &articulos, int fila);
LineaOtroConcepto LineaOtroConceptoDeGrilla(const GrillaFlex &otros, int fila);

// Every row of each grid present, from row 1 on, blank ones too.
LineasTotales LineasTotalesDeGrillas(const GrillaFlex *tareas, const GrillaFlex *articulos,
                                     const GrillaFlex *otros);
