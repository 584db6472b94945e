/*
 * Sends an exported document by SMTP. The hand-over text gives a template number and a file; the
 * template supplies sender, recipients, subject and HTML body, and the settings supply the server
 * and the account. A malformed request, a missing template, a lack of recipients or a failed
 * sending is shown to the operator and answered with false, which makes the caller keep the
 * export. Database errors while reading the template are not caught here and reach the caller.
 */
#include "output/mail/enviador_mail.h"

#include "db/db_dll.h"
#include "platform/correo_local.h"
#include "platform/errorvb.h"
#include "platform/red/transferencia.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"

#include <QRegularExpression>

namespace ModGlobal {

namespace {

const QString TituloEnvioCorreo = QStringLiteral("Envío de correo");

void avisarEnvio(const QString &texto)
{
    Dialogos::MsgBox(texto, vbOKOnly + vbExclamation, TituloEnvioCorreo);
}

QString textoPlantilla(const Valor &v)
{
    return ToziJix2::ValorNoNulo(v).textoNoNulo();
}

QString ajusteCuentaCorreo(const char *clave)
{
    return Cfg(QString::fromLatin1(clave)).trimmed();
}

bool enviarPorSmtp(const QString &autoridad, const QString &parametro)
{
    const std::optional<EnvioMail> envio = LeeParametroEnvioMail(parametro);
    if (!envio) {
        avisarEnvio(
            QStringLiteral("El pedido de envío de correo no tiene la forma esperada: no se envió nada."));
        return false;
    }
    // Added to the messages below: each of those failures keeps the exported file, and the
    // operator needs its path to send it by hand.
    const QString queda = QStringLiteral("\rEl comprobante exportado queda en ") + envio->Adjunto;

    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("SELECT De, Para, Asunto, Mensaje FROM V_MA_EMAIL WHERE id = ?");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(envio->IdEvento)});
    if (rs.State() != ADODB::adStateOpen || rs.Eof()) {
        db.CierraRecordset(rs);
        avisarEnvio(QStringLiteral("No existe la plantilla de correo %1: no se envió el correo.")
                        .arg(envio->IdEvento) +
                    queda);
        return false;
    }
    Transferencia::Correo m;
    // The template's fields are copied into the message before the recordset is closed.
    m.de = textoPlantilla(rs.Fields(QStringLiteral("De")).Value()).trimmed();
    static const QRegularExpression separadores(QStringLiteral("[;,]"));
    // Both ";" and "," separate recipients and empty pieces are dropped: "A; B,,C" gives A, B and
    // C.
    for (const QString &d : textoPlantilla(rs.Fields(QStringLiteral("Para")).Value()).split(separadores))
        if (!d.trimmed().isEmpty())
            m.para << d.trimmed();
    m.asunto = textoPlantilla(rs.Fields(QStringLiteral("Asunto")).Value());
    m.html = textoPlantilla(rs.Fields(QStringLiteral("Mensaje")).Value());
    db.CierraRecordset(rs);
    if (m.para.isEmpty()) {
        avisarEnvio(QStringLiteral("La plantilla de correo %1 no tiene destinatarios: no se envió el correo.")
                        .arg(envio->IdEvento) +
                    queda);
        return false;
    }

    m.servidor = ajusteCuentaCorreo("eMail_OtroServer");
    const QString puerto = Regional::numeroInicial(ajusteCuentaCorreo("email_puerto"));
    // Without a number in the setting the port is 0.
    m.puerto = puerto.isEmpty() ? 0 : qRound(puerto.toDouble());
    m.tlsImplicito = m.puerto == 465;
    m.usuario = ajusteCuentaCorreo("email_usuario");
    // A template without a sender uses the account's user, which is why the user is read first.
    if (m.de.isEmpty())
        m.de = m.usuario;
    m.adjuntos = {envio->Adjunto};
    m.autoridad = CorreoLocal::autoridadPara(m.servidor, autoridad);
    try {
        // Inside the try as well, so a password that cannot be read is told to the operator like a
        // failed sending.
        m.clave = SecretoDeAjuste(QStringLiteral("email_password"), QStringLiteral("la clave del correo"));
        Transferencia::enviarCorreo(m);
    } catch (const ErrorVB &e) {
        avisarEnvio(e.Description + queda);
        return false;
    }
    return true;
}

} // namespace

EnviadorMail EnviadorSmtp(QString autoridad)
{
    // The authority is captured by value because the returned sender outlives this call.
    return [autoridad = std::move(autoridad)](const QString &parametro) {
        return enviarPorSmtp(autoridad, parametro);
    };
}

} // namespace ModGlobal
