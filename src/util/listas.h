#pragma once
// Filling a combo box or a list box with the rows of an open recordset: one item per row whose
// description is not Null, showing the description (at most 200 characters) and keeping the code (at
// most 25 characters, trimmed) as the item's data, so a reader never cuts it back out of the text.

#include <QString>

class QWidget;

namespace ADODB {
class Recordset;
}

namespace Rt_BusquedaTextual {

inline constexpr int AnchoDescripcion = 200;
inline constexpr int AnchoCodigo = 25;

// Fills the control (type "ComboBox" or "ListBox"; any other type receives no item) with the rows
// of the recordset from its first, selects the first item, and leaves the recordset after its last
// row. An empty recordset returns false and leaves the list as it was; an error shows its
// description (critical icon) and returns false, keeping the items already added.
bool LlenaListaDesdeRecordset(QWidget *lista, ADODB::Recordset &rs, const QString &campoDescripcion,
                              const QString &campoCodigo);

// The description and the code of item i of a list filled so; "" for no such item.
QString DescripcionItem(const QWidget *lista, int i);
QString CodigoItem(const QWidget *lista, int i);

} // namespace Rt_BusquedaTextual
