#include "sales/instalar_ui.h"
#include "sales/encabezado/encabezado_ventas_ui.h"

#include "sales/acciones_visor_ventas.h"
#include "sales/frmfiltroocpend.h"
#include "sales/totals/estado_totales.h"
#include "sales/totals/frmmvvadozatotales.h"
#include "sales/validacion/totales_grillas.h"

namespace SalesUi {

void instalar()
{
    AccionesVisor::instalar(std::make_unique<AccionesVisorVentas>());
    instalarDialogoTotales(); // the totals dialog's window
    instalarVisorConsulta();  // the query window of the header's support operations
    Ventas::fijarPreciosLineas(
        std::make_unique<Ventas::PreciosLineasDeFormulario>());              // the open form's line pricing
    Ventas::fijarClientesVentas(std::make_unique<Ventas::ClientesVentas>()); // the document core's rates
    Ventas::fijarMostrarFiltroOCPend(mostrarFiltroOCPend());     // the save's applied-document prompt
    Ventas::fijarMSFlexGrid3(&Ventas::GrillaOtrosDelFormulario); // the totals' card-surcharge rows
}

} // namespace SalesUi
