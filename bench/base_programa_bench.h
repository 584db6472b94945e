#pragma once
// The program's main database object (gDB_Dll) opened for a benchmark on the engine's database, as
// administrator, with the company schema's migrations applied (tables, no reference rows): an SQLite
// file (created empty when missing) or a fresh copy of a company schema on the KD_PG server (dropped
// first through the bare connection).
// For example:
//
//   if (!abrirBaseDelPrograma(m == Motor::SQLite, carpeta().filePath("x.db"), "kdbench_x",
//                             directa(m), carpeta().filePath("KDERR.LOG")))
//       return false;

#include "db/db_dll.h"
#include "schema/esquema.h"

#include "conexion_bench.h"

#include <cstdio>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

inline bool abrirBaseDelPrograma(bool sqlite, const QString &archivoSqlite, const QString &esquemaPg,
                                 QSqlDatabase directaPg, const QString &logErr)
{
    reiniciarObjetosDB();
    DB_Dll &db = gDB_Dll();
    db.gLogErr = logErr;
    db.gEsAdmin = true;
    if (sqlite) {
        db.gServidor = QStringLiteral("SQLITE");
        db.gDBName = archivoSqlite;
        QFile archivo(db.gDBName);
        if (!archivo.exists() && archivo.open(QIODevice::WriteOnly))
            archivo.close();
    } else {
        QSqlQuery(directaPg).exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(esquemaPg));
        const auto ci = conninfoKdPg();
        db.gServidor = ci.value(QStringLiteral("host")) + u',' + ci.value(QStringLiteral("port"));
        db.gDBName = ci.value(QStringLiteral("dbname"));
        db.gUsuario = ci.value(QStringLiteral("user"));
        db.gUserPassWord = ci.value(QStringLiteral("password"));
        db.gExtended = QStringLiteral("Schema=%1;").arg(esquemaPg);
    }
    db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
    if (!db.gOpenFlag)
        return false;
    // Tables only, as the tests' template: each benchmark inserts the reference rows it uses.
    const Esquema::Resultado r = Esquema::aplicarMigraciones(db.gCnn(), Esquema::migraciones());
    if (!r.ok)
        fprintf(stderr, "%s\n", qPrintable(r.mensaje));
    return r.ok;
}
