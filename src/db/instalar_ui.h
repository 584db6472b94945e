#pragma once
// Installs every hook that db_ui provides to the data layer: the reconnection window frmReconectar.
// The program calls it once at start.

namespace DbUi {
void instalar();
} // namespace DbUi
