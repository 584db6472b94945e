/*
 * Each header click toggles one direction shared by all columns, then sorts by the clicked column;
 * keys from its tag replace raw cell text.
 */
#include "viewer/visor_orden.h"

#include "util/modelo_listview.h"

namespace Visor {

void ListView1_ColumnClick(ModeloListView &lista, int columna)
{
    if (columna < 0 || columna >= lista.CantidadColumnas())
        return;
    lista.SortOrder = (lista.SortOrder + 1) % 2;
    lista.SortKey = columna;
    lista.Sorted = true;
    const QString tag = lista.columna(columna).tag;
    lista.OrdenarPor(columna, lista.SortOrder == 1, [&tag](const QString &t) { return ClaveOrden(tag, t); });
}

} // namespace Visor
