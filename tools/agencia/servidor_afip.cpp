#include "agencia/servidor_afip.h"

#include "platform/errorvb.h"
#include "platform/secretos/secretos.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <stdexcept>

namespace agencia {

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

// A key file: its owner's only.
void privado(const QString &ruta)
{
    if (!QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw std::runtime_error("no se pudieron fijar los permisos de " + ruta.toStdString());
}

// What the name of every simulated agency's authority holds.
const char *const MarcaAutoridad = "Agencia simulada (solo pruebas locales)";

const QStringList ClaveEC = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

// A certificate's name as RFC 2253 writes it ("serialNumber=CUIT 30712345671,CN=...").
QString nombreDe(const X509_NAME *nombre)
{
    BIO *salida = BIO_new(BIO_s_mem());
    X509_NAME_print_ex(salida, nombre, 0, XN_FLAG_RFC2253);
    char *bytes = nullptr;
    const long largo = BIO_get_mem_data(salida, &bytes);
    const QString texto = QString::fromUtf8(bytes, int(largo));
    BIO_free(salida);
    return texto;
}

std::string xmlEscapado(const QString &texto)
{
    return texto.toHtmlEscaped().toStdString();
}

const QString EspacioSobre = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Each service's namespace and whether its schema qualifies the elements inside the operation
// (the login and voucher services do; the taxpayer register, elementFormDefault="unqualified",
// does not), by the order of the routes.
struct EsquemaServicio {
    const char *espacio;
    bool hijosCalificados;
};
constexpr EsquemaServicio Esquemas[] = {
    {"http://wsaa.view.sua.dvadac.desein.afip.gov", true},
    {"http://ar.gov.afip.dif.FEV1/", true},
    {"http://ar.gov.afip.dif.fexv1/", true},
    {"http://a5.soap.ws.server.puc.sr/", false},
};

// The request's operation read as the service's own SOAP stack reads it, by namespace: the
// envelope and body in SOAP's, the operation in the service's, each element inside it in the
// namespace its schema gives (the service's, or none). Any other is a fault, whose text is returned
// (the operation left as read so far); empty when the request is sound.
QString leerOperacion(const std::string &cuerpo, const EsquemaServicio &esquema,
                      SoapAFIP::Elemento &operacion)
{
    const QString espacio = QString::fromLatin1(esquema.espacio);
    const QString espacioHijos = esquema.hijosCalificados ? espacio : QString();
    QXmlStreamReader r(QByteArray::fromStdString(cuerpo));
    QList<SoapAFIP::Elemento> pila; // from the operation down
    int nivel = 0;                  // depth of the current element (1: the envelope)
    bool enCuerpo = false, leida = false;
    auto inesperado = [&]() {
        return QStringLiteral("Unmarshalling Error: unexpected element (uri:\"%1\", local:\"%2\")")
            .arg(r.namespaceUri().toString(), r.name().toString());
    };
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++nivel;
            const QStringView uri = r.namespaceUri();
            if (nivel == 1) {
                if (uri != EspacioSobre || r.name() != u"Envelope")
                    return QStringLiteral("VersionMismatch: ") + inesperado();
            } else if (nivel == 2) {
                if (uri != EspacioSobre)
                    return inesperado();
                enCuerpo = r.name() == u"Body";
            } else if (enCuerpo && nivel == 3) {
                if (leida || uri != espacio)
                    return inesperado();
                pila.append(SoapAFIP::Elemento{r.name().toString(), {}, {}});
            } else if (enCuerpo) {
                if (uri != espacioHijos)
                    return inesperado();
                pila.append(SoapAFIP::Elemento{r.name().toString(), {}, {}});
            }
        } else if (r.isCharacters() && !pila.isEmpty()) {
            pila.last().texto += r.text();
        } else if (r.isEndElement()) {
            if (enCuerpo && nivel >= 3 && !pila.isEmpty()) {
                SoapAFIP::Elemento e = pila.takeLast();
                if (!e.hijos.isEmpty())
                    e.texto = e.texto.trimmed();
                if (pila.isEmpty()) {
                    operacion = std::move(e);
                    leida = true;
                } else {
                    pila.last().hijos.append(std::move(e));
                }
            }
            if (nivel == 2)
                enCuerpo = false;
            --nivel;
        }
    }
    if (r.hasError())
        return QStringLiteral("Client: the request is not well formed XML (") + r.errorString() + u')';
    if (!leida)
        return QStringLiteral("Client: the body holds no operation");
    return QString();
}

} // namespace

void crearAutoridad(const QString &carpeta, const QString &nombre, int dias, bool soloLoopback)
{
    QStringList extensiones{QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                            QStringLiteral("-addext"),
                            QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")};
    if (soloLoopback)
        extensiones << QStringLiteral("-addext")
                    << QStringLiteral("nameConstraints=critical,permitted;IP:127.0.0.0/255.0.0.0,"
                                      "permitted;DNS:localhost");
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ClaveEC +
                QStringList{QStringLiteral("-keyout"), nombre + QStringLiteral(".key"),
                            QStringLiteral("-out"), nombre + QStringLiteral(".crt"), QStringLiteral("-days"),
                            QString::number(dias), QStringLiteral("-subj"),
                            QStringLiteral("/CN=") + QLatin1String(MarcaAutoridad) + u' ' + nombre} +
                extensiones,
            carpeta);
    privado(QDir(carpeta).filePath(nombre + QStringLiteral(".key")));
}

void emitirCertificado(const QString &carpeta, const QString &nombre, const QString &sujeto,
                       const QString &ca, int dias, bool servidor)
{
    openssl(QStringList{QStringLiteral("req")} + ClaveEC +
                QStringList{QStringLiteral("-keyout"), nombre + QStringLiteral(".key"),
                            QStringLiteral("-out"), nombre + QStringLiteral(".csr"), QStringLiteral("-subj"),
                            sujeto},
            carpeta);
    privado(QDir(carpeta).filePath(nombre + QStringLiteral(".key")));
    escribir(QDir(carpeta).filePath(nombre + QStringLiteral(".ext")),
             servidor ? "subjectAltName=IP:127.0.0.1,DNS:localhost\n" : "keyUsage=digitalSignature\n");
    openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
             nombre + QStringLiteral(".csr"), QStringLiteral("-CA"), ca + QStringLiteral(".crt"),
             QStringLiteral("-CAkey"), ca + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"),
             QStringLiteral("-out"), nombre + QStringLiteral(".crt"), QStringLiteral("-days"),
             QString::number(dias), QStringLiteral("-extfile"), nombre + QStringLiteral(".ext")},
            carpeta);
    QFile::remove(QDir(carpeta).filePath(nombre + QStringLiteral(".csr")));
    QFile::remove(QDir(carpeta).filePath(nombre + QStringLiteral(".ext")));
}

Certificados asegurarCertificados(const QString &carpeta, int dias, const QString &sujetoFirmante)
{
    if (!Secretos::crearCarpetaPrivada(carpeta))
        throw std::runtime_error("no se pudo crear la carpeta " + carpeta.toStdString());
    const QDir d(carpeta);
    Certificados c;
    c.carpeta = d.absolutePath();
    auto ruta = [&](const char *n) { return d.absoluteFilePath(QString::fromLatin1(n)); };
    c.ca = ruta("ca.crt");
    c.caKey = ruta("ca.key");
    c.servidor = ruta("servidor.crt");
    c.servidorKey = ruta("servidor.key");
    c.firmante = ruta("firmante.crt");
    c.firmanteKey = ruta("firmante.key");
    auto hay = [](const QString &crt, const QString &key) {
        return QFile::exists(crt) && QFile::exists(key);
    };
    // A new authority issues everything again: what an earlier one issued would not verify.
    const bool nueva = !hay(c.ca, c.caKey);
    if (nueva)
        crearAutoridad(carpeta, QStringLiteral("ca"), dias);
    if (nueva || !hay(c.servidor, c.servidorKey))
        emitirCertificado(carpeta, QStringLiteral("servidor"), QStringLiteral("/CN=127.0.0.1"),
                          QStringLiteral("ca"), dias, true);
    if (nueva || !hay(c.firmante, c.firmanteKey))
        emitirCertificado(carpeta, QStringLiteral("firmante"), sujetoFirmante, QStringLiteral("ca"), dias,
                          false);
    return c;
}

namespace {

QByteArray contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

QString instalarAutoridadHomologacion(const QString &autoridad, const QString &carpetaPrograma)
{
    const QString destino = QDir(carpetaPrograma).filePath(QStringLiteral("afip_ca_info_homo.crt"));
    const QByteArray nueva = contenido(autoridad);
    if (nueva.isEmpty())
        return QStringLiteral("no se pudo leer %1").arg(autoridad);
    if (QFile::exists(destino)) {
        if (contenido(destino) == nueva)
            return QString();
        QProcess p;
        p.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-noout"),
                                            QStringLiteral("-subject"), QStringLiteral("-in"), destino});
        const bool simulada = p.waitForFinished(30000) && p.exitCode() == 0 &&
                              p.readAllStandardOutput().contains(MarcaAutoridad);
        if (!simulada)
            return QStringLiteral(
                       "%1 tiene una autoridad de homologación que no es la de una agencia simulada (la "
                       "de AFIP, seguramente): no se reemplaza, y el programa de esa carpeta no "
                       "confiará en esta agencia.")
                .arg(destino);
        if (!QFile::remove(destino))
            return QStringLiteral("no se pudo reemplazar %1").arg(destino);
    }
    if (!QFile::copy(autoridad, destino))
        return QStringLiteral("no se pudo escribir %1").arg(destino);
    return QString();
}

ServidorAFIP::ServidorAFIP(const QString &certificado, const QString &clave, const QString &autoridadFirmas,
                           int puerto)
    : m_autoridadFirmas(autoridadFirmas),
      m_srv(QFile::encodeName(certificado).constData(), QFile::encodeName(clave).constData())
{
    if (!m_srv.is_valid())
        throw std::runtime_error("no se pudo leer el certificado del servidor " + certificado.toStdString());
    auto ruta = [this](int servicio) {
        return [this, servicio](const httplib::Request &req, httplib::Response &res) {
            atender(req, res, servicio);
        };
    };
    m_srv.Post(R"(/.*LoginCms)", ruta(0));
    m_srv.Post(R"(/.*wsfev1/service\.asmx)", ruta(1));
    m_srv.Post(R"(/.*wsfexv1/service\.asmx)", ruta(2));
    m_srv.Post(R"(/.*personaServiceA5)", ruta(3));
    if (puerto == 0) {
        m_puerto = m_srv.bind_to_any_port("127.0.0.1");
    } else if (m_srv.bind_to_port("127.0.0.1", puerto)) {
        m_puerto = puerto;
    } else {
        m_puerto = -1;
    }
    if (m_puerto <= 0)
        throw std::runtime_error("no se pudo escuchar en 127.0.0.1:" + std::to_string(puerto));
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
    return respuestaIngreso(l.generacion, l.expiracion, token, sign);
}

std::string ServidorAFIP::respuestaIngreso(const QString &generacion, const QString &expiracion,
                                           const QString &token, const QString &sign)
{
    const QString ticket =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><loginTicketResponse version=\"1.0\"><header>"
            "<generationTime>%1</generationTime><expirationTime>%2</expirationTime></header>"
            "<credentials><token>%3</token><sign>%4</sign></credentials>"
            "</loginTicketResponse>")
            .arg(generacion, expiracion, token.toHtmlEscaped(), sign.toHtmlEscaped());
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
    if (const QString error = leerOperacion(req.body, Esquemas[servicio], operacion); !error.isEmpty()) {
        {
            std::lock_guard<std::mutex> g(m);
            rechazos.append(error);
        }
        res.status = 500;
        res.set_content(falla(xmlEscapado(error)), "text/xml");
        return;
    }
    std::string respuesta;
    if (servicio == 0) {
        LoginRecibido l;
        l.pedido = operacion;
        const QByteArray der = QByteArray::fromBase64(operacion.texto_de(QStringLiteral("in0")).toLatin1());
        BIO *entrada = BIO_new_mem_buf(der.constData(), int(der.size()));
        CMS_ContentInfo *cms = d2i_CMS_bio(entrada, nullptr);
        BIO_free(entrada);
        QString tra;
        if (cms) {
            X509_STORE *almacen = X509_STORE_new();
            X509_STORE_load_file(almacen, QFile::encodeName(m_autoridadFirmas).constData());
            BIO *salida = BIO_new(BIO_s_mem());
            l.firmaValida = CMS_verify(cms, nullptr, almacen, nullptr, salida, CMS_BINARY) == 1;
            // Who signed: the service knows the client's computer by its certificate's name.
            if (l.firmaValida) {
                STACK_OF(X509) *firmantes = CMS_get0_signers(cms);
                if (firmantes && sk_X509_num(firmantes) > 0)
                    l.firmante = nombreDe(X509_get_subject_name(sk_X509_value(firmantes, 0)));
                sk_X509_free(firmantes);
            }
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
        } catch (const ErrorVB &) {
            // A signed text that is no ticket request: the login is recorded without its fields,
            // and the test that sent it sees an empty service.
            l.servicio.clear();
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

} // namespace agencia
