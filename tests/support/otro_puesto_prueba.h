#pragma once
// Tests of two workstations at once: the one holding a lock in its open transaction lets the other
// come to that lock before it goes on.

#include "platform/ado/ado.h"

#include <chrono>
#include <QElapsedTimer>
#include <thread>

namespace prueba {

// On PostgreSQL, until another session of this database waits for a lock (at most 10 s: the other
// never came); on SQLite, whose lock waits cannot be seen from another connection, for `pausa`.
inline void otroPuestoAguarda(ADODB::Connection &cn,
                              std::chrono::milliseconds pausa = std::chrono::milliseconds(300))
{
    if (cn.motor() != SqlDialecto::Motor::PostgreSQL) {
        std::this_thread::sleep_for(pausa);
        return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        auto rs = cn.Execute(
            QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
                           "WHERE NOT l.granted AND a.datname = current_database() "
                           "AND l.pid <> pg_backend_pid()"));
        if (rs && !rs->Eof() && rs->Fields(0).Value().CLng() > 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace prueba
