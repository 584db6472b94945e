#include "sales/instalar_ui.h"

#include "sales/acciones_visor_ventas.h"

namespace SalesUi {

void instalar()
{
    AccionesVisor::instalar(std::make_unique<AccionesVisorVentas>());
}

} // namespace SalesUi
