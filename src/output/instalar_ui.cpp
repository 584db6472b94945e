#include "output/instalar_ui.h"

#include "output/fiscal/impresion_fiscal.h"
#include "output/printwork/componente_qr_ui.h"
#include "output/reports/salida_reporte_ui.h"
#include "util/menuexes.h"

namespace OutputUi {

void instalar()
{
    PrintWork::fijarFabricaComponenteQR(
        [] { return std::make_unique<PrintWork::ComponenteQRLibqrencode>(); });
    // The fiscal utility program starts through the suite's launcher.
    Rt_PrnFiscal::fijarIniciadorUtilidad(
        [](const QString &ruta) { return ModGlobal::IniciaPrograma(ruta, {}, {}); });
    Reportes::fijarSalida(std::make_shared<Reportes::SalidaReporteQt>());
}

} // namespace OutputUi
