// The desktop shortcut of the connection dialog.

#include "startup/acceso_directo.h"
#include "platform/estado_global.h"

#include "platform/errorvb.h"
#include "platform/tozijix2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace AccesoDirecto {

namespace {

KD_GLOBAL(QString, g_carpetaFijada);

QString &carpetaFijada()
{
    return g_carpetaFijada;
}

// A value of the entry's format: backslash, line ends and tabs escaped.
QString valorEntrada(const QString &texto)
{
    QString r;
    for (QChar c : texto) {
        if (c == u'\\')
            r += QStringLiteral("\\\\");
        else if (c == u'\n')
            r += QStringLiteral("\\n");
        else if (c == u'\r')
            r += QStringLiteral("\\r");
        else if (c == u'\t')
            r += QStringLiteral("\\t");
        else
            r += c;
    }
    return r;
}

// One argument of the command field: between double quotes, with the characters that keep their
// meaning inside them escaped, and "%" doubled (a field code otherwise).
QString argumentoExec(const QString &argumento)
{
    QString r = QStringLiteral("\"");
    for (QChar c : argumento) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            r += u'\\';
        if (c == u'%')
            r += u'%';
        r += c;
    }
    return r + u'"';
}

} // namespace

QString carpetaEscritorio()
{
    if (!carpetaFijada().isEmpty())
        return carpetaFijada();
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void fijarCarpetaEscritorio(const QString &carpeta)
{
    carpetaFijada() = carpeta;
}

QString archivo(const QString &nombre)
{
    return ToziJix2::CarpetaConBarra(carpetaEscritorio()) + nombre + QStringLiteral(".desktop");
}

QString textoEntrada(const QString &nombre, const QString &programa, const QString &argumentos)
{
    return QStringLiteral("[Desktop Entry]\n") + QStringLiteral("Type=Application\n") +
           QStringLiteral("Name=") + valorEntrada(nombre) + u'\n' + QStringLiteral("Exec=") +
           valorEntrada(argumentoExec(programa) + u' ' + argumentoExec(argumentos)) + u'\n' +
           QStringLiteral("Icon=") + valorEntrada(programa) + u'\n' + QStringLiteral("Terminal=false\n");
}

void crear(const QString &nombre, const QString &programa, const QString &argumentos)
{
    const QString ruta = archivo(nombre);
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        f.write(textoEntrada(nombre, programa, argumentos).toUtf8()) < 0) {
        throw ErrorVB(75,
                      QStringLiteral("No se pudo crear el acceso directo ") + ruta + QStringLiteral(": ") +
                          f.errorString(),
                      QStringLiteral("AccesoDirecto"));
    }
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::ReadOther);
}

} // namespace AccesoDirecto
