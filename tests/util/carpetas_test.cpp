// Nothing a test writes lands under the user's real home: the test main gives each test process a
// temporary home, and every folder the program writes to by default is under it.
#include "platform/ado/ado.h"
#include "platform/secretos/secretos.h"
#include "support/carpetas_prueba.h"
#include "support/entorno_prueba.h"
#include "util/errores.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The path with its folders resolved as far as they exist, so links (/tmp, the home) compare alike.
QString resuelta(const QString &ruta)
{
    QFileInfo info(ruta);
    QString resto;
    while (!info.exists() && !info.absolutePath().isEmpty() && info.absoluteFilePath() != u'/') {
        resto = u'/' + info.fileName() + resto;
        info = QFileInfo(info.absolutePath());
    }
    return info.canonicalFilePath() + resto;
}

bool dentroDe(const QString &ruta, const QString &carpeta)
{
    const QString r = resuelta(ruta);
    const QString c = resuelta(carpeta);
    return r == c || r.startsWith(c + u'/');
}

TEST(CarpetasDePrueba, NadaQuedaEnLaCarpetaPersonalReal)
{
    const QString real = prueba::carpetaPersonalReal();
    const QString propia = prueba::carpetaPersonalDePrueba();
    ASSERT_TRUE(QFileInfo(propia).isDir()) << propia.toStdString();
    auto fueraDeLaReal = [&](const QString &ruta) {
        return dentroDe(ruta, propia) && (dentroDe(propia, real) || !dentroDe(ruta, real));
    };

    // The error log without a temporary folder in the environment falls back to the data folder.
    prueba::EntornoFijado entorno;
    for (const char *variable : {"TEMP", "TMP", "TMPDIR"})
        entorno.fijar(variable, QByteArray());
    ModGlobal::RegistraErrorEnLog(ErrorVB(5, QStringLiteral("prueba de carpetas"), QStringLiteral("Prueba")),
                                  QStringLiteral("Prueba"));
    const QString log = ModGlobal::ArchivoLogErrores();
    EXPECT_TRUE(QFileInfo::exists(log)) << log.toStdString();

    // The cipher key, created on first use in the configuration folder.
    Secretos::fijarArchivoClave(QString());
    EXPECT_TRUE(Secretos::descifrar(Secretos::cifrar(QStringLiteral("x"))).has_value());
    EXPECT_TRUE(QFileInfo::exists(Secretos::archivoClave()));

    const struct {
        const char *que;
        QString ruta;
    } escritas[] = {
        {"KDERR.LOG", log},
        {"clave.key", Secretos::archivoClave()},
        {"carpeta de trabajo", ToziJix2::CarpetaTrabajo()},
        {"bases locales", ADODB::carpetaBasesLocales()},
        {"configuración", QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)},
        {"datos", QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)},
        {"caché", QStandardPaths::writableLocation(QStandardPaths::CacheLocation)},
        {"escritorio", QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)},
        {"carpeta personal", QDir::homePath()},
    };
    for (const auto &e : escritas)
        EXPECT_TRUE(fueraDeLaReal(e.ruta))
            << e.que << ": " << e.ruta.toStdString() << " (real " << real.toStdString() << ", de prueba "
            << propia.toStdString() << ")";
}

} // namespace
