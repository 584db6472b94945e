#pragma once
// The loopback FTP server of the tests: pyftpdlib on a free port of 127.0.0.1, one user whose root is
// a temporary folder, explicit TLS required (its certificate made at start, trusted through the
// installation's authority file), or plain FTP when asked. The test target defines KD_SERVIDOR_FTP,
// the server's script.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

class ServidorFtpPrueba {
public:
    static inline const QString Usuario = QStringLiteral("pdv");
    static inline const QString Clave = QStringLiteral("cl@ve 1");

    explicit ServidorFtpPrueba(bool plano = false) : m_plano(plano)
    {
        QDir().mkpath(raiz());
        QStringList args{QStringLiteral(KD_SERVIDOR_FTP), m_carpeta.path(), raiz(), Usuario, Clave};
        if (plano)
            args << QStringLiteral("plano");
        m_proceso.setProgram(QStringLiteral("/usr/bin/python3"));
        m_proceso.setArguments(args);
        m_proceso.start();
        if (!m_proceso.waitForStarted(10000))
            throw std::runtime_error("no arrancó el servidor FTP de prueba");
        while (!m_proceso.canReadLine() && m_proceso.waitForReadyRead(20000)) {
        }
        const QByteArray linea = m_proceso.readLine().trimmed();
        if (!linea.startsWith("PUERTO "))
            throw std::runtime_error("el servidor FTP de prueba no escucha: " + linea.toStdString() +
                                     m_proceso.readAllStandardError().toStdString());
        m_puerto = linea.mid(7).toInt();
    }
    ~ServidorFtpPrueba()
    {
        m_proceso.closeWriteChannel();
        if (!m_proceso.waitForFinished(5000)) {
            m_proceso.kill();
            m_proceso.waitForFinished(5000);
        }
    }
    int puerto() const { return m_puerto; }
    bool plano() const { return m_plano; }
    QString autoridad() const { return QDir(m_carpeta.path()).filePath(QStringLiteral("servidor.crt")); }
    QString raiz() const { return QDir(m_carpeta.path()).filePath(QStringLiteral("raiz")); }
    QString archivo(const QString &ruta) const { return raiz() + ruta; }

private:
    QTemporaryDir m_carpeta;
    QProcess m_proceso;
    int m_puerto = 0;
    bool m_plano = false;
};
