#pragma once
// The error logs of the process as a test reads them: the last line of the general log and of the
// data layer's (the same file unless a test points the data layer elsewhere), joined by a line end;
// "" when nothing was logged. Each test process has its own temporary home, so the logs are its own.

#include "db/db_dll.h"
#include "platform/bitacora.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace prueba {

// The last line of one log file, "" when it has none.
inline QString ultimaLineaDe(const QString &archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList lineas =
        QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lineas.isEmpty() ? QString() : lineas.constLast();
}

inline QString ultimaLineaLogErrores()
{
    QStringList archivos{Bitacora::carpeta() + QStringLiteral("KDERR.LOG")};
    if (!archivos.contains(gDB_Dll().archivoLog()))
        archivos << gDB_Dll().archivoLog();
    QStringList r;
    for (const QString &archivo : archivos) {
        QFile f(archivo);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList lineas =
            QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (!lineas.isEmpty())
            r << lineas.constLast();
    }
    return r.join(u'\n');
}

} // namespace prueba
