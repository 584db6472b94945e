/*
 * Implements the mail component as a small state machine over one Transferencia::Correo. Conectar
 * fills in the server and account and tests them, Crear empties the message part, the setters fill
 * it, and Enviar hands the whole object to the transfer. Crear answers false before a successful
 * Conectar, and Enviar answers false before Crear. Expected refusals come back as false, while the
 * other transfer errors are turned into ErrorVB. getPyMail is the entry point and prefers an
 * installed factory.
 */
#include "messaging/mail/zidezid.h"

#include "messaging/mail/estado_envio.h"
#include "platform/correo_local.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/red/transferencia.h"

#include <QFileInfo>

namespace Mensajeria {

namespace {

KD_GLOBAL(FabricaCorreo, g_fabrica);

// Maps the kind of transfer failure to the number callers see. Rechazo and Otro leave the switch
// and keep the number the transfer gave.
[[noreturn]] void relanzar(const Transferencia::ErrorCorreo &e)
{
    switch (e.tipo) {
    case Transferencia::FalloCorreo::SinConexion:
        throw ErrorVB(ErrorSinConexionCorreo, e.Description);
    case Transferencia::FalloCorreo::Datos:
        throw ErrorVB(ErrorFaltanDatosCorreo, e.Description);
    case Transferencia::FalloCorreo::Login:
        throw ErrorVB(ErrorLoginCorreo, e.Description);
    case Transferencia::FalloCorreo::Remitente:
        throw ErrorVB(ErrorCuentaCorreo, e.Description);
    case Transferencia::FalloCorreo::Rechazo:
    case Transferencia::FalloCorreo::Otro:
        break;
    }
    throw ErrorVB(e.Number, e.Description);
}

bool tieneSaltos(const QString &t)
{
    return t.contains(u'\r') || t.contains(u'\n');
}

} // namespace

struct ZiDezid::Estado {
    QString autoridad;
    int segundos = 60;
    bool conectado = false;
    bool creado = false;
    Transferencia::Correo correo;
};

ZiDezid::ZiDezid(QString autoridad, int segundos) : m(std::make_shared<Estado>())
{
    m->autoridad = std::move(autoridad);
    m->segundos = segundos;
}

bool ZiDezid::Conectar(QString &servidor, QString &usuario, QString &clave, std::int32_t &puerto)
{
    if (servidor.trimmed().isEmpty() || usuario.trimmed().isEmpty())
        throw ErrorVB(ErrorFaltanDatosCorreo,
                      QStringLiteral("Falta el servidor o el usuario de la cuenta de correo"));
    Transferencia::Correo &c = m->correo;
    // Starting from a fresh object keeps nothing of an earlier account or message.
    c = Transferencia::Correo{};
    c.servidor = servidor.trimmed();
    // A puerto of 0 becomes 587 and leaves tlsImplicito false; only 465 sets it. The caller's
    // variable is not changed.
    c.puerto = puerto == 0 ? 587 : puerto;
    c.tlsImplicito = c.puerto == 465;
    c.usuario = usuario.trimmed();
    // Unlike the server and the user, the password is not trimmed, since spaces can belong to it.
    c.clave = clave;
    c.autoridad = CorreoLocal::autoridadPara(c.servidor, m->autoridad);
    c.segundos = m->segundos;
    try {
        Transferencia::probarCorreo(c);
    } catch (const Transferencia::ErrorCorreo &e) {
        if (e.tipo == Transferencia::FalloCorreo::Login)
            return false;
        relanzar(e);
    }
    m->conectado = true;
    return true;
}

// Clears the message but keeps the server and account, so one Conectar can serve several messages.
// Enviar does not clear anything, so without a new Crear the next message would keep the earlier
// recipients and attachments.
bool ZiDezid::Crear()
{
    if (!m->conectado)
        return false;
    Transferencia::Correo &c = m->correo;
    c.de.clear();
    c.responderA.clear();
    c.para.clear();
    c.asunto.clear();
    c.texto.clear();
    c.html.clear();
    c.adjuntos.clear();
    m->creado = true;
    return true;
}

void ZiDezid::Remitente(QString &direccion)
{
    m->correo.de = direccion.trimmed();
}

void ZiDezid::ResponderA(QString &direccion)
{
    // A reply-to holding a line break is not set: it could add a header.
    m->correo.responderA = tieneSaltos(direccion) ? QString() : direccion.trimmed();
}

bool ZiDezid::AgregarDestinatario(QString &direccion)
{
    // The break test looks at the untrimmed text, so an address that merely ends in a line break
    // is refused too.
    if (tieneSaltos(direccion) || !Transferencia::esDireccionCorreo(direccion.trimmed()))
        return false;
    m->correo.para << direccion.trimmed();
    return true;
}

void ZiDezid::Motivo(QString &asunto)
{
    QString a = asunto;
    // The pair is replaced first so that "A\r\nB" becomes "A B" with one space, not two.
    a.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    m->correo.asunto = a;
}

void ZiDezid::MensajeTexto(QString &texto)
{
    m->correo.texto = texto;
}

void ZiDezid::MensajeHTML(QString &html)
{
    m->correo.html = html;
}

bool ZiDezid::Adjuntar(QString &ruta)
{
    const QFileInfo f(ruta.trimmed());
    if (!f.isFile() || !f.isReadable())
        return false;
    // Only the path is kept here; the file's content is not read at this point.
    m->correo.adjuntos << f.filePath();
    return true;
}

bool ZiDezid::Enviar()
{
    if (!m->creado)
        return false;
    if (m->correo.de.isEmpty() && m->correo.para.isEmpty())
        throw ErrorVB(ErrorFaltanDatosCorreo,
                      QStringLiteral("Faltan el remitente («De») y los destinatarios («Para») del correo."));
    if (m->correo.de.isEmpty())
        throw ErrorVB(ErrorFaltanDatosCorreo, QStringLiteral("Falta el remitente del correo («De»)."));
    if (m->correo.para.isEmpty())
        throw ErrorVB(ErrorFaltanDatosCorreo,
                      QStringLiteral("Faltan los destinatarios del correo («Para»)."));
    try {
        Transferencia::enviarCorreo(m->correo);
    } catch (const Transferencia::ErrorCorreo &e) {
        // A refused message is an answer, not an error; relanzar never returns, so true is reached
        // only after a completed send.
        if (e.tipo == Transferencia::FalloCorreo::Rechazo)
            return false;
        relanzar(e);
    }
    return true;
}

// The swap returns the previous factory, so a caller can put it back later. An empty one makes
// getPyMail build ZiDezid again.
FabricaCorreo fijarFabricaCorreo(FabricaCorreo fabrica)
{
    std::swap(g_fabrica, fabrica);
    return fabrica;
}

std::unique_ptr<ComponenteCorreo> getPyMail()
{
    // Any exception, from the factory or from the construction, becomes nullptr, so callers test
    // the pointer.
    try {
        if (g_fabrica)
            return g_fabrica();
        const ServidoresCorreo &s = servidoresCorreo();
        return std::make_unique<ZiDezid>(s.autoridad, s.segundos);
    } catch (...) {
        return nullptr;
    }
}

} // namespace Mensajeria
