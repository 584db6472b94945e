#pragma once
// A loopback HTTPS server that speaks the tax agency's login and voucher operations, for the tests of
// the e-invoice clients: it verifies each login request's CMS against the test authority, records
// what it was sent and answers as the test says. Certificates (an authority, the server's, the
// signer's and a foreign authority's server) are made once per test process with the openssl tool.
//
//   ServidorAFIP srv;
//   srv.wsfe = [](const SoapAFIP::Elemento &op) { return ServidorAFIP::cuerpo("<FEDummyResult>..."); };
//   wsaa->Conectar({}, srv.url("/homo/ws/services/LoginCms"), {}, {}, CertificadosPrueba::get().ca);

#include "einvoice/soap_afip.h"

#include <atomic>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <QString>
#include <QStringList>
#include <string>
#include <thread>

namespace prueba {

struct CertificadosPrueba {
    QString carpeta;
    QString ca, caKey;             // the test authority
    QString servidor, servidorKey; // 127.0.0.1 / localhost, issued by the authority
    QString firmante, firmanteKey; // the company's signing certificate, issued by the authority
    QString ajeno, ajenoKey;       // a server certificate of a foreign authority
    static const CertificadosPrueba &get();
};

// A login the server received.
struct LoginRecibido {
    bool firmaValida = false;
    QString servicio;
    qint64 segundos = 0; // expiration - generation
    QString generacion, expiracion;
};

class ServidorAFIP {
public:
    // The body's operation element and the answer's body XML (what goes inside soap:Body); an
    // answer beginning with "<" is wrapped in an envelope; "FAULT:" text gives a SOAP fault;
    // "CORTE:" and a body: the first half of its envelope alone (an answer cut short).
    using Manejador = std::function<std::string(const SoapAFIP::Elemento &operacion)>;

    explicit ServidorAFIP(bool certificadoAjeno = false);
    ~ServidorAFIP();

    // Stops listening and waits for the requests being answered: after it no handler runs, so what
    // the handlers read may go. A fixture calls it before it frees anything they read.
    void detener();

    QString url(const char *ruta) const;

    // Login answers: by default a ticket whose expiry is the request's, token "TOKEN-<n>".
    Manejador wsaa;
    Manejador wsfe;
    Manejador wsfex;
    Manejador padron; // the taxpayer register (personaServiceA5)
    // A login's answer from what the login said, in place of wsaa (a ticket: respuestaIngreso).
    std::function<std::string(const LoginRecibido &)> ingreso;
    // Raw handling of a path (garbage, HTTP errors, cut answers, silence), in place of the above.
    std::function<void(const httplib::Request &, httplib::Response &)> crudo;
    // The same for the register's path alone.
    std::function<void(const httplib::Request &, httplib::Response &)> crudoPadron;

    std::mutex m;
    QList<LoginRecibido> logins;
    QList<SoapAFIP::Elemento> operaciones; // voucher operations received, in order
    std::function<void()> alIngresar;      // runs inside a login, before it answers

    static std::string sobre(const std::string &cuerpo);
    // The login answer (its body) with a ticket for that login's times, token and sign.
    static std::string respuestaIngreso(const LoginRecibido &l, const QString &token, const QString &sign);
    static std::string falla(const std::string &texto);

private:
    void atender(const httplib::Request &req, httplib::Response &res, int servicio);
    httplib::SSLServer m_srv;
    int m_puerto = 0;
    std::thread m_hilo;
    std::atomic<int> m_tickets{0};
};

} // namespace prueba
