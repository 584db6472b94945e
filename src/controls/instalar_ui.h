#pragma once
// Installs every hook that controls_ui provides to the libraries below it: the command bar's theme
// for the form styles of the shared utilities. The program calls it once at start.

namespace ControlsUi {
void instalar();
} // namespace ControlsUi
