#include "sales/formulario/instalar_ui.h"
#include "sales/formulario/encabezado_ventas_ui.h"

#include "sales/formulario/acciones_visor_ventas.h"
#include "sales/formulario/frmconsultabonos.h"
#include "sales/formulario/frmfiltroocpend.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "sales/lineas/totales_grillas.h"
#include "sales/totales/estado_totales.h"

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
    Ventas::fijarMostrarConsultaBonos(mostrarFrmConsultaBonos);  // the chequebook choice of the pick-up
    Ventas::fijarMSFlexGrid3(&Ventas::GrillaOtrosDelFormulario); // the totals' card-surcharge rows
}

} // namespace SalesUi
