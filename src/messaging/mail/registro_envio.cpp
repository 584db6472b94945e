/*
 * Keeps the send log: one routine inserts a row for a message, the other updates the rows of a
 * received message that was answered. The insert collects its values in one FilaSql over several
 * guarded steps and runs a single statement at the end, so the column choices for e-mail and
 * WhatsApp come before the shared ones.
 */
#include "messaging/mail/registro_envio.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "platform/tozijix2.h"
#include "util/errores.h"
#include "util/scripts.h"

#include <QRegularExpression>

namespace Mensajeria {

void RegistrarEnvio(const MensajeEnviado &m, bool HayError, const QString &TextoError,
                    const QString &CodigoActivador, bool esWhatsapp)
{
    ModGlobal::Trampa t(QStringLiteral("RegistrarEnvio"));
    FilaSql f;
    t.paso([&] {
        if (esWhatsapp) {
            // Spaces, hyphens and slashes are dropped before the number is normalised, so "11
            // 4444-5555" becomes "1144445555".
            static const QRegularExpression separadores(QStringLiteral("[ \\-/]"));
            QString telefono = m.ParaWhatsapp;
            telefono.remove(separadores);
            f.valor("De", Valor(ModGlobal::gUsuarioLogeado));
            f.valor("Para", Valor(ToziJix2::NormalizaTexto(telefono)));
            f.valor("Asunto", Valor(QStringLiteral("Enviado Via Whatsapp")));
            f.valor("Mensaje", Valor(m.MensajeWhatsapp));
            f.valor("Adjunto", Valor(QString()));
        } else {
            f.valor("De", Valor(m.De));
            f.valor("Para", Valor(m.Para));
            f.valor("Asunto", Valor(m.Asunto));
            f.valor("Mensaje", Valor(m.Mensaje));
            f.valor("Adjunto", Valor(m.Adjunto));
        }
        f.valor("CodigoActivador", Valor(CodigoActivador));
    });
    t.paso([&] { f.valor("FechaHora", Valor(ModGlobal::FechaServidor())); });
    t.paso([&] {
        f.valor("Usuario", Valor(ModGlobal::gUsuarioLogeado));
        f.valor("TC", Valor(m.TC));
        f.valor("IdComprobante", Valor(m.IdComprobante));
        // TextoError counts only when HayError is true; a failure with an empty text still gets a
        // status that differs from "OK".
        f.valor("Status",
                Valor(!HayError ? StatusCorrecto : (TextoError.isEmpty() ? StatusSinTexto : TextoError)));
        f.valor("Cuenta", Valor(m.Cuenta));
        f.valor("CuentaEmail", Valor(esWhatsapp ? QStringLiteral("Whatsapp") : m.CuentaEmail));
        f.valor("Tipo", Valor(QStringLiteral("E")));
    });
    t.paso([&] { gDB_Dll().gCnn().Execute(ADODB::Guion{f.insercion(QStringLiteral("V_MA_EMAILMOV"))}); });
}

// The account parameter is unused, so rows are matched by UIDL alone, whichever account they
// belong to. The UIDL is trimmed only for the blank test and is bound as received.
void ActualizaContestado(const QString &Usuario, const QString &UIDL, const QString & /*CuentaEmail*/)
{
    if (UIDL.trimmed().isEmpty())
        return;
    gDB_Dll().gCnn().Execute(ADODB::Guion{
        {QStringLiteral("UPDATE V_MA_EMAILMOV SET STATUS = 'HTML', contestadopor = ? WHERE uidl = ?"),
         {Valor(Usuario.trimmed()), Valor(UIDL)}}});
}

} // namespace Mensajeria
