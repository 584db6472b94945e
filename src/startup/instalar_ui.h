#pragma once
// Installs every hook the start-up provides to the libraries below it: the connection dialog
// frmAcceso (the database objects and the start-up road) and, from the widget-free startup library,
// the settings reader of the shared utilities (ModGlobal::InstalaLectorAjustes). The program calls it
// once at start.

namespace StartupUi {
void instalar();
} // namespace StartupUi
