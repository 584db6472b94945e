#pragma once
// Installs every hook that stock_ui provides to the stock rules: the windows of the article loading
// filters (FrmFiltrosCarga), of the replenishment family choice (FrmFiltroReposicion), of the
// import dispatch data (FrmDespacho) and of the unit equivalence prompt (FrmPideEquivalencia). The
// program calls it once at start.

namespace StockUi {
void instalar();
} // namespace StockUi
