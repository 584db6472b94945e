#pragma once
// A loopback HTTPS server that speaks the tax agency's login, voucher and taxpayer-register operations:
// it reads each request by namespace as the real services do (a SOAP fault for an element in a
// namespace the service's schema does not give it), verifies each login request's CMS against the
// authority of the company certificates, records what it was sent and answers as its owner says (the
// simulated agency, or a test). It listens on 127.0.0.1 only.
//
//   const agencia::Certificados c = agencia::asegurarCertificados(carpeta);
//   agencia::ServidorAFIP srv(c.servidor, c.servidorKey, c.ca);
//   srv.wsfe = [](const SoapAFIP::Elemento &op) { return ServidorAFIP::cuerpo("<FEDummyResult>..."); };

#include "agencia/padron_simulado.h"
#include "einvoice/soap_afip.h"
// Before httplib.h: its zlib declares a global Byte that the value kind of the same name would shadow.
#include "platform/valor.h"

#include <atomic>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <QString>
#include <QStringList>
#include <string>
#include <thread>

namespace agencia {

// The certificates of a simulated agency, files of one folder: its authority (which the program
// trusts as the agency's in homologation), the server's (127.0.0.1 and localhost, issued by the
// authority) and the company's signing certificate (issued by the authority, which the agency
// verifies the logins with).
struct Certificados {
    QString carpeta;
    QString ca, caKey;
    QString servidor, servidorKey;
    QString firmante, firmanteKey;
};

// The authority of a simulated agency, in `carpeta`: "ca.crt" and "ca.key", valid for `dias`. Its
// name says what it is, and it may only vouch for loopback servers (name constraints), so trusting
// it trusts no real server. Raises std::runtime_error when openssl fails.
void crearAutoridad(const QString &carpeta, const QString &nombre, int dias, bool soloLoopback = true);
// A certificate "<nombre>.crt" / "<nombre>.key" in `carpeta` issued by the authority "<ca>.crt": a
// server's (127.0.0.1 and localhost) or a signer's. `sujeto` is its subject ("/CN=...").
void emitirCertificado(const QString &carpeta, const QString &nombre, const QString &sujeto,
                       const QString &ca, int dias, bool servidor);

// The certificates of `carpeta` (created private when missing), made with the openssl tool where
// they are missing; the keys readable by their owner only. Raises std::runtime_error when a file
// cannot be made.
Certificados asegurarCertificados(const QString &carpeta, int dias = 3650,
                                  const QString &sujetoFirmante = QStringLiteral("/CN=EMPRESA DEMO S.A."));

// The authority file `autoridad` as the program's homologation authority ("afip_ca_info_homo.crt"
// in `carpetaPrograma`): written when that file is missing or holds a simulated agency's authority; one
// with another authority (the tax agency's own) is left in place. The reason it was not installed,
// else an empty text.
QString instalarAutoridadHomologacion(const QString &autoridad, const QString &carpetaPrograma);

// A login the server received.
struct LoginRecibido {
    bool firmaValida = false;
    QString servicio;
    QString firmante;    // the signing certificate's name (RFC 2253), when the signature is valid
    qint64 segundos = 0; // expiration - generation
    QString generacion, expiracion;
    SoapAFIP::Elemento pedido; // the request's operation element (loginCms)
};

class ServidorAFIP {
public:
    // The body's operation element and the answer's body XML (what goes inside soap:Body); an
    // answer beginning with "<" is wrapped in an envelope; "FAULT:" text gives a SOAP fault;
    // "CORTE:" and a body: the first half of its envelope alone (an answer cut short).
    using Manejador = std::function<std::string(const SoapAFIP::Elemento &operacion)>;

    // Serves with the certificate and key given, on `puerto` of 127.0.0.1 (0: any free one); the
    // logins' signatures are verified against the authority file `autoridadFirmas`. Raises
    // std::runtime_error when the port cannot be taken.
    ServidorAFIP(const QString &certificado, const QString &clave, const QString &autoridadFirmas,
                 int puerto = 0);
    virtual ~ServidorAFIP();
    ServidorAFIP(const ServidorAFIP &) = delete;
    ServidorAFIP &operator=(const ServidorAFIP &) = delete;

    // Stops listening and waits for the requests being answered: after it no handler runs, so what
    // the handlers read may go. A fixture calls it before it frees anything they read.
    void detener();

    QString url(const char *ruta) const;
    int puerto() const { return m_puerto; }

    // Login answers: by default a ticket whose expiry is the request's, token "TOKEN-<n>".
    Manejador wsaa;
    Manejador wsfe;
    Manejador wsfex;
    // The taxpayer register (personaServiceA5): the simulated register's people unless told otherwise.
    Manejador padron = respuestaPadron;
    // A login's answer from what the login said, in place of wsaa (a ticket: respuestaIngreso).
    std::function<std::string(const LoginRecibido &)> ingreso;
    // Raw handling of a path (garbage, HTTP errors, cut answers, silence), in place of the above.
    std::function<void(const httplib::Request &, httplib::Response &)> crudo;
    // The same for the register's path alone.
    std::function<void(const httplib::Request &, httplib::Response &)> crudoPadron;

    std::mutex m;
    QList<LoginRecibido> logins;
    QList<SoapAFIP::Elemento> operaciones; // voucher operations received, in order
    // The faults of requests the services could not read (an element in a namespace its schema does
    // not give it, XML that is not well formed), in order; no handler saw those requests.
    QStringList rechazos;
    std::function<void()> alIngresar; // runs inside a login, before it answers

    static std::string sobre(const std::string &cuerpo);
    // The login answer (its body) with a ticket for that login's times, token and sign.
    static std::string respuestaIngreso(const LoginRecibido &l, const QString &token, const QString &sign);
    // The same for a ticket of the times given (ISO 8601 texts).
    static std::string respuestaIngreso(const QString &generacion, const QString &expiracion,
                                        const QString &token, const QString &sign);
    static std::string falla(const std::string &texto);

private:
    void atender(const httplib::Request &req, httplib::Response &res, int servicio);
    QString m_autoridadFirmas;
    httplib::SSLServer m_srv;
    int m_puerto = 0;
    std::thread m_hilo;
    std::atomic<int> m_tickets{0};
};

} // namespace agencia
