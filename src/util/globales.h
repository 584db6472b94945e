#pragma once
// Program-wide values of the logged-in run that the shared utilities read. The start-up sets them
// (the launch-mode key of the command line, the number of decimals from the settings; the user at
// login, ModGlobal::gUsuarioLogeado of the data layer's session globals); they are empty until then.

#include "db/modglobal_sesion.h"

#include <QString>

namespace ModGlobal {

// The value of the "@ParametroAdicional" key of the command line; empty when the key is absent.
extern QString gParametroAdicional;
// The program's number of decimals for amounts, as text (setting "CantidadDecimales").
extern QString gCantidadDecimales;
// The fiscal test mode: documents are saved but nothing reaches the fiscal printer. Cleared when the
// sales form loads; false at start.
extern bool gModoPruebaFiscal;

} // namespace ModGlobal
