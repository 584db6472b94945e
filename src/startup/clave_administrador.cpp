// The password of a new company's ADMIN user.

#include "startup/clave_administrador.h"

#include "platform/ui/dialogos.h"
#include "startup/arranque.h"

namespace ModGlobal {

// The environment value is used without asking, and a refused one ends the call instead of opening
// the box, so an unattended run gets no password prompt.
QString ClaveNuevoAdministrador(const QString &mensaje, const QString &titulo)
{
    const QString deEntorno = qEnvironmentVariable("KD_DEMO_CLAVE");
    if (!deEntorno.isEmpty()) {
        if (ValorAdmitidoEnClaves(deEntorno))
            return deEntorno;
        Dialogos::MsgBox(MensajePuntoYComa(QStringLiteral("La clave de KD_DEMO_CLAVE")), vbCritical, titulo);
        return QString();
    }
    // A blank answer shows the box again without a message. The accepted password is returned
    // untrimmed, as typed.
    for (;;) {
        bool cancelado = false;
        const QString clave = Dialogos::InputBox(mensaje, titulo, QString(), true, &cancelado);
        if (cancelado)
            return QString();
        if (!ValorAdmitidoEnClaves(clave))
            Dialogos::MsgBox(MensajePuntoYComa(QStringLiteral("La clave")), vbExclamation, titulo);
        else if (!clave.trimmed().isEmpty())
            return clave;
    }
}

} // namespace ModGlobal
