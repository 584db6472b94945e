#pragma once
// The cost-centre split of the sales save: the accounting stage's three routines (HayCuentasCC,
// SCriptCCosto, ReescribeCCosto) on one cost-centre object (Contabilidad::ClsCCosto), which the sales
// form keeps for its life. The stage hands its entry lines as values; the object reads them as its
// own lines. The program installs the maker; a sales form takes its set at its first save.
//
//   Ventas::fijarFabricaCentrosDeCosto(&Ventas::CentrosDeCostoContables);   // what the program installs
//   if (auto cc = Ventas::CentrosDeCostoDelPrograma())                       // the form, first save
//       etapa.servicios.HayCuentasCC = cc->HayCuentasCC; ...

#include "accounting/clsccosto.h"
#include "sales/escritura/asiento_venta.h"

#include <functional>
#include <optional>
#include <QString>
#include <vector>

namespace Ventas {

struct CentrosDeCostoVenta {
    std::function<bool(const std::vector<LineaAsientoEscrita> &Lineas)> HayCuentasCC;
    std::function<std::optional<ADODB::Guion>(const std::vector<LineaAsientoEscrita> &Lineas,
                                              bool NumerarSecuencia, const ADODB::Guion &CCostoActual)>
        SCriptCCosto;
    std::function<ADODB::Guion(const ADODB::Guion &Reparto, const std::vector<LineaAsientoEscrita> &Lineas)>
        ReescribeCCosto;
};

// An entry line as the cost-centre object reads it: the texts the line's statement writes (the date
// as ISO text, the entry number and the sequence as digits).
Contabilidad::LineaCCosto LineaCCostoDe(const LineaAsientoEscrita &l);
// The three routines on a fresh cost-centre object, which they share.
CentrosDeCostoVenta CentrosDeCostoContables();

// The maker of the program ("Ventas::fabricaCentrosDeCosto"); a set from it, or none while it is not
// installed (no line is then split); missing once hooks are required, it is an error naming the hook.
using FabricaCentrosDeCosto = CentrosDeCostoVenta (*)();
FabricaCentrosDeCosto fijarFabricaCentrosDeCosto(FabricaCentrosDeCosto fabrica);
std::optional<CentrosDeCostoVenta> CentrosDeCostoDelPrograma();

} // namespace Ventas
