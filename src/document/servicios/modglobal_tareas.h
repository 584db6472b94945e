#pragma once
// The task price rule: whether the operator may change the amount of a task (service) line. The
// cell editors of the document forms open a task line's amount columns only when it allows it.
//
//   if (ModGlobal::PuedeModificarImporte(g1.TextMatrix(fila, ColTarea::Codigo)))
//       ...   // the hours and amount of the line may be typed

#include <QString>

namespace ModGlobal {

// The task's row of V_TA_TAREAS (the code trimmed, in its four-character stored form) says its
// amount may change (modificavalor). False for an empty code or one the table does not hold.
// Errors go to ManejaError under "PuedeModificarImporte": Retry runs the failed step again,
// Ignore goes on, anything else answers what was read so far (false unless the row was read).
bool PuedeModificarImporte(const QString &Tarea);

} // namespace ModGlobal
