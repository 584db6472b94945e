#pragma once
// The sort keys of a list view's column, as a click on its header sorts it: the rows are compared
// by a key chosen by the column's tag ("DATE": the date as "YYYYMMDDHhNnSs"; "NUMBER": the number
// with 30 digits on each side of the decimal separator, a negative one as "&" and its digits
// inverted; any other tag: the shown text). A cell whose text is not a date or a number has the
// empty key and sorts first. The shown texts never change.
//
//   OrdenListView::ClaveOrden("DATE", "05/03/24");     // "20240305000000"
//   OrdenListView::InvertirDigitos("-12,5");           // " 87,4"

#include <QString>

namespace OrdenListView {

// Every digit d becomes 9 - d and every "-" a blank; the other characters stay.
QString InvertirDigitos(const QString &texto);

// The sort key of a cell's text under the column's tag (compared without regard to case).
QString ClaveOrden(const QString &tag, const QString &texto);

} // namespace OrdenListView
