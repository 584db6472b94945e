#include "einvoice/servidor_afip_prueba.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace prueba {

namespace {

void openssl(const QStringList &argumentos, const QString &carpeta)
{
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.start(QStringLiteral("openssl"), argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error((QStringLiteral("openssl ") + argumentos.join(u' ') + QStringLiteral(": ") +
                                  QString::fromUtf8(p.readAllStandardError()))
                                     .toStdString());
}

void escribir(const QString &ruta, const QByteArray &texto)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
        throw std::runtime_error("no se pudo escribir " + ruta.toStdString());
}

const QStringList ClaveEC = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

void autoridad(const QString &d, const QString &nombre)
{
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ClaveEC +
                QStringList{QStringLiteral("-keyout"), nombre + QStringLiteral(".key"),
                            QStringLiteral("-out"), nombre + QStringLiteral(".crt"), QStringLiteral("-days"),
                            QStringLiteral("3"), QStringLiteral("-subj"), QStringLiteral("/CN=") + nombre},
            d);
}

void emitido(const QString &d, const QString &nombre, const QString &ca, bool servidor)
{
    openssl(QStringList{QStringLiteral("req")} + ClaveEC +
                QStringList{QStringLiteral("-keyout"), nombre + QStringLiteral(".key"),
                            QStringLiteral("-out"), nombre + QStringLiteral(".csr"), QStringLiteral("-subj"),
                            QStringLiteral("/CN=") + nombre},
            d);
    escribir(QDir(d).filePath(nombre + QStringLiteral(".ext")),
             servidor ? "subjectAltName=IP:127.0.0.1,DNS:localhost\n" : "keyUsage=digitalSignature\n");
    openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
             nombre + QStringLiteral(".csr"), QStringLiteral("-CA"), ca + QStringLiteral(".crt"),
             QStringLiteral("-CAkey"), ca + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"),
             QStringLiteral("-out"), nombre + QStringLiteral(".crt"), QStringLiteral("-days"),
             QStringLiteral("3"), QStringLiteral("-extfile"), nombre + QStringLiteral(".ext")},
            d);
}

std::string xmlEscapado(const QString &texto)
{
    return texto.toHtmlEscaped().toStdString();
}

} // namespace

const CertificadosPrueba &CertificadosPrueba::get()
{
    static QTemporaryDir carpeta;
    static const CertificadosPrueba c = [] {
        CertificadosPrueba r;
        r.carpeta = carpeta.path();
        const QString d = carpeta.path();
        autoridad(d, QStringLiteral("ca"));
        autoridad(d, QStringLiteral("otra"));
        emitido(d, QStringLiteral("servidor"), QStringLiteral("ca"), true);
        emitido(d, QStringLiteral("firmante"), QStringLiteral("ca"), false);
        emitido(d, QStringLiteral("ajeno"), QStringLiteral("otra"), true);
        auto ruta = [&](const char *n) { return QDir(d).filePath(QString::fromLatin1(n)); };
        r.ca = ruta("ca.crt");
        r.caKey = ruta("ca.key");
        r.servidor = ruta("servidor.crt");
        r.servidorKey = ruta("servidor.key");
        r.firmante = ruta("firmante.crt");
        r.firmanteKey = ruta("firmante.key");
        r.ajeno = ruta("ajeno.crt");
        r.ajenoKey = ruta("ajeno.key");
        return r;
    }();
    return c;
}

ServidorAFIP::ServidorAFIP(bool certificadoAjeno)
    : m_srv(QFile::encodeName(certificadoAjeno ? CertificadosPrueba::get().ajeno
                                               : CertificadosPrueba::get().servidor)
                .constData(),
            QFile::encodeName(certificadoAjeno ? CertificadosPrueba::get().ajenoKey
                                               : CertificadosPrueba::get().servidorKey)
                .constData())
{
    auto ruta = [this](int servicio) {
        return [this, servicio](const httplib::Request &req, httplib::Response &res) {
            atender(req, res, servicio);
        };
    };
    m_srv.Post(R"(/.*LoginCms)", ruta(0));
    m_srv.Post(R"(/.*wsfev1/service\.asmx)", ruta(1));
    m_srv.Post(R"(/.*wsfexv1/service\.asmx)", ruta(2));
    m_srv.Post(R"(/.*personaServiceA5)", ruta(3));
    m_puerto = m_srv.bind_to_any_port("127.0.0.1");
    m_hilo = std::thread([this] { m_srv.listen_after_bind(); });
    while (!m_srv.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ServidorAFIP::~ServidorAFIP()
{
    detener();
}

void ServidorAFIP::detener()
{
    m_srv.stop();
    if (m_hilo.joinable())
        m_hilo.join();
}

QString ServidorAFIP::url(const char *ruta) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_puerto).arg(QLatin1String(ruta));
}

std::string ServidorAFIP::sobre(const std::string &cuerpo)
{
    return R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)" +
           cuerpo + "</soap:Body></soap:Envelope>";
}

std::string ServidorAFIP::respuestaIngreso(const LoginRecibido &l, const QString &token, const QString &sign)
{
    const QString ticket =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><loginTicketResponse version=\"1.0\"><header>"
            "<generationTime>%1</generationTime><expirationTime>%2</expirationTime></header>"
            "<credentials><token>%3</token><sign>%4</sign></credentials>"
            "</loginTicketResponse>")
            .arg(l.generacion, l.expiracion, token.toHtmlEscaped(), sign.toHtmlEscaped());
    return "<loginCmsResponse><loginCmsReturn>" + xmlEscapado(ticket) +
           "</loginCmsReturn></loginCmsResponse>";
}

std::string ServidorAFIP::falla(const std::string &texto)
{
    return sobre("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + texto +
                 "</faultstring></soap:Fault>");
}

void ServidorAFIP::atender(const httplib::Request &req, httplib::Response &res, int servicio)
{
    if (crudo) {
        crudo(req, res);
        return;
    }
    if (servicio == 3 && crudoPadron) {
        crudoPadron(req, res);
        return;
    }
    SoapAFIP::Elemento operacion;
    try {
        const SoapAFIP::Elemento doc = SoapAFIP::leer(QString::fromStdString(req.body));
        const SoapAFIP::Elemento *body = doc.buscar(QStringLiteral("Body"));
        if (body && !body->hijos.isEmpty())
            operacion = body->hijos.first();
    } catch (...) {
        res.status = 400;
        return;
    }
    std::string respuesta;
    if (servicio == 0) {
        LoginRecibido l;
        const QByteArray der = QByteArray::fromBase64(operacion.texto_de(QStringLiteral("in0")).toLatin1());
        BIO *entrada = BIO_new_mem_buf(der.constData(), int(der.size()));
        CMS_ContentInfo *cms = d2i_CMS_bio(entrada, nullptr);
        BIO_free(entrada);
        QString tra;
        if (cms) {
            X509_STORE *almacen = X509_STORE_new();
            X509_STORE_load_file(almacen, QFile::encodeName(CertificadosPrueba::get().ca).constData());
            BIO *salida = BIO_new(BIO_s_mem());
            l.firmaValida = CMS_verify(cms, nullptr, almacen, nullptr, salida, CMS_BINARY) == 1;
            char *bytes = nullptr;
            const long largo = BIO_get_mem_data(salida, &bytes);
            tra = QString::fromUtf8(bytes, largo);
            BIO_free(salida);
            X509_STORE_free(almacen);
            CMS_ContentInfo_free(cms);
        }
        try {
            const SoapAFIP::Elemento t = SoapAFIP::leer(tra);
            l.servicio = t.texto_de(QStringLiteral("service"));
            l.generacion = t.texto_de(QStringLiteral("generationTime"));
            l.expiracion = t.texto_de(QStringLiteral("expirationTime"));
            l.segundos = QDateTime::fromString(l.generacion, Qt::ISODate)
                             .secsTo(QDateTime::fromString(l.expiracion, Qt::ISODate));
        } catch (...) {
        }
        {
            std::lock_guard<std::mutex> g(m);
            logins.append(l);
        }
        if (alIngresar)
            alIngresar();
        if (ingreso) {
            respuesta = ingreso(l);
        } else if (wsaa) {
            respuesta = wsaa(operacion);
        } else {
            const int n = ++m_tickets;
            respuesta =
                respuestaIngreso(l, QStringLiteral("TOKEN-%1").arg(n), QStringLiteral("SIGN-%1").arg(n));
        }
    } else {
        {
            std::lock_guard<std::mutex> g(m);
            operaciones.append(operacion);
        }
        const Manejador &h = servicio == 1 ? wsfe : servicio == 2 ? wsfex : padron;
        if (h)
            respuesta = h(operacion);
    }
    if (respuesta.rfind("FAULT:", 0) == 0) {
        res.status = 500;
        res.set_content(falla(respuesta.substr(6)), "text/xml");
    } else if (respuesta.rfind("CORTE:", 0) == 0) {
        const std::string entera = sobre(respuesta.substr(6));
        res.set_content(entera.substr(0, entera.size() / 2), "text/xml");
    } else {
        res.set_content(sobre(respuesta), "text/xml");
    }
}

} // namespace prueba
