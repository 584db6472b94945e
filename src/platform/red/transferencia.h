#pragma once
// The one synchronous transfer layer of the program, over libcurl: an HTTPS (or HTTP) request and
// its whole answer. TLS peers are verified against the authority file the caller names (or the
// system's authorities when it names none), host name included. A failure of the transfer (no
// connection, a peer the authority did not issue, a link closed mid-answer, silence past the time
// allowed) raises ErrorVB 440 with a text that says which; an HTTP error status is an answer like
// any other, for the caller to judge. Nothing of the request or answer bodies is logged.
//
//   Transferencia::Peticion p;
//   p.url = QStringLiteral("https://wsaahomo.afip.gov.ar/ws/services/LoginCms");
//   p.cuerpo = sobre.toUtf8();
//   p.cabeceras = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"\""}};
//   p.autoridad = QStringLiteral("/opt/gestion/afip_ca_info.crt");
//   const Transferencia::Respuesta r = Transferencia::enviar(p);   // r.estado 200, r.cuerpo ...
//
// A mail goes by SMTP in one transfer: TLS from the start (SMTPS, as on port 465) or STARTTLS, which
// is then required (a server that does not offer it gets nothing, credentials least of all). The
// message is one HTML part (or the plain text and the HTML as alternatives) and its attachments. A
// transfer that fails, the server's refusal of the login, a sender or a recipient included, raises
// ErrorCorreo (ErrorVB 440) with the server's last answer and the kind of the failure. Only the
// server's answers are kept for that: the commands sent (the login among them) never are.
//
//   Transferencia::Correo m;
//   m.servidor = QStringLiteral("smtp.empresa.com.ar");
//   m.puerto = 587;
//   m.usuario = QStringLiteral("ventas@empresa.com.ar");
//   m.clave = clave;                 // deciphered just before, never logged
//   m.de = m.usuario;
//   m.para = {QStringLiteral("cliente@correo.com")};
//   m.asunto = QStringLiteral("Su orden de trabajo");
//   m.html = QStringLiteral("<p>Adjuntamos ...</p>");
//   m.adjuntos = {QStringLiteral("/home/ana/envios/OT-0001000000012X.html")};
//   Transferencia::enviarCorreo(m);

#include "platform/errorvb.h"

#include <chrono>
#include <memory>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Transferencia {

inline constexpr long ErrorTransferencia = 440;

struct Peticion {
    QString url;
    QByteArray cuerpo;                              // sent with POST; empty: GET
    QList<QPair<QByteArray, QByteArray>> cabeceras; // name, value
    QString autoridad;                              // authority file (PEM); empty: the system's
    std::chrono::milliseconds limite{60000};        // the whole transfer's time limit
    bool soloHttps = false;                         // refuse any other scheme, before connecting
    QString ajuste;                                 // the setting the address comes from, named when refused
    qint64 maximo = 0;                              // the greatest answer body taken; 0: any
    // This transfer alone accepts the lower TLS security level (OpenSSL's level 1: 1024-bit
    // Diffie-Hellman keys), for a peer the installation has allowed it for; never the default.
    bool seguridadBaja = false;
};

// The failure of a request whose server refused the connection, or could not be reached at its
// address (ErrorVB 440 as every other failure, for callers that tell this one apart).
struct ErrorSinConexion : ErrorVB {
    using ErrorVB::ErrorVB;
};

// The failure of a handshake that the peer's key exchange was too weak for (Diffie-Hellman parameters
// shorter than this machine's OpenSSL accepts at its security level: DH_KEY_TOO_SMALL).
struct ErrorSeguridadDebil : ErrorVB {
    using ErrorVB::ErrorVB;
};

struct Respuesta {
    long estado = 0; // HTTP status
    QByteArray cuerpo;
};

Respuesta enviar(const Peticion &peticion);

// Refuses, before anything is sent, an address that is not https: ErrorVB 440 whose text names the
// setting the address comes from (when `ajuste` is not empty) so that the operator knows what to mend.
void exigirHttps(const QString &url, const QString &ajuste = QString());

// The same request carried out without blocking: each call of avanzar() moves it on as far as it
// goes without waiting, for a caller that polls while its window keeps running. A failure raises
// ErrorVB 440 from the call of avanzar() that meets it (once; later calls say it is over).
// Cancelling, or dropping the object, closes the connection.
//
//   Transferencia::EnCurso t(p);
//   while (t.avanzar())
//       Reloj::esperar(50);
//   const QByteArray cuerpo = t.respuesta().cuerpo;
class EnCurso {
public:
    explicit EnCurso(const Peticion &peticion);
    ~EnCurso();
    EnCurso(const EnCurso &) = delete;
    EnCurso &operator=(const EnCurso &) = delete;

    // True while the request is still on its way.
    bool avanzar();
    // The answer received; empty until the transfer ends well.
    const Respuesta &respuesta() const;
    void cancelar();

private:
    struct Estado;
    std::unique_ptr<Estado> m;
};

// The kind of a mail's failure, for callers that answer each one apart.
enum class FalloCorreo {
    Datos,       // no server, no sender, no recipient, an address that is none, an attachment unread
    SinConexion, // the server unreachable, its name unresolved, or its TLS failed or did not verify
    Login,       // the server refused the user or the password
    Remitente,   // the server refused the account as the sender
    Rechazo,     // the server refused a recipient or the message
    Otro,        // the link closed, garbage, silence past the limit...
};
struct ErrorCorreo : ErrorVB {
    ErrorCorreo(FalloCorreo t, long numero, const QString &texto) : ErrorVB(numero, texto), tipo(t) {}
    FalloCorreo tipo;
};

struct Correo {
    QString servidor;          // host name or address
    int puerto = 0;            // 0: the protocol's own (25; 465 with TLS from the start)
    bool tlsImplicito = false; // TLS from the start; otherwise STARTTLS, required
    QString usuario, clave;    // no user: no login
    QString de;                // the sender's address
    QStringList para;          // the recipients' addresses
    QString asunto;
    QString html;         // the message's body
    QString texto;        // its plain-text alternative; empty: the HTML part alone
    QString responderA;   // Reply-To; empty (or not one address): none
    QStringList adjuntos; // files attached, each by its whole path
    QString autoridad;    // authority file (PEM); empty: the system's
    int segundos = 60;    // the whole transfer's time limit
};

// Sends the mail. Raises ErrorCorreo (ErrorVB 440, the server's answer in its text, the kind of the
// failure) when it was not accepted, and before any transfer for an address that is not one (empty,
// or holding blanks, line breaks or angle brackets) or an attachment that cannot be read.
void enviarCorreo(const Correo &correo);
// Connects to the server and logs in with the mail's server, port, TLS, user, password, authority
// and limit, sending nothing. Raises ErrorCorreo as enviarCorreo does.
void probarCorreo(const Correo &correo);
// Whether a text is one mail address (what enviarCorreo accepts).
bool esDireccionCorreo(const QString &direccion);

} // namespace Transferencia
