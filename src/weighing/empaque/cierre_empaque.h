#pragma once
// The packing station's closing of a troop's romaneo into stock: the romaneo station's closing, fed
// with the troop field, the sheet label and the heads label of the station, and the setting
// TipoMatadero. A troop, sheet or heads text that is no whole number closes nothing.
//
//   Empaque::FinalizaRomaneo(estacion);

#include "weighing/romaneo/grabacion/cierre_romaneo.h"

namespace Empaque {

class EstacionEmpaque;

Romaneo::ResultadoCierre FinalizaRomaneo(const EstacionEmpaque &e);

} // namespace Empaque
