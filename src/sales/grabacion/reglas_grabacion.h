#pragma once
// The save's own rules joined to its writers: the checks before the save (the policies, the
// payments a sale condition asks for, the credit limit) and the statements a document adds for what
// it gathers, bills or settles (the consolidated pick's documents, the mutual-aid vouchers, the
// received vouchers of a credit note, the work orders' tasks and orders, the reversal of a pending
// supplier note's entry). Each is a function of the document and the save's state; none reads a form.
// A routine already set (a test's, or a subsystem's) is kept.
//
//   Ventas::ServiciosGrabacion s;
//   Ventas::ServiciosArmado sa;
//   Ventas::InstalaReglasGrabacion(s, sa);   // when the form loads

#include "sales/escritura/armado_script.h"
#include "sales/escritura/grabacion_cpte.h"

namespace Ventas {

void InstalaReglasGrabacion(ServiciosGrabacion &s, ServiciosArmado &sa);

} // namespace Ventas
