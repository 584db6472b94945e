#pragma once
// Program-wide values of the logged-in run that the shared utilities read. The start-up sets them
// (the user at login, the launch-mode key of the command line, the number of decimals from the
// settings); they are empty until then.

#include <QString>

// The name of the logged-in user; empty until a user has logged in.
extern QString gUsuarioLogeado;
// The value of the "@ParametroAdicional" key of the command line; empty when the key is absent.
extern QString gParametroAdicional;
// The program's number of decimals for amounts, as text (setting "CantidadDecimales").
extern QString gCantidadDecimales;
