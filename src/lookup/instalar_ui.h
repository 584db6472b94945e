#pragma once
// Installs every hook that lookup_ui provides to the lookup class: the list and tree lookup windows
// (Lib_FrmCons3, Lib_FrmCons3Tree). The program calls it once at start.

namespace LookupUi {
void instalar();
} // namespace LookupUi
