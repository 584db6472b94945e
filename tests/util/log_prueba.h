#pragma once
// CarpetaLogTemporal: for the life of the object the logs go to a fresh temporary folder; the
// default folder comes back afterwards.

#include "platform/bitacora.h"
#include "util/errores.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class CarpetaLogTemporal {
public:
    CarpetaLogTemporal() { Bitacora::fijarCarpeta(m_dir.path()); }
    ~CarpetaLogTemporal() { Bitacora::fijarCarpeta(QString()); }
    CarpetaLogTemporal(const CarpetaLogTemporal &) = delete;
    CarpetaLogTemporal &operator=(const CarpetaLogTemporal &) = delete;

    QString carpeta() const { return m_dir.path(); }
    QString archivo() const { return m_dir.filePath(QStringLiteral("KDERR.LOG")); }
    // The bytes of the log; empty when it does not exist.
    QByteArray contenido() const
    {
        QFile f(archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines of the log, without their CR LF ends.
    QStringList lineas() const
    {
        QStringList r = QString::fromUtf8(contenido()).split(QStringLiteral("\r\n"));
        if (!r.isEmpty() && r.constLast().isEmpty())
            r.removeLast();
        return r;
    }

private:
    QTemporaryDir m_dir;
};
