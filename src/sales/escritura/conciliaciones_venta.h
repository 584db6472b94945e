#pragma once
// The lock of finalised account reconciliations in the sales save: the accounting stage's early
// answer on the entry writer's lines and a modification's removed entries (before any lock), and
// the check over the whole script inside the transaction, once the script is assembled and before
// it runs (silent: the save rolls back, then shows the refusal). The program installs the set.
//
//   Ventas::fijarConciliaciones(Ventas::ConciliacionesContables());   // what the program installs
//   if (const auto c = Ventas::ConciliacionesDelPrograma())           // the form, at each save
//       etapa.servicios.ValidaCuentasConc = c->ValidaCuentasConc; ...

#include "accounting/conciliaciones/modconciliaciones.h"
#include "sales/escritura/etapa_asiento.h"

#include <functional>
#include <optional>
#include <vector>

namespace Ventas {

struct ConciliacionesVenta {
    // ServiciosEtapaAsiento::ValidaCuentasConc: the insert check on the lines, or the modification
    // check when entries are removed; false after the refusal was shown.
    std::function<bool(const std::vector<LineaAsientoEscrita> &Lineas,
                       const std::vector<AsientoBorrado> &Borrados)>
        ValidaCuentasConc;
    // ServiciosGrabacion::ValidaCuentasConc: the script's removals and insertions, silently.
    std::function<std::optional<ModConciliaciones::Rechazo>(const ADODB::Guion &ListaDeSentencias)>
        ValidaGuion;
};

// Both on the accounting subsystem's check (ModConciliaciones).
ConciliacionesVenta ConciliacionesContables();

// The set of the program ("Ventas::conciliaciones"); none while it is not installed (nothing is
// refused then); missing once hooks are required, it is an error naming the hook.
void fijarConciliaciones(std::optional<ConciliacionesVenta> c);
std::optional<ConciliacionesVenta> ConciliacionesDelPrograma();

} // namespace Ventas
