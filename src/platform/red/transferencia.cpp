/*
 * Carries out HTTP(S) requests and SMTP mails over libcurl and turns each failure into an
 * exception with a Spanish text. A request runs either blocking, through enviar, or in steps,
 * through EnCurso; both check the scheme, set up the handle with prepararPeticion, collect the
 * body through recibir and report through fallarTransferencia. Mail goes through prepararEnlace,
 * which sets up the handle, and correr, which runs it and sorts the failure into a FalloCorreo.
 * libcurl keeps bare pointers to the error buffer, the lists and the destination, so their owners
 * must stay in place while a transfer runs.
 */
#include "platform/red/transferencia.h"

#include "platform/errorvb.h"

#include <cstring>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace Transferencia {

namespace {

void iniciarCurl()
{
    // libcurl's global setup must happen once and before any handle is made; the flag keeps this
    // so when several threads start transfers together. The paths that make handles call this
    // function first.
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Declared ahead because fallarTransferencia, defined before it, needs it.
QString motivoDe(CURLcode codigo, const char *detalle);

} // namespace

// Where an answer's body goes, and how much of it is taken (named: a transfer in progress holds one).
struct Destino {
    // Not owned: it points into the Respuesta being filled, which must not move or go while the
    // transfer runs.
    QByteArray *cuerpo;
    qint64 maximo; // 0: any
    // Set by recibir when it stops the transfer itself, so that fallarTransferencia can tell an
    // answer over the limit from another write error.
    bool excedido = false;
};

namespace {

// The write callback: libcurl calls it for each piece of the body as it arrives, so the body may
// be built over many calls.
size_t recibir(char *datos, size_t tam, size_t n, void *destino)
{
    auto *d = static_cast<Destino *>(destino);
    // The limit is tested before the piece is added, so the body never grows past it. With maximo
    // 1000 and 900 bytes held, a piece of 100 is taken (1000 is not over) and one of 200 is
    // refused.
    if (d->maximo > 0 && d->cuerpo->size() + qint64(tam * n) > d->maximo) {
        d->excedido = true;
        // Returning fewer bytes than were given makes libcurl stop with CURLE_WRITE_ERROR.
        return 0; // ends the transfer
    }
    d->cuerpo->append(datos, qsizetype(tam * n));
    return tam * n;
}

[[noreturn]] void fallar(const QString &url, const QString &motivo)
{
    throw ErrorVB(ErrorTransferencia, QStringLiteral("Falló la comunicación con %1: %2").arg(url, motivo));
}

// A failed transfer's error: ErrorSinConexion when the server could not be reached at all.
[[noreturn]] void fallarTransferencia(const QString &url, CURLcode codigo, const char *detalle,
                                      const Destino &destino)
{
    // Both conditions count: the code alone does not say who caused the write error, and the flag
    // does.
    if (codigo == CURLE_WRITE_ERROR && destino.excedido)
        fallar(url, QStringLiteral("la respuesta supera los %1 bytes admitidos").arg(destino.maximo));
    // libcurl gives the same code for many handshake failures, so the short Diffie-Hellman key is
    // recognised by the TLS library's wording in the detail. If that wording changes, the failure
    // falls through to the general error at the end.
    if (codigo == CURLE_SSL_CONNECT_ERROR &&
        QString::fromUtf8(detalle).contains(QLatin1String("dh key too small"), Qt::CaseInsensitive))
        throw ErrorSeguridadDebil(
            ErrorTransferencia,
            QStringLiteral("Falló la comunicación con %1: el servidor ofrece claves de intercambio "
                           "(Diffie-Hellman) más cortas que las que este equipo acepta (%2)")
                .arg(url, QString::fromUtf8(detalle)));
    // Only a refused connection or an unresolved host gets this type. A timeout, even one while
    // connecting, goes out as a plain ErrorVB.
    if (codigo == CURLE_COULDNT_CONNECT || codigo == CURLE_COULDNT_RESOLVE_HOST)
        throw ErrorSinConexion(
            ErrorTransferencia,
            QStringLiteral("Falló la comunicación con %1: %2").arg(url, motivoDe(codigo, detalle)));
    fallar(url, motivoDe(codigo, detalle));
}

// Puts libcurl's code into words for the operator, adding the detail where it helps. Shared by
// requests and mails.
QString motivoDe(CURLcode codigo, const char *detalle)
{
    switch (codigo) {
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("el servidor no respondió a tiempo");
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("no se pudo conectar (%1)").arg(QString::fromUtf8(detalle));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("el certificado del servidor no es de la autoridad configurada (%1)")
            .arg(QString::fromUtf8(detalle));
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return QStringLiteral("la conexión se cortó antes de terminar la respuesta (%1)")
            .arg(QString::fromUtf8(detalle));
    default:
        // The detail buffer may be empty, since libcurl does not fill it for every failure; its
        // general text for the code is used then. The callers zero the buffer beforehand, which
        // makes reading its first character valid.
        return QString::fromUtf8(*detalle ? detalle : curl_easy_strerror(codigo));
    }
}

// The kind defaults to Datos because the checks made before a transfer call it without one; correr
// passes the kind it worked out.
[[noreturn]] void fallarCorreo(const QString &servidor, const QString &motivo,
                               FalloCorreo tipo = FalloCorreo::Datos)
{
    throw ErrorCorreo(tipo, ErrorTransferencia,
                      QStringLiteral("No se pudo enviar el correo por %1: %2").arg(servidor, motivo));
}

// The kind of a transfer's failure from libcurl's code and its detail.
FalloCorreo falloDe(CURLcode codigo, const char *detalle)
{
    // The code decides first; the detail's wording is searched only for codes that do not settle
    // the kind. A detail such as "RCPT failed: 550" gives Rechazo, and "MAIL failed: 550" gives
    // Remitente.
    const QString d = QString::fromUtf8(detalle);
    switch (codigo) {
    case CURLE_LOGIN_DENIED:
        return FalloCorreo::Login;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
        return FalloCorreo::SinConexion;
    default:
        break;
    }
    if (d.contains(QLatin1String("MAIL failed"), Qt::CaseInsensitive))
        return FalloCorreo::Remitente;
    if (d.contains(QLatin1String("RCPT failed"), Qt::CaseInsensitive) ||
        d.contains(QLatin1String("DATA failed"), Qt::CaseInsensitive) ||
        (codigo == CURLE_SEND_ERROR && d.contains(QLatin1String("response"), Qt::CaseInsensitive)))
        return FalloCorreo::Rechazo;
    return FalloCorreo::Otro;
}

// An address of one mailbox: something "@" something, without blanks, controls or the characters
// that would end it in a command or a header.
bool esDireccion(const QString &direccion)
{
    return esDireccionCorreo(direccion);
}

} // namespace

bool esDireccionCorreo(const QString &direccion)
{
    // Anchored at the very ends (\A, \z: "$" would also match before a final line break); no blank of
    // any kind, no control character (NUL among them) and none of the characters that end an address.
    static const QRegularExpression re(
        QStringLiteral(R"(\A[^\s\x00-\x1f\x7f<>()\[\],;:"@\\]+@[^\s\x00-\x1f\x7f<>()\[\],;:"@\\]+\z)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The "@" is excluded from both sides, so exactly one is allowed, with at least one character
    // before and after it. An empty text fails, and a domain without a dot passes.
    return re.match(direccion).hasMatch();
}

namespace {

// A header's text: as it is when it is plain ASCII, otherwise in encoded words (RFC 2047) of UTF-8
// cut at whole characters. Line breaks become blanks first: a header never ends inside the text.
QByteArray textoDeCabecera(QString texto)
{
    static const QRegularExpression controles(QStringLiteral("[\\x00-\\x1f\\x7f]"));
    // Each control character becomes one blank, so a CR LF pair leaves two.
    texto.replace(controles, QStringLiteral(" "));
    bool ascii = true;
    for (const QChar c : texto)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return texto.toLatin1();
    // The finished encoded words gather in r, while trozo holds the UTF-8 bytes of the word being
    // filled.
    QByteArray r;
    QByteArray trozo;
    auto cerrar = [&] {
        if (trozo.isEmpty())
            return;
        // The blank separates two encoded words; mail readers drop it when they join them, so it
        // adds nothing to the subject shown.
        if (!r.isEmpty())
            r += ' ';
        r += "=?UTF-8?B?" + trozo.toBase64() + "?=";
        trozo.clear();
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A character outside the basic plane takes two QChars; converting them one by one would
        // spoil it. The step at the end of the loop then skips the second half.
        const qsizetype n = texto[i].isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        const QByteArray caracter = texto.mid(i, n).toUtf8();
        // 45 bytes become 60 in base64, and the 12 characters of the marks around them make 72,
        // within the 75 an encoded word may have. With 43 bytes held, a four-byte character would
        // make 47, so the word is closed first and the character starts the next one.
        if (trozo.size() + caracter.size() > 45)
            cerrar();
        trozo += caracter;
        i += n - 1;
    }
    // The last word is still open when the loop ends.
    cerrar();
    return r;
}

const char *tipoDeAdjunto(const QString &ruta)
{
    // Only the last extension counts and its case does not: "informe.PDF" is sent as a PDF.
    // Anything unknown goes as plain bytes.
    const QString ext = QFileInfo(ruta).suffix().toLower();
    if (ext == u"html" || ext == u"htm")
        return "text/html; charset=utf-8";
    if (ext == u"pdf")
        return "application/pdf";
    return "application/octet-stream";
}

// Keeps the server's answers (what libcurl reads from it), never what it sends: the login goes out.
int verRespuesta(CURL *, curl_infotype tipo, char *datos, size_t tam, void *destino)
{
    // Other kinds of data are ignored, the outgoing commands among them. Each line that is not
    // blank replaces the one before, so the server's last answer remains for correr to quote.
    if (tipo == CURLINFO_HEADER_IN) {
        const QString linea = QString::fromUtf8(datos, qsizetype(tam)).trimmed();
        if (!linea.isEmpty())
            *static_cast<QString *>(destino) = linea;
    }
    // libcurl requires zero from a debug callback.
    return 0;
}

} // namespace

namespace {

using Lista = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// The texts a transfer's handle keeps pointers to, alive until the transfer ends.
struct EnlaceCorreo {
    QString servidor;
    // Declared before curl so that it is destroyed after it: the handle is given this address by
    // pointer and does not own it.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url{nullptr, &curl_url_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl{nullptr, &curl_easy_cleanup};
    QByteArray autoridad, usuario, clave;
    // Zeroed at the start, so an untouched buffer reads as an empty text in motivoDe.
    char detalle[CURL_ERROR_SIZE] = {};
    QString respuesta;
};

// The handle of a mail's server: the address, TLS required and verified, the login, the limit.
void prepararEnlace(EnlaceCorreo &e, const Correo &correo)
{
    // Must come before curl_url and curl_easy_init below.
    iniciarCurl();
    e.servidor = correo.servidor.trimmed();
    if (e.servidor.isEmpty())
        fallarCorreo(QStringLiteral("(sin servidor)"),
                     QStringLiteral("no hay servidor de correo configurado"));
    e.url.reset(curl_url());
    const QByteArray host = e.servidor.toUtf8();
    const QByteArray puerto = QByteArray::number(correo.puerto);
    // Any nonzero result means libcurl refused that piece. Building the address from pieces lets a
    // wrong host name fail here rather than be read as another part of an address. With port 0 no
    // port is set and the scheme's own applies.
    if (!e.url || curl_url_set(e.url.get(), CURLUPART_SCHEME, correo.tlsImplicito ? "smtps" : "smtp", 0) ||
        curl_url_set(e.url.get(), CURLUPART_HOST, host.constData(), 0) ||
        (correo.puerto > 0 && curl_url_set(e.url.get(), CURLUPART_PORT, puerto.constData(), 0)))
        fallarCorreo(e.servidor, QStringLiteral("no es un servidor de correo válido"));
    e.curl.reset(curl_easy_init());
    if (!e.curl)
        fallarCorreo(e.servidor, QStringLiteral("no se pudo iniciar la transferencia"));
    CURL *c = e.curl.get();
    // A file path, so it is in the system's encoding, unlike the login, which goes as UTF-8.
    e.autoridad = correo.autoridad.toLocal8Bit();
    e.usuario = correo.usuario.toUtf8();
    e.clave = correo.clave.toUtf8();
    curl_easy_setopt(c, CURLOPT_CURLU, e.url.get());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for its timeouts, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, e.detalle);
    // Zero would mean no limit at all to libcurl, so zero and negative values become 60 seconds.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(correo.segundos > 0 ? correo.segundos : 60));
    // Makes the transfer fail if the server does not offer STARTTLS, instead of going on in clear.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the host connected to; the option above only
    // checks who issued it.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!e.autoridad.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, e.autoridad.constData());
    if (!e.usuario.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, e.usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, e.clave.constData());
    }
    // The debug callback is called only with CURLOPT_VERBOSE on, so the three options go together.
    // With the callback set, the trace goes to it and not to the standard error stream.
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &verRespuesta);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &e.respuesta);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
}

// Runs a prepared handle, for sending and for testing alike, and returns only if all went well.
void correr(EnlaceCorreo &e)
{
    const CURLcode codigo = curl_easy_perform(e.curl.get());
    if (codigo == CURLE_OK)
        return;
    // A refused login gets its own wording; the server's last answer, when there is one, is then
    // added to whichever reason was chosen.
    QString motivo = codigo == CURLE_LOGIN_DENIED
                         ? QStringLiteral("el servidor rechazó el usuario o la clave")
                         : motivoDe(codigo, e.detalle);
    if (!e.respuesta.isEmpty())
        motivo += QStringLiteral(". El servidor respondió: ") + e.respuesta;
    fallarCorreo(e.servidor, motivo, falloDe(codigo, e.detalle));
}

// One part of text in UTF-8, quoted-printable.
void parteTexto(curl_mime *mime, const QByteArray &texto, const char *tipo)
{
    // The part belongs to the mime it is added to. libcurl copies the data here, so the caller may
    // pass a temporary.
    curl_mimepart *p = curl_mime_addpart(mime);
    curl_mime_data(p, texto.constData(), size_t(texto.size()));
    curl_mime_type(p, tipo);
    curl_mime_encoder(p, "quoted-printable");
}

} // namespace

void probarCorreo(const Correo &correo)
{
    EnlaceCorreo e;
    prepararEnlace(e, correo);
    // With this option libcurl connects, negotiates TLS, logs in when there is a user, and stops
    // before any mail command. The sender and recipients are not looked at here.
    curl_easy_setopt(e.curl.get(), CURLOPT_CONNECT_ONLY, 1L);
    correr(e);
}

void enviarCorreo(const Correo &correo)
{
    // Every check of the data comes before the handle is made, so a mail with a bad address or
    // attachment never opens a connection.
    if (correo.servidor.trimmed().isEmpty())
        fallarCorreo(QStringLiteral("(sin servidor)"),
                     QStringLiteral("no hay servidor de correo configurado"));
    const QString servidor = correo.servidor.trimmed();
    if (!esDireccion(correo.de))
        fallarCorreo(servidor,
                     QStringLiteral("el remitente «%1» no es una dirección de correo").arg(correo.de));
    if (correo.para.isEmpty())
        fallarCorreo(servidor, QStringLiteral("no hay destinatarios"));
    for (const QString &d : correo.para)
        if (!esDireccion(d))
            fallarCorreo(servidor,
                         QStringLiteral("el destinatario «%1» no es una dirección de correo").arg(d));
    for (const QString &a : correo.adjuntos)
        if (!QFileInfo(a).isFile() || !QFileInfo(a).isReadable())
            fallarCorreo(servidor, QStringLiteral("no se puede leer el adjunto %1").arg(a));

    EnlaceCorreo e;
    prepararEnlace(e, correo);
    CURL *c = e.curl.get();
    Lista destinatarios(nullptr, &curl_slist_free_all);
    // curl_slist_append returns the head of the list, which is new for the first item; release and
    // reset pass ownership through the call without freeing the list midway. The text is copied,
    // so the temporary may go. The angle brackets are the form of the SMTP envelope.
    for (const QString &d : correo.para)
        destinatarios.reset(curl_slist_append(destinatarios.release(), ('<' + d.toUtf8() + '>').constData()));
    QList<QByteArray> para;
    for (const QString &d : correo.para)
        para << d.toUtf8();
    const QByteArray de = correo.de.toUtf8();
    // esDireccion has already ensured a single "@": when it is at index 6, the domain starts at 7.
    const QByteArray dominio = de.mid(de.indexOf('@') + 1);
    QList<QByteArray> lineas{"Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
                             "From: " + de, "To: " + para.join(", ")};
    // Unlike the sender and the recipients, a reply address that is empty or not valid does not
    // stop the mail: the header is left out.
    if (esDireccion(correo.responderA))
        lineas << "Reply-To: " + correo.responderA.toUtf8();
    // A fresh UUID at the sender's domain gives every mail its own identifier, also when the same
    // one is sent twice.
    lineas << "Subject: " + textoDeCabecera(correo.asunto)
           << "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + dominio + '>';
    Lista cabeceras(nullptr, &curl_slist_free_all);
    for (const QByteArray &h : lineas) {
        // A header ends at its line: a value holding a line break (or a NUL, which would cut it) is
        // never sent.
        if (h.contains('\r') || h.contains('\n') || h.contains('\0'))
            fallarCorreo(servidor,
                         QStringLiteral("la cabecera «%1» lleva un salto de línea: no se envía nada")
                             .arg(QString::fromUtf8(h.left(h.indexOf(':')))));
        cabeceras.reset(curl_slist_append(cabeceras.release(), h.constData()));
    }

    // Owns the whole tree of parts. It must live until correr returns, since the handle only
    // points to it.
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(c), &curl_mime_free);
    const QByteArray html = correo.html.toUtf8();
    if (correo.texto.isEmpty()) {
        parteTexto(mime.get(), html, "text/html; charset=utf-8");
    } else {
        // The text and the HTML as alternatives of one part, the attachments after it.
        curl_mime *alternativas = curl_mime_init(c);
        // Plain text first and HTML last: readers show the last alternative they can handle.
        parteTexto(alternativas, correo.texto.toUtf8(), "text/plain; charset=utf-8");
        parteTexto(alternativas, html, "text/html; charset=utf-8");
        curl_mimepart *p = curl_mime_addpart(mime.get());
        // Ownership of the inner mime passes to the part here, so it is freed with the outer one
        // and must not be freed apart.
        curl_mime_subparts(p, alternativas);
        // Without this type the two versions would go as a mixed message and could be shown one
        // after the other.
        curl_mime_type(p, "multipart/alternative");
    }
    for (const QString &a : correo.adjuntos) {
        curl_mimepart *parte = curl_mime_addpart(mime.get());
        // The file was checked at the start, but it may have gone or changed since. Its contents
        // are read during the transfer, so it must stay in place until then.
        if (curl_mime_filedata(parte, QFile::encodeName(a).constData()) != CURLE_OK)
            fallarCorreo(servidor, QStringLiteral("no se puede leer el adjunto %1").arg(a));
        curl_mime_filename(parte, QFileInfo(a).fileName().toUtf8().constData());
        curl_mime_type(parte, tipoDeAdjunto(a));
        curl_mime_encoder(parte, "base64");
    }
    // The texts given to the handle are copied; the two lists and the mime below are not, and stay
    // alive as locals until the end of this function.
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, ('<' + de + '>').constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios.get());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabeceras.get());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    correr(e);
}

// Returns only for an https address; blanks around it and the case of the scheme do not matter.
// The other two ways out both throw, with or without the setting's name.
void exigirHttps(const QString &url, const QString &ajuste)
{
    if (url.trimmed().startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return;
    if (ajuste.isEmpty())
        fallar(url, QStringLiteral("la dirección no es https: no se envía nada"));
    fallar(url, QStringLiteral("la dirección del ajuste %1 no es https: no se envía nada. Escriba en %1 "
                               "la dirección https del servicio.")
                    .arg(ajuste));
}

namespace {

// An address the request may go to: any when the caller allows plain HTTP, otherwise only https,
// so that nothing it carries leaves in clear.
void revisarEsquema(const Peticion &peticion)
{
    if (peticion.soloHttps)
        exigirHttps(peticion.url, peticion.ajuste);
}

// The options of one request on its handle. The handle keeps copies of the texts it is given; the
// header list and the error buffer stay the caller's, alive until the handle goes.
void prepararPeticion(CURL *c, const Peticion &peticion, curl_slist *cabeceras, char *detalle,
                      Destino *destino)
{
    const QByteArray url = peticion.url.trimmed().toUtf8();
    const QByteArray autoridad = peticion.autoridad.toLocal8Bit();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // Besides the check in revisarEsquema, libcurl itself is limited to the schemes allowed.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, peticion.soloHttps ? "https" : "https,http");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalle);
    // In milliseconds. Zero or less becomes 60000, because zero would mean no limit to libcurl.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS,
                     long(peticion.limite.count() > 0 ? peticion.limite.count() : 60000));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!autoridad.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, autoridad.constData());
    // Set on this handle alone, so other transfers keep the stricter level.
    if (peticion.seguridadBaja)
        curl_easy_setopt(c, CURLOPT_SSL_CIPHER_LIST, "DEFAULT@SECLEVEL=1");
    // The test is for null, not empty: a body that was never set gives a GET, while one set to an
    // empty text gives a POST of zero bytes.
    if (!peticion.cuerpo.isNull()) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // The size must be set before CURLOPT_COPYPOSTFIELDS, which copies that many bytes;
        // otherwise libcurl would measure the body up to its first NUL.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(peticion.cuerpo.size()));
        curl_easy_setopt(c, CURLOPT_COPYPOSTFIELDS, peticion.cuerpo.constData());
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabeceras);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &recibir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, destino);
}

// The caller owns the list returned and must free it; it is null when there are no headers. Each
// item is built as "Content-Type: text/xml".
curl_slist *listaCabeceras(const Peticion &peticion)
{
    curl_slist *lista = nullptr;
    for (const auto &[nombre, valor] : peticion.cabeceras)
        lista = curl_slist_append(lista, (nombre + ": " + valor).constData());
    return lista;
}

} // namespace

Respuesta enviar(const Peticion &peticion)
{
    iniciarCurl();
    revisarEsquema(peticion);
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        fallar(peticion.url, QStringLiteral("no se pudo iniciar la transferencia"));
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> cabeceras(listaCabeceras(peticion),
                                                                          &curl_slist_free_all);
    Respuesta r;
    char detalle[CURL_ERROR_SIZE] = {};
    CURL *c = curl.get();
    // The body is written straight into r, so nothing needs copying when the transfer ends.
    Destino destino{&r.cuerpo, peticion.maximo};
    prepararPeticion(c, peticion, cabeceras.get(), detalle, &destino);
    const CURLcode codigo = curl_easy_perform(c);
    if (codigo != CURLE_OK)
        fallarTransferencia(peticion.url, codigo, detalle, destino);
    // Reached with any HTTP status, 404 or 500 included: only failures of the transfer throw.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.estado);
    return r;
}

// Kept on the heap behind EnCurso's pointer, so the addresses of detalle and destino given to
// libcurl hold for the object's whole life.
struct EnCurso::Estado {
    QString url;
    CURLM *multi = nullptr;
    CURL *easy = nullptr;
    curl_slist *cabeceras = nullptr;
    char detalle[CURL_ERROR_SIZE] = {};
    Respuesta r;
    Destino destino{&r.cuerpo, 0};
    // Once true, avanzar does nothing more and returns false.
    bool terminada = false;

    // Drops the handles: the connection closes with the multi handle that holds it.
    void cerrar()
    {
        // The order matters: the easy handle leaves the multi handle before either is freed, and
        // the headers go last, since the easy handle points to them. Each pointer is nulled, so
        // closing again, as the destructor does after a finished transfer, does no harm.
        if (easy) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        if (multi) {
            curl_multi_cleanup(multi);
            multi = nullptr;
        }
        curl_slist_free_all(cabeceras);
        cabeceras = nullptr;
        terminada = true;
    }
};

EnCurso::EnCurso(const Peticion &peticion) : m(std::make_unique<Estado>())
{
    iniciarCurl();
    m->url = peticion.url;
    // Placed before the handles are made, so a refused address leaves nothing to free.
    revisarEsquema(peticion);
    m->multi = curl_multi_init();
    m->easy = curl_easy_init();
    m->cabeceras = listaCabeceras(peticion);
    if (!m->multi || !m->easy) {
        // The destructor does not run when a constructor throws, so the handles must be closed
        // here by hand.
        m->cerrar();
        fallar(peticion.url, QStringLiteral("no se pudo iniciar la transferencia"));
    }
    m->destino.maximo = peticion.maximo;
    prepararPeticion(m->easy, peticion, m->cabeceras, m->detalle, &m->destino);
    // Only registers the request: the connection starts with the first call of avanzar.
    if (curl_multi_add_handle(m->multi, m->easy) != CURLM_OK) {
        m->cerrar();
        fallar(peticion.url, QStringLiteral("no se pudo iniciar la transferencia"));
    }
}

EnCurso::~EnCurso()
{
    m->cerrar();
}

bool EnCurso::avanzar()
{
    if (m->terminada)
        return false;
    int corriendo = 0;
    // What is ready now, a few rounds while the sockets have more: never a wait.
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        const CURLMcode mc = curl_multi_perform(m->multi, &corriendo);
        if (mc != CURLM_OK) {
            // Closing before throwing makes the next call of avanzar return false instead of
            // meeting the same error again.
            m->cerrar();
            fallar(m->url, QString::fromUtf8(curl_multi_strerror(mc)));
        }
        int listos = 0;
        // A poll with zero time only asks whether a socket is ready; the loop ends when none is,
        // when the poll fails or when the transfer is over.
        if (!corriendo || curl_multi_poll(m->multi, nullptr, 0, 0, &listos) != CURLM_OK || listos == 0)
            break;
    }
    if (corriendo)
        return true;
    // Stays as the result if libcurl leaves no closing message, so a transfer without a known
    // result counts as failed.
    CURLcode codigo = CURLE_GOT_NOTHING;
    int quedan = 0;
    while (CURLMsg *msg = curl_multi_info_read(m->multi, &quedan))
        if (msg->msg == CURLMSG_DONE)
            codigo = msg->data.result;
    // The status must be read before cerrar frees the handle.
    if (codigo == CURLE_OK)
        curl_easy_getinfo(m->easy, CURLINFO_RESPONSE_CODE, &m->r.estado);
    // The error data is copied while the handles still exist, so the report does not depend on
    // what closing them does to the state.
    const QString url = m->url;
    const Destino destino = m->destino;
    char detalle[CURL_ERROR_SIZE];
    std::memcpy(detalle, m->detalle, sizeof detalle);
    m->cerrar();
    if (codigo != CURLE_OK) {
        // Drops any part of the body already received, so a failed transfer leaves an empty
        // answer.
        m->r = Respuesta{};
        fallarTransferencia(url, codigo, detalle, destino);
    }
    return false;
}

const Respuesta &EnCurso::respuesta() const
{
    // Refers to the live state: recibir adds to this body while the transfer runs, and estado is
    // set only at the end. Read it once avanzar has returned false; it is valid as long as the
    // object.
    return m->r;
}

void EnCurso::cancelar()
{
    // After this avanzar returns false, just as after a finished transfer, but the answer has
    // estado 0 and no body.
    m->cerrar();
    m->r = Respuesta{};
}

} // namespace Transferencia
