#pragma once
// HijoConcurrente: a second workstation in a process of its own (tests/support/hijo_concurrente.cpp)
// on the database of a test. The test holds a lock, starts the second program, waits until that one
// waits for the lock (SQLite: the program says so; PostgreSQL: the server's lock table shows its
// connection waiting), lets the lock go and reads how the second program ended.
//
//   HijoConcurrente otro(base->cadena(), {"alta", "TA_PAISES", "Chile"});
//   ASSERT_TRUE(otro.esperarBloqueado());
//   tx.commit();
//   const QStringList lineas = otro.terminar();

#include "support/base_prueba.h"
#include "support/conexion_cruda.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QStringList>

#include <optional>

namespace prueba {

class HijoConcurrente {
public:
    // `programa`: the second program's executable, beside the test's.
    HijoConcurrente(const QString &cadena, const QStringList &argumentos,
                    const QString &programa = QStringLiteral("kd_hijo_concurrente"))
    {
        static int contador = 0;
        m_aplicacion = QStringLiteral("kdhijo_%1_%2").arg(QCoreApplication::applicationPid()).arg(++contador);
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("KD_HIJO_CADENA"), cadena);
        entorno.insert(QStringLiteral("PGAPPNAME"), m_aplicacion);
        m_proceso.setProcessEnvironment(entorno);
        m_proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proceso.start(QCoreApplication::applicationDirPath() + u'/' + programa, argumentos);
    }
    ~HijoConcurrente()
    {
        if (m_proceso.state() != QProcess::NotRunning) {
            m_proceso.kill();
            m_proceso.waitForFinished();
        }
        if (!m_admin.isEmpty())
            QSqlDatabase::removeDatabase(m_admin);
    }
    HijoConcurrente(const HijoConcurrente &) = delete;
    HijoConcurrente &operator=(const HijoConcurrente &) = delete;

    // Waits until the second program waits for a lock (true) or has ended (false).
    bool esperarBloqueado()
    {
        const QDeadlineTimer limite(60000);
        while (!limite.hasExpired()) {
            leer(20);
            if (m_lineas.contains(QStringLiteral("esperando")) || esperaEnElServidor())
                return true;
            if (m_proceso.state() == QProcess::NotRunning) {
                leer(0);
                return m_lineas.contains(QStringLiteral("esperando"));
            }
        }
        ADD_FAILURE() << "el segundo programa no llegó a esperar ni terminó";
        return false;
    }

    // Waits until the program has written the line `linea` (true) or has ended first (false).
    bool esperarLinea(const QString &linea)
    {
        const QDeadlineTimer limite(60000);
        while (!limite.hasExpired()) {
            leer(20);
            if (m_lineas.contains(linea))
                return true;
            if (m_proceso.state() == QProcess::NotRunning) {
                leer(0);
                return m_lineas.contains(linea);
            }
        }
        ADD_FAILURE() << "el segundo programa no escribió " << linea.toStdString();
        return false;
    }

    // Waits, from the lines read so far on, for a line beginning with one of `inicios` (Linea, the line in
    // *linea) or for the program to wait for a lock (Bloqueado); Nada when it ended first or the
    // minute ran out.
    enum class Fin { Linea, Bloqueado, Nada };
    Fin esperarLineaOBloqueo(const QStringList &inicios, QString *linea = nullptr)
    {
        qsizetype visto = m_lineas.size();
        const QDeadlineTimer limite(60000);
        while (!limite.hasExpired()) {
            leer(20);
            for (; visto < m_lineas.size(); ++visto) {
                if (std::any_of(inicios.begin(), inicios.end(),
                                [&](const QString &i) { return m_lineas[visto].startsWith(i); })) {
                    if (linea)
                        *linea = m_lineas[visto];
                    return Fin::Linea;
                }
                if (m_lineas[visto] == u"esperando")
                    return Fin::Bloqueado;
            }
            if (esperaEnElServidor())
                return Fin::Bloqueado;
            if (m_proceso.state() == QProcess::NotRunning && !m_proceso.canReadLine())
                return Fin::Nada;
        }
        return Fin::Nada;
    }

    // Waits until the program has written a line starting with `prefijo` that was not given yet; that
    // line, or an empty text when the program ended first.
    QString esperarLineaQueEmpieza(const QString &prefijo)
    {
        const auto nueva = [&]() -> std::optional<QString> {
            for (; m_dadas < m_lineas.size(); ++m_dadas)
                if (m_lineas[m_dadas].startsWith(prefijo))
                    return m_lineas[m_dadas++];
            return std::nullopt;
        };
        const QDeadlineTimer limite(60000);
        while (!limite.hasExpired()) {
            const bool termino = m_proceso.state() == QProcess::NotRunning;
            leer(termino ? 0 : 20);
            if (const auto l = nueva())
                return *l;
            if (termino)
                return {};
        }
        ADD_FAILURE() << "el segundo programa no escribió una línea " << prefijo.toStdString();
        return {};
    }

    // Writes one line to the program's standard input.
    void escribir(const QString &linea)
    {
        m_proceso.write((linea + u'\n').toUtf8());
        m_proceso.waitForBytesWritten(5000);
    }

    // Waits for the end; every line the program wrote.
    QStringList terminar()
    {
        if (m_proceso.state() != QProcess::NotRunning && !m_proceso.waitForFinished(60000))
            ADD_FAILURE() << "el segundo programa no terminó";
        leer(0);
        EXPECT_EQ(m_proceso.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_proceso.exitCode(), 0) << m_lineas.join(u'\n').toStdString();
        return m_lineas;
    }

private:
    void leer(int milisegundos)
    {
        if (milisegundos > 0 && m_proceso.state() != QProcess::NotRunning)
            m_proceso.waitForReadyRead(milisegundos);
        while (m_proceso.canReadLine())
            m_lineas << QString::fromUtf8(m_proceso.readLine()).trimmed();
    }

    // PostgreSQL: a lock the second program's connection waits for.
    bool esperaEnElServidor()
    {
        if (!pruebaEnPostgres())
            return false;
        if (m_admin.isEmpty()) {
            m_admin = m_aplicacion + QStringLiteral("_admin");
            QString error;
            if (!abrirPostgres(m_admin, &error)) {
                ADD_FAILURE() << error.toStdString();
                return false;
            }
        }
        QSqlQuery q(QSqlDatabase::database(m_admin));
        q.prepare(QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
                                 "WHERE NOT l.granted AND a.application_name = ?"));
        q.addBindValue(m_aplicacion);
        return q.exec() && q.next() && q.value(0).toInt() > 0;
    }

    QProcess m_proceso;
    QString m_aplicacion;
    QString m_admin;
    QStringList m_lineas;
    qsizetype m_dadas = 0; // the lines esperarLineaQueEmpieza went past
};

} // namespace prueba
