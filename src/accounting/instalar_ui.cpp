#include "accounting/instalar_ui.h"

#include "accounting/frmasientondproncpe_ui.h"
#include "accounting/frmconfirmaccosto.h"

namespace AccountingUi {

void instalar()
{
    Contabilidad::fijarMostrarFrmConfirmaCCosto(mostrarFrmConfirmaCCosto);
    Contabilidad::fijarFabricaPantallaNCPE(&ContabilidadUi::NuevaPantalla);
}

} // namespace AccountingUi
