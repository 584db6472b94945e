// The links to the tax agency: an address that is not https is refused before anything is sent, a key
// file other users may read is not used, the authority file comes from the settings folder, and a
// server with short Diffie-Hellman parameters is refused in plain words unless the installation allows
// the lower security level for the agency's configured hosts.
#include "einvoice/conexion_afip.h"
#include "einvoice/servicio_afip_prueba.h"
#include "platform/errorvb.h"
#include "platform/ini.h"

#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

using namespace ModFacturacionElectronica;
using prueba::CertificadosPrueba;

const std::string RespuestaDummy =
    "<FEDummyResponse><FEDummyResult><AppServer>OK</AppServer><DbServer>OK</DbServer>"
    "<AuthServer>OK</AuthServer></FEDummyResult></FEDummyResponse>";

// A loopback server (plain or TLS) that answers every POST with the dummy answer and counts what
// reaches it. Started by escuchar(), after the caller has set its server up; stopped when it goes.
template <class Servidor> class EnLoopback {
public:
    template <class... Argumentos>
    explicit EnLoopback(Argumentos &&...a) : srv(std::forward<Argumentos>(a)...)
    {
    }
    ~EnLoopback()
    {
        srv.stop();
        if (m_hilo.joinable())
            m_hilo.join();
    }
    void escuchar()
    {
        srv.Post(R"(/.*)", [this](const httplib::Request &, httplib::Response &res) {
            ++pedidos;
            res.set_content(prueba::ServidorAFIP::sobre(RespuestaDummy), "text/xml");
        });
        m_puerto = srv.bind_to_any_port("127.0.0.1");
        m_hilo = std::thread([this] { srv.listen_after_bind(); });
        while (!srv.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    QString url(const char *esquema, const char *host, const char *ruta) const
    {
        return QStringLiteral("%1://%2:%3%4")
            .arg(QLatin1String(esquema), QLatin1String(host))
            .arg(m_puerto)
            .arg(QLatin1String(ruta));
    }
    std::atomic<int> pedidos{0};
    Servidor srv;

private:
    int m_puerto = 0;
    std::thread m_hilo;
};

// Plain HTTP.
class ServidorEnClaro : public EnLoopback<httplib::Server> {
public:
    ServidorEnClaro() { escuchar(); }
    QString url(const char *ruta) const { return EnLoopback::url("http", "127.0.0.1", ruta); }
};

void openssl(const QStringList &argumentos, const QString &carpeta)
{
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.start(QStringLiteral("openssl"), argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error("openssl " + argumentos.join(u' ').toStdString());
}

// An RSA server certificate of the test authority (DHE ciphers sign with RSA) and 1024-bit
// Diffie-Hellman parameters, made once.
struct ArchivosDH {
    QString crt, key, parametros;
    static const ArchivosDH &get()
    {
        static QTemporaryDir carpeta;
        static const ArchivosDH a = [] {
            const CertificadosPrueba &c = CertificadosPrueba::get();
            const QString d = carpeta.path();
            openssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                     QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("dh.key"),
                     QStringLiteral("-out"), QStringLiteral("dh.csr"), QStringLiteral("-subj"),
                     QStringLiteral("/CN=dh")},
                    d);
            QFile ext(QDir(d).filePath(QStringLiteral("dh.ext")));
            if (!ext.open(QIODevice::WriteOnly) ||
                ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0)
                throw std::runtime_error("no se pudo escribir dh.ext");
            ext.close();
            openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                     QStringLiteral("dh.csr"), QStringLiteral("-CA"), c.ca, QStringLiteral("-CAkey"), c.caKey,
                     QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("dh.crt"),
                     QStringLiteral("-days"), QStringLiteral("3"), QStringLiteral("-extfile"),
                     QStringLiteral("dh.ext")},
                    d);
            // DSA-style parameters: as short as the old servers', made in a moment.
            openssl({QStringLiteral("dhparam"), QStringLiteral("-dsaparam"), QStringLiteral("-out"),
                     QStringLiteral("dh1024.pem"), QStringLiteral("1024")},
                    d);
            return ArchivosDH{QDir(d).filePath(QStringLiteral("dh.crt")),
                              QDir(d).filePath(QStringLiteral("dh.key")),
                              QDir(d).filePath(QStringLiteral("dh1024.pem"))};
        }();
        return a;
    }
};

// A loopback HTTPS server as the agency's old hosts were: TLS 1.2 only, Diffie-Hellman key exchange
// only, with 1024-bit parameters.
class ServidorDHCorto : public EnLoopback<httplib::SSLServer> {
public:
    ServidorDHCorto()
        : EnLoopback(QFile::encodeName(ArchivosDH::get().crt).constData(),
                     QFile::encodeName(ArchivosDH::get().key).constData())
    {
        SSL_CTX *ctx = srv.ssl_context();
        SSL_CTX_set_security_level(ctx, 0);
        SSL_CTX_set_max_proto_version(ctx, TLS1_2_VERSION);
        if (SSL_CTX_set_cipher_list(ctx, "DHE-RSA-AES128-GCM-SHA256") != 1)
            throw std::runtime_error("sin cifrados DHE");
        SSL_CTX_set_dh_auto(ctx, 0);
        BIO *bio = BIO_new_file(QFile::encodeName(ArchivosDH::get().parametros).constData(), "r");
        EVP_PKEY *dh = bio ? PEM_read_bio_Parameters(bio, nullptr) : nullptr;
        BIO_free(bio);
        if (!dh || SSL_CTX_set0_tmp_dh_pkey(ctx, dh) != 1)
            throw std::runtime_error("no se pudieron fijar los parámetros DH");
        escuchar();
    }
    QString url(const char *host, const char *ruta) const { return EnLoopback::url("https", host, ruta); }
};

// Whether this machine's OpenSSL still has the Diffie-Hellman (DHE) suites of TLS 1.2: some builds
// leave them out, and then no such server can be reached (nor started) at all.
bool hayCifradosDHE()
{
    SSL_CTX *ctx = SSL_CTX_new(TLS_method());
    const bool hay = ctx && SSL_CTX_set_cipher_list(ctx, "DHE-RSA-AES128-GCM-SHA256:@SECLEVEL=0") == 1;
    ERR_clear_error();
    SSL_CTX_free(ctx);
    return hay;
}

class EnlaceAFIP : public prueba::ConServicioAFIP {
protected:
    void SetUp() override
    {
        ConServicioAFIP::SetUp();
        srv.wsfe = [](const SoapAFIP::Elemento &) { return RespuestaDummy; };
    }
    InicioSolicitud solicitar()
    {
        clsCpteElect cpte;
        return IniciaSolicitudCAE(cpte, QString(), false);
    }
    qsizetype logins()
    {
        std::lock_guard<std::mutex> g(srv.m);
        return srv.logins.size();
    }
    // A call to the address as the clients make it; the failure's text, empty when it went well.
    static QString llamar(const QString &url)
    {
        try {
            QString recibido;
            SoapAFIP::llamar(url, CertificadosPrueba::get().ca, QStringLiteral("FEDummy"),
                             SoapAFIP::sobre(QStringLiteral("http://ar.gov.afip.dif.FEV1/"),
                                             SoapAFIP::Elemento{QStringLiteral("FEDummy"), {}, {}}),
                             std::chrono::seconds(20), &recibido);
            return QString();
        } catch (const ErrorVB &e) {
            return e.Description;
        }
    }
};

TEST_F(EnlaceAFIP, UnaDireccionEnClaroSeRechazaSinEnviarNada)
{
    ServidorEnClaro claro;
    const struct {
        const char *ajuste;
        const char *ruta;
    } casos[] = {
        {"WSAA_URL", "/homo/ws/services/LoginCms"},
        {"WSFE_URL", "/homo/wsfev1/service.asmx?WSDL"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.ajuste);
        for (const auto &otro : casos)
            ajuste(otro.ajuste, srv.url(otro.ruta));
        ajuste(k.ajuste, claro.url(k.ruta));
        const InicioSolicitud r = solicitar();
        EXPECT_FALSE(r.conectado);
        EXPECT_TRUE(r.respuesta.Mensaje.contains(QLatin1String(k.ajuste)))
            << r.respuesta.Mensaje.toStdString();
        EXPECT_TRUE(r.respuesta.Mensaje.contains(QLatin1String("no es https")));
        EXPECT_EQ(logins(), 0);
    }
    // Whatever client makes the call (the taxpayer register's among them), nothing goes in clear.
    ajuste("WSSRPADRON_A5_URL", claro.url("/sr-padron/webservices/personaServiceA5"));
    const QString texto = llamar(claro.url("/sr-padron/webservices/personaServiceA5"));
    EXPECT_TRUE(texto.contains(QLatin1String("WSSRPADRON_A5_URL"))) << texto.toStdString();
    EXPECT_FALSE(llamar(claro.url("/otro")).isEmpty());
    EXPECT_EQ(claro.pedidos, 0);
}

TEST_F(EnlaceAFIP, EnProduccionNingunaDireccionDeEsteEquipoSeUsa)
{
    // The production authority would let every one of these through: the address alone refuses them.
    ajuste("rutaCertificadoAutCertificanteFE", CertificadosPrueba::get().ca);
    const QString puerto = QString::number(QUrl(srv.url("/")).port());
    const struct {
        QString wsaa, wsfe;
        const char *nombrado;
    } casos[] = {
        {srv.url("/ws/services/LoginCms"), srv.url("/wsfev1/service.asmx"), "WSAA_URL"},
        {QStringLiteral("https://localhost:%1/ws/services/LoginCms").arg(puerto),
         srv.url("/wsfev1/service.asmx"), "WSAA_URL"},
        {QStringLiteral("https://[::1]:%1/ws/services/LoginCms").arg(puerto), srv.url("/wsfev1/service.asmx"),
         "WSAA_URL"},
        {QStringLiteral("https://wsaa.afip.gov.ar/ws/services/LoginCms"), srv.url("/wsfev1/service.asmx"),
         "WSFE_URL"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.wsaa.toStdString());
        ajuste("WSAA_URL", k.wsaa);
        ajuste("WSFE_URL", k.wsfe);
        const InicioSolicitud r = solicitar();
        EXPECT_FALSE(r.conectado);
        EXPECT_FALSE(r.homologacion);
        EXPECT_TRUE(r.respuesta.Mensaje.startsWith(QStringLiteral("El ajuste ") + QLatin1String(k.nombrado)))
            << r.respuesta.Mensaje.toStdString();
        EXPECT_TRUE(r.respuesta.Mensaje.contains(QStringLiteral("producción")));
    }
    EXPECT_EQ(logins(), 0);
    // The same server in the test environment is the simulated agency's.
    ajuste("WSAA_URL", srv.url("/homo/ws/services/LoginCms"));
    ajuste("WSFE_URL", srv.url("/homo/wsfev1/service.asmx"));
    const InicioSolicitud r = solicitar();
    EXPECT_TRUE(r.conectado) << r.respuesta.Mensaje.toStdString();
}

TEST_F(EnlaceAFIP, UnaClaveQueOtrosPuedenLeerNoSeUsa)
{
    const QString key = m_carpeta.filePath(QStringLiteral("empresa.key"));
    ASSERT_TRUE(QFile::copy(CertificadosPrueba::get().firmanteKey, key));
    ajuste("RUTA_ARCHIVOPRIVADA", key);
    for (const auto permisos : {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup,
                                QFileDevice::ReadOwner | QFileDevice::ReadOther}) {
        ASSERT_TRUE(QFile::setPermissions(key, permisos));
        const InicioSolicitud r = solicitar();
        EXPECT_FALSE(r.conectado);
        EXPECT_EQ(r.respuesta.Mensaje,
                  QStringLiteral("La clave privada %1 puede ser leída por otros usuarios del equipo y no se "
                                 "usa. Deje el acceso sólo a su dueño (por ejemplo, con \"chmod 600 %1\").")
                      .arg(key));
    }
    EXPECT_EQ(logins(), 0);
    ASSERT_TRUE(QFile::setPermissions(key, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const InicioSolicitud r = solicitar();
    EXPECT_TRUE(r.conectado) << r.respuesta.Mensaje.toStdString();
}

TEST_F(EnlaceAFIP, LaAutoridadSeLeeDeLaCarpetaDeAjustesNoDeLaDelPrograma)
{
    // A foreign authority planted beside the program is not used: the settings folder's is.
    QTemporaryDir programa;
    ASSERT_TRUE(QFile::copy(QDir(CertificadosPrueba::get().carpeta).filePath(QStringLiteral("otra.crt")),
                            QDir(programa.path()).filePath(QStringLiteral("afip_ca_info_homo.crt"))));
    ModGlobal::FijarCarpetaPrograma(programa.path());
    const InicioSolicitud r = solicitar();
    EXPECT_TRUE(r.conectado) << r.respuesta.Mensaje.toStdString();

    // Without the settings folder's file the request stops at the missing authority.
    QFile::remove(m_carpeta.filePath(QStringLiteral("afip_ca_info_homo.crt")));
    EXPECT_FALSE(solicitar().conectado);
    EXPECT_EQ(logins(), 1);
}

TEST_F(EnlaceAFIP, ClavesDHCortasSeExplicanYSoloLosHostsConfiguradosLasAceptanConElAjuste)
{
    if (!hayCifradosDHE())
        GTEST_SKIP() << "el OpenSSL de este equipo no trae los cifrados DHE de TLS 1.2";
    ServidorDHCorto viejo;
    const QString url = viejo.url("127.0.0.1", "/wsfev1/service.asmx");
    ajuste("WSFE_URL", url + QStringLiteral("?WSDL"));

    // Off by default: refused, in words that name the setting.
    const QString texto = llamar(url);
    EXPECT_TRUE(texto.contains(QLatin1String("Diffie-Hellman"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QLatin1String(SoapAFIP::AjusteSeguridadBaja))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QLatin1String("127.0.0.1")));
    EXPECT_EQ(viejo.pedidos, 0);

    // On: the configured host is reached; another host of the same server still is not.
    ajuste(SoapAFIP::AjusteSeguridadBaja, QStringLiteral("SI"));
    EXPECT_EQ(llamar(url).toStdString(), "");
    EXPECT_EQ(viejo.pedidos, 1);
    const QString otroHost = llamar(viejo.url("localhost", "/wsfev1/service.asmx"));
    EXPECT_TRUE(otroHost.contains(QLatin1String("Diffie-Hellman"))) << otroHost.toStdString();
    EXPECT_EQ(viejo.pedidos, 1);
}

} // namespace
