#pragma once
// Installs every hook that sales_ui provides: the viewer's actions that open the sales form. The
// program calls it once at start.

namespace SalesUi {
void instalar();
} // namespace SalesUi
