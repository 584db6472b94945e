/*
 * Makes the folder that receives one export's files and checks texts meant for file names. The
 * path grows from the parent down, each level made or tightened before the next, and the last
 * level belongs to this export alone. Any failure gives an empty path, which the caller must test.
 */
#include "messaging/mail/carpeta_envio.h"

#include "messaging/mail/email_aux.h"
#include "platform/regional.h"
#include "platform/reloj.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace Mensajeria {

namespace {

constexpr auto SoloUsuario = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A level of the path, made when missing, readable only by the user.
bool nivel(const QString &ruta)
{
    // mkdir makes a single level, so the parent must already exist.
    if (!QDir(ruta).exists() && !QDir().mkdir(ruta))
        return false;
    return QFile::setPermissions(ruta, SoloUsuario);
}

} // namespace

QString CarpetaEnvio()
{
    // Read once, so the date and time levels cannot fall on different sides of midnight.
    const QDateTime ahora = Reloj::ahora();
    QString ruta = QDir::cleanPath(eMailAux::CarpetaTemporal());
    // A "/" left in the date would split this level into several folders.
    for (const QString &n : {QStringLiteral("E-MAILS"), QStringLiteral("ENVIOS"),
                             ahora.toString(Regional::FormatoFechaCorta).replace(u'/', u'-')}) {
        ruta = QDir(ruta).filePath(n);
        if (!nivel(ruta))
            return QString();
    }
    const QString hora = ahora.toString(Regional::FormatoHoraLarga).replace(u':', u'.');
    // The export's own folder: mkdir fails on one that exists, so two exports never share it.
    for (int vez = 1; vez < 1000; ++vez) {
        const QString propia = QDir(ruta).filePath(vez == 1 ? hora : hora + u'-' + QString::number(vez));
        if (QDir(propia).exists())
            continue;
        if (!QDir().mkdir(propia))
            return QString();
        return QFile::setPermissions(propia, SoloUsuario) ? propia : QString();
    }
    return QString();
}

bool NombraArchivoDeCarpeta(const QString &texto)
{
    if (texto.contains(u'/') || texto.contains(u'\\') || texto.contains(QLatin1String("..")))
        return false;
    for (const QChar c : texto)
        if (c.unicode() < 0x20)
            return false;
    return true;
}

} // namespace Mensajeria
