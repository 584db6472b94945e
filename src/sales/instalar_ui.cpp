#include "sales/instalar_ui.h"

#include "sales/acciones_visor_ventas.h"
#include "sales/totals/frmmvvadozatotales.h"

namespace SalesUi {

void instalar()
{
    AccionesVisor::instalar(std::make_unique<AccionesVisorVentas>());
    instalarDialogoTotales(); // the totals dialog's window
}

} // namespace SalesUi
