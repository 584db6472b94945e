#pragma once
// Installs every hook that sales_ui provides: the viewer's actions that open the sales form, the
// totals dialog and the other windows of the sales form's parts, the routines of the open form the
// document core reaches, and the notices of the payment windows not built yet. The program calls it
// once at start.

namespace SalesUi {
void instalar();
} // namespace SalesUi
