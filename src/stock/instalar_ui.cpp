#include "stock/instalar_ui.h"

#include "stock/frmfiltroreposicion.h"
#include "stock/frmfiltroscarga.h"

namespace StockUi {

void instalar()
{
    Stock::fijarMostrarFiltrosCarga(mostrarFrmFiltrosCarga);
    Stock::fijarMostrarFiltroReposicion(mostrarFrmFiltroReposicion);
}

} // namespace StockUi
