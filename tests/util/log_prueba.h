#pragma once
// CarpetaLogTemporal: for the life of the object the error log goes to a fresh temporary folder
// (TEMP points there, TMP and TMPDIR are cleared); the environment is put back afterwards.

#include "util/errores.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

class CarpetaLogTemporal {
public:
    CarpetaLogTemporal()
    {
        for (const char *v : Variables) {
            m_antes.append(qgetenv(v));
            m_habia.append(qEnvironmentVariableIsSet(v));
            qunsetenv(v);
        }
        qputenv("TEMP", m_dir.path().toUtf8());
    }
    ~CarpetaLogTemporal()
    {
        for (int i = 0; i < 3; ++i) {
            if (m_habia[i])
                qputenv(Variables[i], m_antes[i]);
            else
                qunsetenv(Variables[i]);
        }
    }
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
    static constexpr const char *Variables[3] = {"TEMP", "TMP", "TMPDIR"};
    QTemporaryDir m_dir;
    QList<QByteArray> m_antes;
    QList<bool> m_habia;
};
