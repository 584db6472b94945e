#include "output/instalar_ui.h"

#include "output/printwork/componente_qr_ui.h"
#include "output/reports/salida_reporte_ui.h"

namespace OutputUi {

void instalar()
{
    PrintWork::fijarFabricaComponenteQR(
        [] { return std::make_unique<PrintWork::ComponenteQRLibqrencode>(); });
    Reportes::fijarSalida(std::make_shared<Reportes::SalidaReporteQt>());
}

} // namespace OutputUi
