#pragma once
// What the second-workstation programs of the tests share: a line told to the test on standard
// output, and the SQLite connection of the program's database object (the only Qt connection such a
// program opens), on which they watch for lock waits.
//   decir(QStringLiteral("esperando"));
//   QSqlDatabase db = baseSQLite();

#include <cstdio>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

inline void decir(const QString &linea)
{
    std::fputs((linea + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The open SQLite connection of this program, or an invalid one (PostgreSQL).
inline QSqlDatabase baseSQLite()
{
    for (const QString &nombre : QSqlDatabase::connectionNames()) {
        const QSqlDatabase db = QSqlDatabase::database(nombre, false);
        const QVariant h = db.isOpen() ? db.driver()->handle() : QVariant();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
            return db;
    }
    return QSqlDatabase();
}
