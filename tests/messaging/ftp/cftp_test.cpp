// Tests of the FTP client object against a loopback pyftpdlib server with explicit TLS required
// (its certificate made at test time and trusted through the installation's authority file).

#include "messaging/ftp/cftp.h"
#include "support/dialogos_prueba.h"
#include "support/servidor_ftp_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

QByteArray bytes(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + 3) % 251);
    return b;
}

void escribir(const QString &ruta, const QByteArray &contenido)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

// Transfers and listings against a plain server, which the installation then allows: the loopback
// server's TLS data connections do not complete a handshake with libcurl. Logins and commands run
// over verified TLS (ClienteFtpTls, ClienteFtpConexion).
class ClienteFtp : public ::testing::Test {
protected:
    explicit ClienteFtp(bool plano = true) : servidor(plano) {}
    void SetUp() override
    {
        modFTP::fijarAutoridadFtp(servidor.autoridad());
        modFTP::fijarFtpSinTls(servidor.plano());
        ftp.SetTransferBinary();
        ftp.SetModePassive();
        ftp.FileTransferProgress = [this](qint64 &a, qint64 &t) { eventos.append({a, t}); };
        ASSERT_TRUE(ftp.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario,
                                       ServidorFtpPrueba::Clave, Valor(servidor.puerto())))
            << ftp.GetLastErrorMessage().toStdString();
    }
    QString local(const QString &nombre) const { return QDir(carpeta.path()).filePath(nombre); }

    ServidorFtpPrueba servidor;
    QTemporaryDir carpeta;
    cFTP ftp;
    QList<QPair<qint64, qint64>> eventos;
};

TEST_F(ClienteFtp, UploadAndDownloadWithProgress)
{
    escribir(local(QStringLiteral("mil.bin")), bytes(1000));
    ASSERT_TRUE(ftp.FTPUploadFile(local(QStringLiteral("mil.bin")), QStringLiteral("mil.bin")))
        << ftp.GetLastErrorMessage().toStdString();
    const QList<QPair<qint64, qint64>> esperados{{255, 1000}, {510, 1000}, {765, 1000}, {1000, 1000}};
    EXPECT_EQ(eventos, esperados);
    EXPECT_EQ(leer(servidor.archivo(QStringLiteral("/mil.bin"))), bytes(1000));

    // An empty local file gives an empty remote one.
    escribir(local(QStringLiteral("vacio.bin")), QByteArray());
    EXPECT_TRUE(ftp.FTPUploadFile(local(QStringLiteral("vacio.bin")), QStringLiteral("/vacio.bin")));
    EXPECT_TRUE(QFile::exists(servidor.archivo(QStringLiteral("/vacio.bin"))));
    EXPECT_EQ(QFileInfo(servidor.archivo(QStringLiteral("/vacio.bin"))).size(), 0);

    // Blank paths: false, the error text as it was.
    const QString antes = ftp.GetLastErrorMessage();
    EXPECT_FALSE(ftp.FTPUploadFile(QStringLiteral("  "), QStringLiteral("x")));
    EXPECT_FALSE(ftp.FTPDownloadFile(local(QStringLiteral("x")), QString()));
    EXPECT_EQ(ftp.GetLastErrorMessage(), antes);
    // A local file that cannot be read fails with a reason.
    EXPECT_FALSE(ftp.FTPUploadFile(local(QStringLiteral("no_existe.bin")), QStringLiteral("/n.bin")));
    EXPECT_FALSE(ftp.GetLastErrorMessage().isEmpty());
    // A remote name holding a line break is refused before anything is sent.
    EXPECT_FALSE(ftp.FTPUploadFile(local(QStringLiteral("mil.bin")), QStringLiteral("a\r\nDELE mil.bin")));
    EXPECT_TRUE(QFile::exists(servidor.archivo(QStringLiteral("/mil.bin"))));

    // Download: the bytes, the last event (size, size); the old file kept after a failure.
    eventos.clear();
    ASSERT_TRUE(ftp.FTPDownloadFile(local(QStringLiteral("bajado.bin")), QStringLiteral("/mil.bin")));
    EXPECT_EQ(leer(local(QStringLiteral("bajado.bin"))), bytes(1000));
    ASSERT_FALSE(eventos.isEmpty());
    EXPECT_EQ(eventos.last(), (QPair<qint64, qint64>{1000, 1000}));
    for (const auto &e : eventos)
        EXPECT_LE(e.first, e.second);
    EXPECT_FALSE(ftp.FTPDownloadFile(local(QStringLiteral("bajado.bin")), QStringLiteral("/vacio.bin")));
    EXPECT_FALSE(ftp.FTPDownloadFile(local(QStringLiteral("nuevo.bin")), QStringLiteral("/falta.bin")));
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("nuevo.bin"))));
    EXPECT_EQ(leer(local(QStringLiteral("bajado.bin"))), bytes(1000));
    const QString error = ftp.GetLastErrorMessage();
    EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("/falta.bin")), -1);
    EXPECT_EQ(ftp.GetLastErrorMessage(), error);
    EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("/mil.bin")), 1000);
}

class ClienteFtpTls : public ClienteFtp {
protected:
    ClienteFtpTls() : ClienteFtp(false) {}
};

TEST_F(ClienteFtpTls, FoldersAndCommands)
{
    ASSERT_TRUE(ftp.CreateFTPDirectory(QStringLiteral("/x")));
    ASSERT_TRUE(ftp.SetFTPDirectory(QStringLiteral("/x")));
    ftp.FtpCreaArbolDirectorios(Valor(QStringLiteral("a//b/")));
    EXPECT_TRUE(QFileInfo(servidor.archivo(QStringLiteral("/a/b"))).isDir());
    EXPECT_EQ(ftp.GetFTPDirectory(), QStringLiteral("/a/b"));
    ftp.FtpCreaArbolDirectorios(Valor(QStringLiteral("a//b/"))); // there already: same end
    EXPECT_EQ(ftp.GetFTPDirectory(), QStringLiteral("/a/b"));

    escribir(servidor.archivo(QStringLiteral("/a/b/f.txt")), "hola");
    EXPECT_TRUE(ftp.RenameFTPFile(QStringLiteral("f.txt"), QStringLiteral("g.txt")));
    EXPECT_TRUE(QFile::exists(servidor.archivo(QStringLiteral("/a/b/g.txt"))));
    EXPECT_TRUE(ftp.DeleteFTPFile(QStringLiteral("g.txt")));
    EXPECT_FALSE(QFile::exists(servidor.archivo(QStringLiteral("/a/b/g.txt"))));
    EXPECT_TRUE(ftp.SetFTPDirectory(QStringLiteral("..")));
    EXPECT_TRUE(ftp.RemoveFTPDirectory(QStringLiteral("b")));
    EXPECT_FALSE(QFileInfo::exists(servidor.archivo(QStringLiteral("/a/b"))));

    // Refusals: false with the server's reply; the folder unchanged.
    EXPECT_FALSE(ftp.DeleteFTPFile(QStringLiteral("no_esta.txt")));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith(QStringLiteral("550")))
        << ftp.GetLastErrorMessage().toStdString();
    EXPECT_FALSE(ftp.SetFTPDirectory(QStringLiteral("/no_esta")));
    EXPECT_EQ(ftp.GetFTPDirectory(), QStringLiteral("/a"));
    EXPECT_FALSE(ftp.RenameFTPFile(QStringLiteral("nada"), QStringLiteral("otra")));
}

TEST_F(ClienteFtp, ListingOfAFolder)
{
    QDir().mkpath(servidor.archivo(QStringLiteral("/d/sub")));
    escribir(servidor.archivo(QStringLiteral("/d/Nota.txt")), bytes(300));
    escribir(servidor.archivo(QStringLiteral("/d/nota.txt")), bytes(10));
    escribir(servidor.archivo(QStringLiteral("/d/.oculto")), "x");
    ASSERT_TRUE(ftp.SetFTPDirectory(QStringLiteral("/d")));
    auto lista = ftp.GetDirectoryListing(QStringLiteral("*.*"));
    ASSERT_TRUE(lista) << ftp.GetLastErrorMessage().toStdString();
    EXPECT_EQ(lista->Count(), 4); // both letter cases listed
    EXPECT_TRUE(lista->Item(QStringLiteral("sub")).Directory);
    EXPECT_FALSE(lista->Item(QStringLiteral("sub")).Normal);
    EXPECT_EQ(lista->Item(QStringLiteral("Nota.txt")).FileSize, 300);
    EXPECT_TRUE(lista->Item(QStringLiteral("Nota.txt")).Normal);
    EXPECT_EQ(lista->Item(QStringLiteral("nota.txt")).FileSize, 10);
    EXPECT_TRUE(lista->Item(QStringLiteral(".oculto")).Hidden);
    EXPECT_TRUE(lista->Item(QStringLiteral("Nota.txt")).LastWriteTime.isValid());

    // An empty folder: none, no error text; Directory then gives an empty list.
    const QString antes = ftp.GetLastErrorMessage();
    ASSERT_TRUE(ftp.SetFTPDirectory(QStringLiteral("sub")));
    EXPECT_FALSE(ftp.GetDirectoryListing());
    EXPECT_EQ(ftp.GetLastErrorMessage(), antes);
    EXPECT_EQ(ftp.Directory().Count(), 0);
}

TEST(ClienteFtpConexion, RefusedLoginPortAndPlainFtp)
{
    ServidorFtpPrueba servidor;
    modFTP::fijarAutoridadFtp(servidor.autoridad());
    cFTP ftp;
    ftp.SetModePassive();
    EXPECT_FALSE(ftp.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario,
                                    QStringLiteral("mala"), Valor(servidor.puerto())));
    EXPECT_FALSE(ftp.GetLastErrorMessage().isEmpty());
    EXPECT_FALSE(ftp.GetLastErrorMessage().contains(QStringLiteral("mala")));
    EXPECT_FALSE(ftp.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario,
                                    ServidorFtpPrueba::Clave, Valor(70000)));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith(QStringLiteral("InternetConnect error code: ")));
    // Without the authority the certificate is not trusted: nothing is sent in clear.
    modFTP::fijarAutoridadFtp(QString());
    EXPECT_FALSE(ftp.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario,
                                    ServidorFtpPrueba::Clave, Valor(servidor.puerto())));
    // The next command after the failures works.
    modFTP::fijarAutoridadFtp(servidor.autoridad());
    EXPECT_TRUE(ftp.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario,
                                   ServidorFtpPrueba::Clave, Valor(servidor.puerto())));

    // A plain server: refused unless the installation allows plain FTP.
    ServidorFtpPrueba plano(true);
    EXPECT_FALSE(ftp.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario,
                                    ServidorFtpPrueba::Clave, Valor(plano.puerto())));
    modFTP::fijarFtpSinTls(true);
    EXPECT_TRUE(ftp.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario,
                                   ServidorFtpPrueba::Clave, Valor(plano.puerto())));
    modFTP::fijarFtpSinTls(false);
}

TEST(ClienteFtpTextos, MegabyteText)
{
    EXPECT_EQ(cFTP::MuestraMB(262144, 1048576), QStringLiteral(",25 de 1,00 MB"));
    EXPECT_EQ(cFTP::MuestraMB(qint64(3) << 30, qint64(3) << 30), QStringLiteral("3.072,00 de 3.072,00 MB"));
}

} // namespace
