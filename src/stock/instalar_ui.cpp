/*
 * Hands the window functions to the stock rules, which call them through stored pointers and so
 * need no window code; LoteyPosicion::MostrarModal, for one, only reports a missing hook while its
 * pointer is null.
 */
#include "stock/instalar_ui.h"

#include "stock/frmcargalotes.h"
#include "stock/frmdespacho.h"
#include "stock/frmfiltroreposicion.h"
#include "stock/frmfiltroscarga.h"
#include "stock/frmpideequivalencia.h"

namespace StockUi {

void instalar()
{
    Stock::fijarMostrarFiltrosCarga(mostrarFrmFiltrosCarga);
    Stock::fijarMostrarFiltroReposicion(mostrarFrmFiltroReposicion);
    Stock::fijarMostrarFrmDespacho(mostrarFrmDespacho);
    Stock::fijarMostrarFrmPideEquivalencia(mostrarFrmPideEquivalencia);
    Stock::fijarMostrarCargaLotes(mostrarFrmCargaLotesySeries);
    Stock::fijarMostrarLoteyPosicion(mostrarFrmLoteyPosicion);
}

} // namespace StockUi
