/*
 * Answers every time query from one optional value: while g_falso holds a date, reading and
 * waiting work on it, and otherwise on the system clock.
 */
#include "platform/reloj.h"
#include "platform/estado_global.h"

#include <optional>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {
KD_GLOBAL(std::optional<QDateTime>, g_falso);
}

namespace Reloj {

QDateTime ahora()
{
    return g_falso ? *g_falso : QDateTime::currentDateTime();
}

QDate hoy()
{
    return ahora().date();
}

void esperar(int ms)
{
    if (g_falso) {
        avanzar(ms);
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        return;
    }
    if (ms <= 0) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        return;
    }
    if (!QCoreApplication::instance()) {
        QThread::msleep(ulong(ms));
        return;
    }
    // The local event loop keeps events served during the wait, so other handlers may run before
    // esperar returns; the timer ends it. Without an application object the thread just sleeps,
    // above.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void usarFalso(const QDateTime &inicio)
{
    g_falso = inicio;
}

void avanzar(qint64 ms)
{
    if (g_falso)
        g_falso = g_falso->addMSecs(ms);
}

void usarReal()
{
    g_falso.reset();
}

bool esFalso()
{
    return g_falso.has_value();
}

} // namespace Reloj
