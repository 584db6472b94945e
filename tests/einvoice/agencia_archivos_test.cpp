// The simulated agency's files: its state survives a restart (and a state it cannot read stops it,
// rather than numbering again from zero), the login tickets it gave among it, and its authority
// becomes the program's homologation authority only where no other authority is installed.
#include "agencia/agencia_simulada.h"
#include "einvoice/componentes_afip.h"
#include "einvoice/servidor_afip_prueba.h"
#include "platform/reloj.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString CuitEmisor = QStringLiteral("30712345671");

QByteArray contenidoDe(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AgenciaArchivos, ElEstadoSobreviveAUnReinicio)
{
    QTemporaryDir d;
    const QString estado = d.filePath(QStringLiteral("estado.json"));
    agencia::AgenciaSimulada::Comprobante c;
    c.numero = 42;
    c.fecha = QStringLiteral("20261229");
    c.total = QStringLiteral("10890.00");
    c.cae = QStringLiteral("70000000000042");
    c.vencimiento = QStringLiteral("20270108");
    {
        agencia::AgenciaSimulada a(prueba::CertificadosPrueba::get(), 0, estado);
        a.agregar(CuitEmisor, 6, 2, c);
    }
    // Its owner's alone.
    EXPECT_TRUE(QFile::permissions(estado).testFlag(QFileDevice::WriteOwner));
    EXPECT_FALSE(QFile::permissions(estado) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    {
        agencia::AgenciaSimulada a(prueba::CertificadosPrueba::get(), 0, estado);
        const auto v = a.comprobantes(CuitEmisor, 6, 2);
        ASSERT_EQ(v.size(), 1);
        EXPECT_EQ(v[0].numero, 42);
        EXPECT_EQ(v[0].cae, c.cae);
        EXPECT_EQ(v[0].vencimiento, c.vencimiento);
        EXPECT_TRUE(a.comprobantes(CuitEmisor, 1, 2).isEmpty());
    }
    // Half a file: the agency does not start.
    const QByteArray entero = contenidoDe(estado);
    QFile f(estado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(entero.left(entero.size() / 2));
    f.close();
    EXPECT_THROW(agencia::AgenciaSimulada(prueba::CertificadosPrueba::get(), 0, estado), std::runtime_error);
}

// The program keeps the ticket it was given across restarts of either side: a restarted agency takes
// its token until the ticket expires (and then refuses it, error 600, and grants a new login), and
// numbers the tokens it gives after the ones it gave before.
TEST(AgenciaArchivos, ElTicketDadoValeTrasUnReinicioHastaQueVence)
{
    using namespace ModFacturacionElectronica;
    struct RelojFalso {
        RelojFalso() { Reloj::usarFalso(QDateTime::currentDateTime()); }
        ~RelojFalso() { Reloj::usarReal(); }
    } reloj;
    const prueba::CertificadosPrueba &c = prueba::CertificadosPrueba::get();
    QTemporaryDir d;
    const QString estado = d.filePath(QStringLiteral("estado.json"));
    // A login for the domestic service asking an hour (the service gives twelve); its token, ""
    // when refused.
    const auto ingresar = [&](agencia::AgenciaSimulada &a) {
        WSAA wsaa;
        wsaa.Conectar(QString(), a.url("/homo/ws/services/LoginCms"), QString(), QString(), c.ca);
        wsaa.LoginCMS(wsaa.SignTRA(wsaa.CreateTRA(QStringLiteral("wsfe"), 3600), c.firmante, c.firmanteKey));
        return wsaa.token;
    };
    // The last number asked with the token: granted or refused.
    const auto consultar = [&](agencia::AgenciaSimulada &a, const QString &token) {
        WSFEv1 fe;
        fe.LanzarExcepciones = false;
        fe.Conectar(QString(), a.url("/homo/wsfev1/service.asmx"), QString(), QString(), c.ca);
        fe.token = token;
        fe.sign = QStringLiteral("SIGN");
        fe.Cuit = CuitEmisor;
        return fe.CompUltimoAutorizado(6, QStringLiteral("2")).has_value();
    };
    QString token;
    {
        agencia::AgenciaSimulada a(c, 0, estado);
        token = ingresar(a);
        ASSERT_EQ(token, QStringLiteral("TOKEN-wsfe-1"));
    }
    agencia::AgenciaSimulada a(c, 0, estado);
    EXPECT_TRUE(consultar(a, token));
    EXPECT_FALSE(consultar(a, QStringLiteral("TOKEN-wsfe-9")));
    EXPECT_EQ(ingresar(a), QString()); // coe.alreadyAuthenticated: the kept ticket is still valid
    EXPECT_EQ(a.ingresosRechazados(), 1);
    EXPECT_EQ(a.tokensRechazados(), 1);

    Reloj::avanzar((12 * 3600 + 1) * 1000); // the service's twelve hours, not the hour asked
    EXPECT_FALSE(consultar(a, token));
    EXPECT_EQ(a.tokensRechazados(), 2);
    const QString nuevo = ingresar(a);
    EXPECT_EQ(nuevo, QStringLiteral("TOKEN-wsfe-2"));
    EXPECT_TRUE(consultar(a, nuevo));
}

TEST(AgenciaArchivos, LaAutoridadDeHomologacionSoloReemplazaLaDeUnaAgencia)
{
    const QString nueva = prueba::CertificadosPrueba::get().ca;
    QTemporaryDir d;
    // Another simulated agency's authority, and one that is not a simulated agency's.
    agencia::crearAutoridad(d.path(), QStringLiteral("vieja"), 3);
    QProcess p;
    p.setWorkingDirectory(d.path());
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
             QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("afip.key"),
             QStringLiteral("-out"), QStringLiteral("afip.crt"), QStringLiteral("-days"), QStringLiteral("3"),
             QStringLiteral("-subj"), QStringLiteral("/CN=Computadores Test")});
    ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0);
    const struct {
        const char *caso;
        const char *previa; // the file already there, none when null
        bool instala;
    } casos[] = {
        {"ninguna", nullptr, true},
        {"la misma", "ca", true},
        {"de otra agencia simulada", "vieja.crt", true},
        {"de AFIP", "afip.crt", false},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        QTemporaryDir programa;
        const QString destino = programa.filePath(QStringLiteral("afip_ca_info_homo.crt"));
        if (k.previa) {
            ASSERT_TRUE(QFile::copy(
                QLatin1String(k.previa) == u"ca" ? nueva : d.filePath(QLatin1String(k.previa)), destino));
        }
        const QByteArray antes = contenidoDe(destino);
        const QString error = agencia::instalarAutoridadHomologacion(nueva, programa.path());
        EXPECT_EQ(error.isEmpty(), k.instala) << error.toStdString();
        EXPECT_EQ(contenidoDe(destino), k.instala ? contenidoDe(nueva) : antes);
        if (!k.instala) {
            EXPECT_TRUE(error.contains(destino));
        }
    }
}

} // namespace
