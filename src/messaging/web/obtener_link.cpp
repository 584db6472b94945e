#include "messaging/web/obtener_link.h"

#include "messaging/mail/frmenviar.h"
#include "messaging/web/link_presupuesto.h"

namespace Mensajeria {

void ObtenerLink(FrmEnviar &f)
{
    const std::int32_t contacto = f.ObtenerIdContacto(f.Campo(QStringLiteral("Para")));
    if (!LlevaLinkPresupuesto(f.TC, f.GeneraLinkPresupuesto))
        return;
    const QString mensaje = f.Campo(QStringLiteral("Mensaje"));
    f.FijarCampo(QStringLiteral("Mensaje"),
                 MensajeConLink(mensaje, LinkPresupuestoWeb(f.Cuenta, QString::number(contacto))));
}

} // namespace Mensajeria
