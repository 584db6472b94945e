#pragma once
// Installs every hook that stock_ui provides to the stock rules: the windows of the article loading
// filters (FrmFiltrosCarga), of the replenishment family choice (FrmFiltroReposicion), of the
// import dispatch data (FrmDespacho), of the unit equivalence prompt (FrmPideEquivalencia), of the
// lot and serial entry (FrmCargaLotesySeries) and of the position and lot picking (FrmLoteyPosicion).
// The program calls it once at start.

namespace StockUi {
void instalar();
} // namespace StockUi
