#include "output/instalar_ui.h"

#include "output/printwork/componente_qr_ui.h"

namespace OutputUi {

void instalar()
{
    PrintWork::fijarFabricaComponenteQR(
        [] { return std::make_unique<PrintWork::ComponenteQRLibqrencode>(); });
}

} // namespace OutputUi
