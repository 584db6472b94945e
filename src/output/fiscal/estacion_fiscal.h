#pragma once
// The road to this workstation's fiscal printer, from its INI file "HB316lk.INI", section of the
// machine and user (ModGlobal::gSeccionIni) followed by "ImpresoraFiscal":
//
//   [EQUIPO|USUARIOImpresoraFiscal]
//   Simulador=S          ; the printer simulator in this process (the demo workstation)
//   COM3=/dev/ttyUSB0    ; otherwise: the serial device of each port text of Printers.Fis
//   USB=/dev/ttyACM0
//
// A port text with no device (and no simulator) has no road: the layer's port messages tell it.
//
//   Rt_PrnFiscal::fijarAbridorLinea(Rt_PrnFiscal::LineaDeLaEstacion);

#include "output/fiscal/interfaz_fiscal.h"

namespace Rt_PrnFiscal {

inline const QString SeccionEstacion = QStringLiteral("ImpresoraFiscal");

// The road of a port text, as the workstation's INI gives it; nullptr when it gives none.
std::unique_ptr<LineaFiscal> LineaDeLaEstacion(const QString &puerto);
// The simulator that the in-process road answers with, one for the program.
SimuladorFiscal &SimuladorDeLaEstacion();

} // namespace Rt_PrnFiscal
