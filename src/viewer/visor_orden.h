#pragma once
// Sorting the document list by a column, as a click on its header does: the rows are compared by the
// keys of the column's tag (util/orden_listview.h). Every click flips the order, whichever column
// it was, and a load of the list keeps the order the last click left.
//
//   Visor::ListView1_ColumnClick(lista, Visor::ColFecha);   // by date, in the other order
//   Visor::InvertirDigitos("-12,5");                         // " 87,4"

#include "util/orden_listview.h"

#include <QString>

class ModeloListView;

namespace Visor {

using OrdenListView::ClaveOrden;
using OrdenListView::InvertirDigitos;

// A click on the header of the column (model column from 0): flips the list's sort order, makes the
// column its sort column and sorts the rows by the column's keys.
void ListView1_ColumnClick(ModeloListView &lista, int columna);

} // namespace Visor
