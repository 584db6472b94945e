#include "platform/errorvb.h"
#include "platform/secretos.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class SecretosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Secretos::fijarArchivoClave(rutaClave());
    }
    void TearDown() override { Secretos::fijarArchivoClave(QString()); }
    QString rutaClave() const { return dir.filePath(QStringLiteral("config/clave.key")); }

    QTemporaryDir dir;
};

TEST_F(SecretosTest, CipherRoundTripsWithoutCommasOrLineBreaks)
{
    const QString casos[] = {
        QString(),
        QStringLiteral("clave"),
        QStringLiteral("uno, dos\r\ntres"),
        QStringLiteral("ñandú € 漢字"),
        QString(5000, u'x'),
    };
    for (const QString &plano : casos) {
        const QString cifrado = Secretos::cifrar(plano);
        EXPECT_TRUE(cifrado.startsWith(QStringLiteral("k1:")));
        EXPECT_FALSE(cifrado.contains(u',') || cifrado.contains(u'\n') || cifrado.contains(u'\r') ||
                     cifrado.contains(u' '))
            << cifrado.toStdString();
        if (!plano.isEmpty()) {
            EXPECT_FALSE(cifrado.contains(plano.left(5)));
        }
        EXPECT_EQ(Secretos::descifrar(cifrado), std::optional<QString>(plano));
    }
    // A fresh nonce every time.
    EXPECT_NE(Secretos::cifrar(QStringLiteral("igual")), Secretos::cifrar(QStringLiteral("igual")));
}

TEST_F(SecretosTest, KeyFileIsCreatedPrivateOnceAndReused)
{
    EXPECT_FALSE(QFileInfo::exists(rutaClave()));
    // Deciphering alone never makes a key.
    EXPECT_EQ(Secretos::descifrar(QStringLiteral("k1:AAAA")), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(rutaClave()));

    const QString cifrado = Secretos::cifrar(QStringLiteral("valor"));
    const QFileInfo info(rutaClave());
    ASSERT_TRUE(info.exists());
    EXPECT_EQ(info.size(), 32);
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    QFile f(rutaClave());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray clave = f.readAll();
    f.close();

    // A new run (cache dropped) reads the same key back.
    Secretos::fijarArchivoClave(QString());
    Secretos::fijarArchivoClave(rutaClave());
    EXPECT_EQ(Secretos::descifrar(cifrado), std::optional<QString>(QStringLiteral("valor")));
    Secretos::cifrar(QStringLiteral("otro"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), clave);

    // Another installation's key cannot read it.
    Secretos::fijarArchivoClave(dir.filePath(QStringLiteral("otra/clave.key")));
    Secretos::cifrar(QStringLiteral("crea la otra clave"));
    EXPECT_EQ(Secretos::descifrar(cifrado), std::nullopt);
}

TEST_F(SecretosTest, DamagedKeyFileIsNeverReplaced)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(rutaClave()).absolutePath()));
    QFile f(rutaClave());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("corta");
    f.close();
    EXPECT_THROW(Secretos::cifrar(QStringLiteral("x")), ErrorVB);
    EXPECT_EQ(QFileInfo(rutaClave()).size(), 5);
}

TEST_F(SecretosTest, AlteredOrForeignTextDoesNotDecipher)
{
    const QString cifrado = Secretos::cifrar(QStringLiteral("contraseña"));
    QString cambiado = cifrado;
    const qsizetype medio = cambiado.size() / 2;
    cambiado[medio] = cambiado[medio] == u'A' ? u'B' : u'A';

    const QString casos[] = {
        cambiado,
        cifrado.left(cifrado.size() - 1),
        cifrado.left(20),
        cifrado + QStringLiteral("AA"),
        QStringLiteral("k2:") + cifrado.mid(3),
        cifrado.mid(3),
        QStringLiteral("k1:@@@@"),
        QStringLiteral("k1:"),
        QStringLiteral("contraseña"),
        QString(),
    };
    for (const QString &c : casos)
        EXPECT_EQ(Secretos::descifrar(c), std::nullopt) << c.toStdString();
}

// The count of iterations in force only shapes new hashes: each stored hash keeps its own, so hashes
// made with another strength still verify.
TEST_F(SecretosTest, PasswordHashRecordsItsOwnIterations)
{
    Secretos::fijarIteracionesHash(5000);
    const QString fuerte = Secretos::hashClave(QStringLiteral("Clave"));
    EXPECT_EQ(fuerte.section(u'$', 1, 1), QStringLiteral("5000"));
    Secretos::fijarIteracionesHash(1000);
    const QString liviano = Secretos::hashClave(QStringLiteral("Clave"));
    EXPECT_EQ(liviano.section(u'$', 1, 1), QStringLiteral("1000"));
    EXPECT_TRUE(Secretos::verificarClave(QStringLiteral("Clave"), fuerte));
    EXPECT_TRUE(Secretos::verificarClave(QStringLiteral("Clave"), liviano));
    EXPECT_FALSE(Secretos::verificarClave(QStringLiteral("clave"), fuerte));
}

TEST_F(SecretosTest, PasswordHashVerifiesOnlyTheSamePassword)
{
    const QString hash = Secretos::hashClave(QStringLiteral("Supervisor1"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(hash.contains(QStringLiteral("Supervisor1")));
    EXPECT_TRUE(Secretos::verificarClave(QStringLiteral("Supervisor1"), hash));
    EXPECT_FALSE(Secretos::verificarClave(QStringLiteral("supervisor1"), hash));
    EXPECT_FALSE(Secretos::verificarClave(QString(), hash));

    // A fresh salt each time: the same password never gives the same hash.
    const QString otro = Secretos::hashClave(QStringLiteral("Supervisor1"));
    EXPECT_NE(otro, hash);
    EXPECT_TRUE(Secretos::verificarClave(QStringLiteral("Supervisor1"), otro));

    const QStringList partes = hash.split(u'$');
    ASSERT_EQ(partes.size(), 4);
    QString hashCambiado = partes[3];
    hashCambiado[0] = hashCambiado[0] == u'A' ? u'B' : u'A';
    const QString malos[] = {
        QString(),
        QStringLiteral("Supervisor1"),
        QStringList{partes[0], partes[1], partes[2], hashCambiado}.join(u'$'),
        QStringList{QStringLiteral("md5"), partes[1], partes[2], partes[3]}.join(u'$'),
        QStringList{partes[0], QStringLiteral("0"), partes[2], partes[3]}.join(u'$'),
        QStringList{partes[0], QStringLiteral("mil"), partes[2], partes[3]}.join(u'$'),
        QStringList{partes[0], partes[1], QString(), partes[3]}.join(u'$'),
        QStringList{partes[0], partes[1], partes[2], QStringLiteral("!!")}.join(u'$'),
        hash + QStringLiteral("$extra"),
    };
    for (const QString &h : malos)
        EXPECT_FALSE(Secretos::verificarClave(QStringLiteral("Supervisor1"), h)) << h.toStdString();
}

} // namespace
