#pragma once
// The station's cmdConfirmar: "Ingreso Parcial" in loading mode (the troop closed early with its
// remnant, grabacion/ingreso_parcial.h) and "Confirmar Modificacion" in edit mode (the corrected
// grid stored, grabacion/modificacion_romaneo.h). Both start with the button disabled and end with
// the progress notice closed and the button enabled again.
//
//   Romaneo::cmdConfirmar_Click(estacion);

#include "weighing/romaneo/estacion/estacion_romaneo.h"
#include "weighing/romaneo/grabacion/ingreso_parcial.h"

namespace Romaneo {

// What a partial intake stored, as the operator is told once it is: the halves and their IR
// document (or the remnant alone) and the remnant the troop is closed with.
QString TextoIngresoParcial(const DatosIngresoParcial &d, const ResultadoIngreso &r);

// Loading mode: the partial intake, then the grid empty, the waiting list read again and what was
// stored told (TextoIngresoParcial). Edit mode:
// the grid's open cell editor written into its cell, the category check (nothing is written when it
// refuses), the edit, and after it is stored "Modificado correctamente!" and the station's empty
// state.
void cmdConfirmar_Click(EstacionRomaneo &e);

} // namespace Romaneo
