#pragma once
// The pending-differences window as the program makes it: the window and its form
// (FrmAsientoNDPRoNCPE), which lives as long as the window. accounting_ui installs the maker; the
// opener of a pending note takes a fresh window for each note, sets the form's members, shows it
// modally and reads the members back once the form hid itself.
//
//   if (auto p = Contabilidad::NuevaPantallaNCPE()) {
//       Contabilidad::FrmAsientoNDPRoNCPE &f = p->Formulario();
//       f.TasaIVA = ...; f.Form_Load(); ...
//       p->MostrarModal();                 // returns when GRABAR or CERRAR hid the form
//       script = f.SqlTemp;
//   }

#include "accounting/formulario/frmasientondproncpe.h"

#include <memory>

namespace Contabilidad {

class PantallaNCPE {
public:
    virtual ~PantallaNCPE() = default;
    virtual FrmAsientoNDPRoNCPE &Formulario() = 0;
    // The window shown modally through the dialog service; returns once it is hidden.
    virtual void MostrarModal() = 0;
};

using FabricaPantallaNCPE = std::unique_ptr<PantallaNCPE> (*)();
// The maker of the program (hook "Contabilidad::fabricaPantallaNCPE"); returns the one installed before.
FabricaPantallaNCPE fijarFabricaPantallaNCPE(FabricaPantallaNCPE fabrica);
// A new window from the program's maker; none while none is installed (once hooks are required, an
// error naming the hook).
std::unique_ptr<PantallaNCPE> NuevaPantallaNCPE();

} // namespace Contabilidad
