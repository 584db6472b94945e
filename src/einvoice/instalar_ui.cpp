/*
 * Gives the e-invoice roads their two screen hooks: the message window's factory and the display
 * of temporary messages.
 */
#include "einvoice/instalar_ui.h"

#include "einvoice/frmdisplayfacturacionelectronica.h"
#include "util/msgboxtemporal.h"

namespace EinvoiceUi {

void instalar()
{
    instalarFrmDisplayFacturacionElectronica();
    ModFacturacionElectronica::fijarMensajeTemporal(
        [](const QString &texto, int estilo, const QString &titulo, int espera) {
            // A wait above 32767 does not fit this cast.
            MsgBoxTemporal::MensajeTemporal(texto, estilo, titulo, std::int16_t(espera));
        });
}

} // namespace EinvoiceUi
