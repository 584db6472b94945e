#pragma once
// What changes a run already holds: the piece in hand put into the run's piece list, the selected
// piece taken out and freed, the box of the grid's current row corrected (or deleted with a weight of
// 0, after asking) and its label printed again, and that box deleted. A box that a document holds (a
// red row) is neither changed nor deleted; the operator is told which document holds it.
//
//   Empaque::AgregaPieza(estacion);           // "Agregr/Modif"
//   Empaque::ReimprimeCaja(estacion);         // "Reimprimir/Modificar"

#include <QString>

namespace Empaque {

class EstacionEmpaque;

// The piece in hand marked for the run and listed once; the count, the piece field and the product
// list follow. A piece another run holds is refused (told) and not listed.
void AgregaPieza(EstacionEmpaque &e);
// The selected row's piece freed (only while the run holds it) and its row removed; without a
// selection the operator is told and nothing changes.
void QuitaPieza(EstacionEmpaque &e, int filaSeleccionada);
// The box of the grid's current row: its weight, article and notes (the row's "Observaciones"), or,
// with a weight of 0 and the operator's yes, deleted. The row follows once the database took it.
void ModificarUno(EstacionEmpaque &e);
// ModificarUno, then the box's label again.
void ReimprimeCaja(EstacionEmpaque &e);
// The box of the grid's current row deleted after the operator's yes; its row left blank.
void BorraCaja(EstacionEmpaque &e);

// "TC IDCOMPROBANTE" of the document that holds a box; empty while none does.
QString DocumentoDeCaja(qint64 id);

} // namespace Empaque
