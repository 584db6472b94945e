#pragma once
// A loopback SMTP server for the tests of the mail sending: the aiosmtpd server of
// servidor_smtp_prueba.py (the path in KD_SERVIDOR_SMTP), started for one test with its own folder,
// certificate and login, and stopped with the object. The messages it received are read back as
// the JSON objects the script writes (de, para, asunto, html, adjuntos: nombre, tipo, texto).
//
//   prueba::ServidorSmtpPrueba smtp;                 // STARTTLS, the login below
//   correo.puerto = smtp.puerto(); correo.autoridad = smtp.autoridad(); ...
//   ASSERT_EQ(smtp.mensajes().size(), 1);

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace prueba {

class ServidorSmtpPrueba {
public:
    static inline const QString Usuario = QStringLiteral("ventas@empresa.com.ar");
    static inline const QString Clave = QStringLiteral("cl@ve con blancos");

    explicit ServidorSmtpPrueba(bool tlsImplicito = false, const QString &usuario = Usuario,
                                const QString &clave = Clave)
    {
        m_proceso.setProgram(QStringLiteral("/usr/bin/python3"));
        m_proceso.setArguments({QStringLiteral(KD_SERVIDOR_SMTP), m_carpeta.path(),
                                tlsImplicito ? QStringLiteral("implicito") : QStringLiteral("starttls"),
                                usuario, clave});
        m_proceso.start();
        if (!m_proceso.waitForStarted(10000))
            throw std::runtime_error("no arrancó el servidor SMTP de prueba");
        while (!m_proceso.canReadLine() && m_proceso.waitForReadyRead(20000)) {
        }
        const QByteArray linea = m_proceso.readLine().trimmed();
        if (!linea.startsWith("PUERTO "))
            throw std::runtime_error("el servidor SMTP de prueba no escucha: " + linea.toStdString() +
                                     m_proceso.readAllStandardError().toStdString());
        m_puerto = linea.mid(7).toInt();
    }
    ~ServidorSmtpPrueba()
    {
        m_proceso.closeWriteChannel();
        if (!m_proceso.waitForFinished(5000)) {
            m_proceso.kill();
            m_proceso.waitForFinished(5000);
        }
    }
    ServidorSmtpPrueba(const ServidorSmtpPrueba &) = delete;
    ServidorSmtpPrueba &operator=(const ServidorSmtpPrueba &) = delete;

    int puerto() const { return m_puerto; }
    QString autoridad() const { return QDir(m_carpeta.path()).filePath(QStringLiteral("servidor.crt")); }

    // The messages received so far, in the order received.
    QList<QJsonObject> mensajes() const
    {
        QList<QJsonObject> r;
        for (int i = 1;; ++i) {
            QFile f(QDir(m_carpeta.path()).filePath(QStringLiteral("mensaje-%1.json").arg(i)));
            if (!f.open(QIODevice::ReadOnly))
                return r;
            r << QJsonDocument::fromJson(f.readAll()).object();
        }
    }

private:
    QTemporaryDir m_carpeta;
    QProcess m_proceso;
    int m_puerto = 0;
};

} // namespace prueba
