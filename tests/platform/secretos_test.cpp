#include "platform/errorvb.h"
#include "platform/ini.h"
#include "platform/secretos/secretos.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class SecretosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Secretos::fijarArchivoClave(rutaClave());
        Secretos::fijarArchivoClaveInstalacion(rutaInstalacion());
    }
    void TearDown() override
    {
        Secretos::fijarArchivoClave(QString());
        Secretos::fijarArchivoClaveInstalacion(QString());
    }
    QString rutaClave() const { return dir.filePath(QStringLiteral("config/clave.key")); }
    QString rutaInstalacion() const { return dir.filePath(QStringLiteral("empresa/instalacion.key")); }
    // Another workstation: its own user key, and the installation key where the given path says.
    void otroPuesto(const QString &instalacion)
    {
        Secretos::fijarArchivoClave(dir.filePath(QStringLiteral("otro/clave.key")));
        Secretos::fijarArchivoClaveInstalacion(instalacion);
    }
    static QString motivo(const QString &cifrado)
    {
        try {
            Secretos::descifrarOFallar(cifrado, QStringLiteral("la clave de prueba"));
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, Secretos::ErrorSecreto);
            return e.Description;
        }
        return QStringLiteral("<descifrado>");
    }
    static QFileDevice::Permissions permisosAjenos()
    {
        return QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
               QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    }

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
    // NUL characters after the password (HMAC pads short keys with zeros) are no match either, and no
    // password holding one is hashed.
    for (const QString &conNulo :
         {QStringLiteral("Supervisor1") + QChar(0), QStringLiteral("Supervisor1") + QChar(0) + QChar(0),
          QString(QChar(0)) + QStringLiteral("Supervisor1")})
        EXPECT_FALSE(Secretos::verificarClave(conNulo, hash));
    const QString secreta = Secretos::hashClave(QStringLiteral("secreta"));
    EXPECT_FALSE(Secretos::verificarClave(QStringLiteral("secreta") + QChar(0), secreta));
    EXPECT_TRUE(Secretos::verificarClave(QStringLiteral("secreta"), secreta));
    EXPECT_THROW(Secretos::hashClave(QStringLiteral("secreta") + QChar(0)), ErrorVB);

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

// A secret of the shared database is enciphered under the installation key: any workstation that
// holds a copy of the key file reads it, whatever its user's own key; the user's key stays personal.
TEST_F(SecretosTest, InstallationKeyIsReadWhereverItsFileIsCopied)
{
    EXPECT_EQ(Secretos::crearClaveInstalacion(), rutaInstalacion());
    const QString compartido =
        Secretos::cifrar(QStringLiteral("clave del grupo"), Secretos::Ambito::Instalacion);
    const QString personal = Secretos::cifrar(QStringLiteral("mía"));
    EXPECT_TRUE(compartido.startsWith(QStringLiteral("i1:")));
    EXPECT_FALSE(compartido.contains(u',') || compartido.contains(u'\n') || compartido.contains(u' '));
    EXPECT_EQ(Secretos::ambitoDe(compartido), Secretos::Ambito::Instalacion);
    EXPECT_EQ(Secretos::ambitoDe(personal), Secretos::Ambito::Usuario);
    EXPECT_TRUE(Secretos::pareceCifrado(compartido));
    // The key file is the owner's only, in a folder created for the owner only.
    EXPECT_EQ(QFileInfo(rutaInstalacion()).permissions() & permisosAjenos(), QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(QFileInfo(rutaInstalacion()).absolutePath()).permissions() & permisosAjenos(),
              QFileDevice::Permissions());

    const QString copia = dir.filePath(QStringLiteral("puesto2/instalacion.key"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copia).absolutePath()));
    ASSERT_TRUE(QFile::copy(rutaInstalacion(), copia));
    otroPuesto(copia);
    EXPECT_EQ(Secretos::descifrar(compartido), std::optional<QString>(QStringLiteral("clave del grupo")));
    EXPECT_EQ(Secretos::descifrarOFallar(compartido, QStringLiteral("x")), QStringLiteral("clave del grupo"));
    EXPECT_EQ(Secretos::descifrar(personal), std::nullopt);
    // The prefix is authenticated: the same text under the other prefix does not decipher.
    EXPECT_EQ(Secretos::descifrar(QStringLiteral("k1:") + compartido.mid(3)), std::nullopt);
}

// A secret that cannot be deciphered says why, naming what it is; there is never an empty text in
// its place.
TEST_F(SecretosTest, UndecipherableSecretSaysWhy)
{
    Secretos::crearClaveInstalacion();
    const QString compartido = Secretos::cifrar(QStringLiteral("s"), Secretos::Ambito::Instalacion);
    const QString personal = Secretos::cifrar(QStringLiteral("s"));

    const QString falta = dir.filePath(QStringLiteral("puesto2/no-copiada.key"));
    otroPuesto(falta);
    EXPECT_TRUE(motivo(compartido)
                    .startsWith(QStringLiteral("No se pudo descifrar la clave de prueba: falta el "
                                               "archivo de la clave de la instalación (") +
                                falta + u')'))
        << motivo(compartido).toStdString();
    EXPECT_TRUE(motivo(compartido).contains(QStringLiteral("[Instalacion]")));
    EXPECT_FALSE(QFileInfo::exists(falta)) << "deciphering never makes a key";
    EXPECT_TRUE(motivo(personal).contains(QStringLiteral("clave personal de otro usuario")));

    // A workstation that made an installation key of its own cannot read the company's secrets.
    Secretos::crearClaveInstalacion();
    EXPECT_TRUE(motivo(compartido).contains(QStringLiteral("otra clave de instalación")));
    EXPECT_TRUE(motivo(compartido).contains(falta));

    EXPECT_TRUE(motivo(QStringLiteral("i1:AAAA")).contains(QStringLiteral("dañado")));
    EXPECT_TRUE(motivo(QStringLiteral("texto")).contains(QStringLiteral("dañado")));
}

// The installation key is made only by its explicit step, on the first workstation: storing a shared
// secret on a workstation without the key file makes none (its own key would split the company's
// secrets in two) and says where the file goes. The step keeps a key file that is there.
TEST_F(SecretosTest, InstallationKeyIsMadeOnlyByItsExplicitStep)
{
    const auto cifrarCompartido = [] {
        try {
            Secretos::cifrar(QStringLiteral("clave del grupo"), Secretos::Ambito::Instalacion);
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, Secretos::ErrorSecreto);
            return e.Description;
        }
        return QStringLiteral("<cifrado>");
    };
    EXPECT_FALSE(Secretos::tieneClaveInstalacion());
    const QString sinClave = cifrarCompartido();
    EXPECT_TRUE(sinClave.startsWith(
        QStringLiteral("No se pudo cifrar el valor: falta el archivo de la clave de la instalación (") +
        rutaInstalacion() + u')'))
        << sinClave.toStdString();
    EXPECT_TRUE(sinClave.contains(QStringLiteral("\"gestion --crear-clave-instalacion\"")));
    EXPECT_FALSE(QFileInfo::exists(rutaInstalacion()));
    // The user's own key is still made on first use.
    EXPECT_TRUE(Secretos::cifrar(QStringLiteral("mía")).startsWith(QStringLiteral("k1:")));
    EXPECT_FALSE(QFileInfo::exists(rutaInstalacion()));

    EXPECT_EQ(Secretos::crearClaveInstalacion(), rutaInstalacion());
    EXPECT_TRUE(Secretos::tieneClaveInstalacion());
    EXPECT_EQ(QFileInfo(rutaInstalacion()).permissions() & permisosAjenos(), QFileDevice::Permissions());
    const QString compartido = Secretos::cifrar(QStringLiteral("v"), Secretos::Ambito::Instalacion);
    QFile f(rutaInstalacion());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray clave = f.readAll();
    f.close();
    // Run again (another start, the administrator's command): the key stays.
    EXPECT_EQ(Secretos::crearClaveInstalacion(), rutaInstalacion());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), clave);
    f.close();
    EXPECT_EQ(Secretos::descifrar(compartido), std::optional<QString>(QStringLiteral("v")));

    // A damaged key file is not replaced by the step either.
    const QString danada = dir.filePath(QStringLiteral("puesto2/instalacion.key"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(danada).absolutePath()));
    ASSERT_TRUE(f.copy(danada));
    ASSERT_TRUE(QFile::resize(danada, 5));
    otroPuesto(danada);
    EXPECT_FALSE(Secretos::tieneClaveInstalacion());
    EXPECT_THROW(Secretos::crearClaveInstalacion(), ErrorVB);
    EXPECT_EQ(QFileInfo(danada).size(), 5);
}

// Where the installation key lives is a setting of the INI file; a relative path is taken from the
// INI files' folder; without it, the user's configuration folder.
TEST_F(SecretosTest, InstallationKeyLocationIsASetting)
{
    Ini::fijarCarpetaPrograma(dir.path());
    Secretos::fijarArchivoClaveInstalacion(QString());
    EXPECT_EQ(QFileInfo(Secretos::archivoClaveInstalacion()).fileName(), QStringLiteral("instalacion.key"));
    EXPECT_EQ(QFileInfo(Secretos::archivoClaveInstalacion()).absolutePath(),
              QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

    const QString ini = dir.filePath(QString::fromLatin1(Secretos::ArchivoAjusteClave));
    ASSERT_TRUE(Ini::escribir(ini, QStringLiteral("Instalacion"), QStringLiteral("ArchivoClave"),
                              QStringLiteral("claves/empresa.key")));
    EXPECT_EQ(Secretos::archivoClaveInstalacion(), dir.filePath(QStringLiteral("claves/empresa.key")));
    EXPECT_EQ(Secretos::crearClaveInstalacion(), dir.filePath(QStringLiteral("claves/empresa.key")));
    const QString compartido = Secretos::cifrar(QStringLiteral("v"), Secretos::Ambito::Instalacion);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("claves/empresa.key"))));

    const QString absoluta = dir.filePath(QStringLiteral("otra/empresa.key"));
    ASSERT_TRUE(Ini::escribir(ini, QStringLiteral("Instalacion"), QStringLiteral("ArchivoClave"), absoluta));
    EXPECT_EQ(Secretos::archivoClaveInstalacion(), absoluta);
    EXPECT_EQ(Secretos::descifrar(compartido), std::nullopt);
    Ini::fijarCarpetaPrograma(QString());
}

#ifdef Q_OS_UNIX
// A key file that other users of the machine can read (or write) is refused with its reason, never
// used; its group may read it (an installation key shared by the company's users of a workstation).
TEST_F(SecretosTest, KeyFileReadableByOthersIsRefused)
{
    const QString personal = Secretos::cifrar(QStringLiteral("valor"));
    Secretos::crearClaveInstalacion();
    const QString compartido = Secretos::cifrar(QStringLiteral("valor"), Secretos::Ambito::Instalacion);
    const QFileDevice::Permissions propio = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const QString &ruta : {rutaClave(), rutaInstalacion()}) {
        for (const QFileDevice::Permissions ajenos : {QFileDevice::Permissions(QFileDevice::ReadOther),
                                                      QFileDevice::Permissions(QFileDevice::WriteOther)}) {
            ASSERT_TRUE(QFile::setPermissions(ruta, propio | ajenos));
            const QString texto = ruta == rutaClave() ? personal : compartido;
            EXPECT_EQ(Secretos::descifrar(texto), std::nullopt) << ruta.toStdString();
            EXPECT_TRUE(
                motivo(texto).contains(QStringLiteral("puede ser leído o modificado por otros usuarios")))
                << motivo(texto).toStdString();
            EXPECT_TRUE(motivo(texto).contains(ruta));
            const auto ambito =
                ruta == rutaClave() ? Secretos::Ambito::Usuario : Secretos::Ambito::Instalacion;
            try {
                Secretos::cifrar(QStringLiteral("x"), ambito);
                ADD_FAILURE() << "a key readable by others enciphered " << ruta.toStdString();
            } catch (const ErrorVB &e) {
                EXPECT_TRUE(e.Description.contains(QStringLiteral("otros usuarios")));
            }
            EXPECT_EQ(QFileInfo(ruta).size(), 32) << "a refused key is never replaced";
        }
        ASSERT_TRUE(QFile::setPermissions(ruta, propio | QFileDevice::ReadGroup));
    }
    EXPECT_EQ(Secretos::descifrar(personal), std::optional<QString>(QStringLiteral("valor")));
    EXPECT_EQ(Secretos::descifrar(compartido), std::optional<QString>(QStringLiteral("valor")));
}
#endif

} // namespace
