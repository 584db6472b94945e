#pragma once
// Sorting the document list by a column, as a click on its header does: the rows are compared by a
// key chosen by the column's tag ("DATE": the date as "YYYYMMDDHhNnSs"; "NUMBER": the number with 30
// digits on each side of the decimal separator, a negative one as "&" and its digits inverted; any
// other tag: the shown text). A cell whose text is not a date or a number has the empty key and
// sorts first. The shown texts never change. Every click flips the order, whichever column it was,
// and a load of the list keeps the order the last click left.
//
//   Visor::ListView1_ColumnClick(lista, Visor::ColFecha);   // by date, in the other order
//   Visor::InvertirDigitos("-12,5");                         // " 87,4"

#include <QString>

class ModeloListView;

namespace Visor {

// Every digit d becomes 9 - d and every "-" a blank; the other characters stay.
QString InvertirDigitos(const QString &texto);

// The sort key of a cell's text under the column's tag (compared without regard to case).
QString ClaveOrden(const QString &tag, const QString &texto);

// A click on the header of the column (model column from 0): flips the list's sort order, makes the
// column its sort column and sorts the rows by the column's keys.
void ListView1_ColumnClick(ModeloListView &lista, int columna);

} // namespace Visor
