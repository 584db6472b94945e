/*
 * Hands over a factory whose every call makes a new, caller-owned window.
 */
#include "document/instalar_ui.h"

#include "document/consulta/frmconscomprobantes.h"

namespace DocumentUi {

void instalar()
{
    ConsultaCpte::fijarFabricaVentana([] { return std::make_unique<FrmConsComprobantes>(); });
}

} // namespace DocumentUi
