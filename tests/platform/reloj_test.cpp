/*
 * Checks that RelojFalso replaces the time Reloj gives while it lives, and that waiting lets
 * pending Qt events run under either clock.
 */
#include "platform/reloj.h"
#include "support/reloj_prueba.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTimer>

namespace {

TEST(Reloj, FakeClockStandsStillUntilMoved)
{
    const QDateTime inicio(QDate(2024, 12, 31), QTime(23, 59, 59));
    {
        RelojFalso reloj(inicio);
        EXPECT_TRUE(Reloj::esFalso());
        EXPECT_EQ(Reloj::ahora(), inicio);
        reloj.avanzar(1000);
        EXPECT_EQ(Reloj::hoy(), QDate(2025, 1, 1));

        // Waiting moves the clock at once and lets pending events run.
        bool corrio = false;
        QTimer::singleShot(0, [&corrio] { corrio = true; });
        Reloj::esperar(500);
        EXPECT_TRUE(corrio);
        // 1000 ms from avanzar plus 500 from esperar.
        EXPECT_EQ(Reloj::ahora(), inicio.addMSecs(1500));
    }
    // The fake clock's scope has ended, so the system time is back.
    EXPECT_FALSE(Reloj::esFalso());
    EXPECT_LE(qAbs(Reloj::ahora().secsTo(QDateTime::currentDateTime())), 1);
}

TEST(Reloj, RealWaitLetsEventsRun)
{
    bool corrio = false;
    QTimer::singleShot(0, [&corrio] { corrio = true; });
    QElapsedTimer t;
    t.start();
    Reloj::esperar(30);
    EXPECT_TRUE(corrio);
    // The limit sits 5 ms below the wait, leaving room for timer precision.
    EXPECT_GE(t.elapsed(), 25);
}

} // namespace
