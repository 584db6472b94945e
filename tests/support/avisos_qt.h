#pragma once
// AvisosQt: the messages Qt writes (warnings and the like) while the object lives, kept for the test
// to look at; the handler before it comes back afterwards.

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace prueba {

class AvisosQt {
public:
    AvisosQt()
    {
        {
            QMutexLocker bloqueo(&mutex());
            recibidos().clear();
        }
        m_anterior = qInstallMessageHandler(&AvisosQt::recibir);
    }
    ~AvisosQt() { qInstallMessageHandler(m_anterior); }
    AvisosQt(const AvisosQt &) = delete;
    AvisosQt &operator=(const AvisosQt &) = delete;

    // The messages that hold the text.
    QStringList con(const QString &texto) const
    {
        QMutexLocker bloqueo(&mutex());
        return recibidos().filter(texto);
    }

private:
    static void recibir(QtMsgType, const QMessageLogContext &, const QString &mensaje)
    {
        QMutexLocker bloqueo(&mutex());
        recibidos() << mensaje;
    }
    static QStringList &recibidos()
    {
        static QStringList r;
        return r;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }

    QtMessageHandler m_anterior = nullptr;
};

} // namespace prueba
