#pragma once
// Installs every hook that platform_ui provides to the libraries below the windows: the Qt dialog
// service, the naming of forms, the shell opener and the busy pointer of the support library. The
// program calls it once its QApplication exists.

namespace PlatformUi {
void instalar();
} // namespace PlatformUi
