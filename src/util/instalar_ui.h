#pragma once
// Installs every hook that util_ui provides to the libraries without windows: the progress notice
// (gDisplay as AvisosProgreso). The program calls it once its QApplication exists.

namespace UtilUi {
void instalar();
} // namespace UtilUi
