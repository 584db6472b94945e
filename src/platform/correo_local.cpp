#include "platform/correo_local.h"

#include "platform/ado/ado.h"
#include "platform/agencia_local.h"

#include <QDir>
#include <QFileInfo>

namespace CorreoLocal {

QString carpeta()
{
    return QDir(ADODB::carpetaBasesLocales()).filePath(QStringLiteral("correo-prueba"));
}

QString certificado()
{
    return QDir(carpeta()).filePath(QStringLiteral("servidor.crt"));
}

QString autoridadPara(const QString &servidor, const QString &autoridad)
{
    if (!autoridad.trimmed().isEmpty())
        return autoridad;
    return AgenciaLocal::esEquipoLocal(servidor) && QFileInfo(certificado()).isFile() ? certificado()
                                                                                      : QString();
}

} // namespace CorreoLocal
