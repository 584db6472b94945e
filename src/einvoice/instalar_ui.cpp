#include "einvoice/instalar_ui.h"

#include "einvoice/frmdisplayfacturacionelectronica.h"

namespace EinvoiceUi {

void instalar()
{
    instalarFrmDisplayFacturacionElectronica();
}

} // namespace EinvoiceUi
