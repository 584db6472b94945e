#pragma once
// What the second-workstation programs of the tests share: a line told to the test on standard
// output, and the SQLite connection of the program's database object (the only Qt connection such a
// program opens), on which they watch for lock waits; and the main of a program that saves
// documents in a row.
//   decir(QStringLiteral("esperando"));
//   QSqlDatabase db = baseSQLite();
//   return grabarEnSerie(app.arguments().mid(1), "viajes", "uso: kd_hijo_viaje viajes <cantidad>", grabar);

#include "db/db_dll.h"

#include <cstdio>
#include <functional>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QStringList>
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

// Opens the program's database object on the connection string in KD_HIJO_CADENA, checks the command
// line ("<orden> <cantidad>", else the usage line), runs grabar(1) to grabar(cantidad) (each gives
// its error, empty when the document was saved) and tells each failure ("fallo <text>", line breaks
// as "|") and the end ("listo <saved> <failed>"). The program's exit code.
inline int grabarEnSerie(const QStringList &args, const QString &orden, const QString &uso,
                         const std::function<QString(int)> &grabar)
{
    DB_Dll &db = gDB_Dll();
    db.OpenServerADODB(false, ADODB::adUseClient, qEnvironmentVariable("KD_HIJO_CADENA"), false, false);
    if (!db.gOpenFlag) {
        decir(QStringLiteral("sin conexion"));
        return 2;
    }
    if (args.value(0) != orden || args.size() != 2) {
        decir(uso);
        return 2;
    }
    int grabados = 0, fallidos = 0;
    const int cantidad = args[1].toInt();
    for (int i = 1; i <= cantidad; ++i) {
        const QString error = grabar(i);
        if (error.isEmpty()) {
            ++grabados;
        } else {
            ++fallidos;
            decir(QStringLiteral("fallo ") + QString(error).replace(u'\n', u'|').replace(u'\r', u'|'));
        }
    }
    decir(QStringLiteral("listo %1 %2").arg(grabados).arg(fallidos));
    liberarDB_Dll();
    return 0;
}
