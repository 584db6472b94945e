#pragma once
// Installs every hook that stock_ui provides to the stock rules: the windows of the article loading
// filters (FrmFiltrosCarga) and of the replenishment family choice (FrmFiltroReposicion). The
// program calls it once at start.

namespace StockUi {
void instalar();
} // namespace StockUi
