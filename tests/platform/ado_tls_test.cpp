// The link to a PostgreSQL server under TLS: the connection string's SslMode and SslRootCert reach
// the driver, a server whose certificate another authority issued is refused, and which server names
// count as this machine (a link to any other without encryption is told to the operator).
#include "platform/ado/ado.h"
#include "support/base_prueba.h"
#include "support/conexion_cruda.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(ServidorLocal, LasDireccionesDeEsteEquipo)
{
    const struct {
        const char *servidor;
        bool local;
    } casos[] = {
        {"", true},
        {"/var/run/postgresql", true},
        {"localhost", true},
        {"LOCALHOST", true},
        {"127.0.0.1", true},
        {"127.8.9.10", true},
        {"::1", true},
        {"[::1]", true},
        {"db1", false},
        {"10.0.0.5", false},
        {"192.168.1.2", false},
        {"localhost.ejemplo.com", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ADODB::servidorLocal(QString::fromLatin1(c.servidor)), c.local) << c.servidor;
}

TEST(ClavesTls, SoloLasQueEstan)
{
    const ADODB::DatosConexion d = ADODB::leerCadenaConexion(
        QStringLiteral("PROVIDER=SQLOLEDB;Server=db1,5432;Database =e;UId=u;Pwd=p; sslmode = verify-full ;"
                       "SslRootCert=/etc/kd/autoridad del servidor.crt;"));
    EXPECT_EQ(d.modoTls, QStringLiteral("verify-full"));
    EXPECT_EQ(d.autoridadTls, QStringLiteral("/etc/kd/autoridad del servidor.crt"));
    EXPECT_EQ(ADODB::clavesTls(d),
              QStringLiteral("SslMode=verify-full;SslRootCert=/etc/kd/autoridad del servidor.crt;"));
    EXPECT_EQ(ADODB::clavesTls(ADODB::DatosConexion{}), QString());
    // The driver's options: each value quoted for libpq, so a blank, an apostrophe or a backslash
    // stays inside it and adds no option.
    EXPECT_EQ(ADODB::opcionesTlsPostgres(d),
              QStringLiteral("sslmode='verify-full';sslrootcert='/etc/kd/autoridad del servidor.crt'"));
    ADODB::DatosConexion raro;
    raro.autoridadTls = QStringLiteral("/srv/o'brien\\ca.crt' sslmode='disable");
    EXPECT_EQ(ADODB::opcionesTlsPostgres(raro),
              QStringLiteral("sslrootcert='/srv/o\\'brien\\\\ca.crt\\' sslmode=\\'disable'"));
    EXPECT_EQ(ADODB::opcionesTlsPostgres(ADODB::DatosConexion{}), QString());
}

class EnlaceTls : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!prueba::pruebaEnPostgres())
            GTEST_SKIP() << "sólo en la corrida sobre PostgreSQL";
        autoridad = prueba::conninfoPostgres().value(QStringLiteral("sslrootcert"));
        if (autoridad.isEmpty())
            GTEST_SKIP() << "KD_PG no indica la autoridad del servidor (sslrootcert)";
    }
    QString autoridad;
};

TEST_F(EnlaceTls, ElServidorVerificadoSeUsaCifradoYUnoDeOtraAutoridadSeRechaza)
{
    // The whole run connects this way: verified, encrypted.
    const QString cadena = prueba::cadenaServidorPostgres();
    ASSERT_TRUE(cadena.contains(QStringLiteral("SslMode=verify-full;")));
    {
        ADODB::Connection cn;
        cn.Open(cadena);
        auto rs = cn.Execute(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"));
        ASSERT_TRUE(rs && !rs->Eof());
        EXPECT_TRUE(rs->Fields(0).Value().CBool());
    }

    // An authority that did not issue the server's certificate: no connection.
    QTemporaryDir dir;
    QProcess openssl;
    openssl.setWorkingDirectory(dir.path());
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), QStringLiteral("otra.key"), QStringLiteral("-out"),
                   QStringLiteral("otra.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=otra")});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
    const QString ajena =
        QString(cadena).replace(autoridad, QDir(dir.path()).filePath(QStringLiteral("otra.crt")));
    ASSERT_NE(ajena, cadena);
    ADODB::Connection cn;
    try {
        cn.Open(ajena);
        ADD_FAILURE() << "se conectó con una autoridad ajena";
    } catch (const ErrorVB &e) {
        EXPECT_TRUE(e.Description.contains(QStringLiteral("certificado no se verificó")))
            << e.Description.toStdString();
    }
    EXPECT_NE(cn.State(), ADODB::adStateOpen);
}

} // namespace
