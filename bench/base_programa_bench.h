#pragma once
// The program's main database object (gDB_Dll) opened for a benchmark on the engine's database, as
// administrator, with the company schema's migrations applied (tables, no reference rows): an SQLite
// file (created empty when missing) or a fresh copy of a company schema on the KD_PG server (dropped
// first through the bare connection).
//
// When the test suite runs the benchmark (its smoke run, with the run's templates in KD_PLANTILLAS),
// the schema comes from a copy of the run's migrated template instead of the migrations: an empty
// SQLite file becomes a copy of the template's file, and the PostgreSQL schema the tables of a copy of
// the template database made for it (its bare connection moves there). Run alone (scripts/bench.sh)
// the migrations build it; either way a benchmark measures its loop, not this set-up.
// For example:
//
//   if (!abrirBaseDelPrograma(m == Motor::SQLite, carpeta().filePath("x.db"), "kdbench_x",
//                             directa(m), carpeta().filePath("KDERR.LOG")))
//       return false;

#include "db/db_dll.h"
#include "schema/esquema.h"
#include "startup/configuracion.h"

#include "conexion_bench.h"
#include "copia_plantilla_bench.h"

#include <cstdio>
#include <map>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

inline bool abrirBaseDelPrograma(bool sqlite, const QString &archivoSqlite, const QString &esquemaPg,
                                 QSqlDatabase directaPg, const QString &logErr)
{
    reiniciarObjetosDB();
    const bool conPlantilla = hayPlantillaDeLaCorrida();
    DB_Dll &db = gDB_Dll();
    db.gLogErr = logErr;
    db.gEsAdmin = true;
    if (sqlite) {
        db.gServidor = QStringLiteral("SQLITE");
        db.gDBName = archivoSqlite;
        QFile archivo(db.gDBName);
        if (conPlantilla) {
            if (!copiarPlantillaSqlite(archivoSqlite))
                return false;
        } else if (!archivo.exists() && archivo.open(QIODevice::WriteOnly)) {
            archivo.close();
        }
    } else {
        if (conPlantilla) {
            if (!copiarPlantillaPostgres(esquemaPg))
                return false;
        } else {
            QSqlQuery(directaPg).exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(esquemaPg));
        }
        const auto ci = conninfoKdPg();
        db.gServidor = ci.value(QStringLiteral("host")) + u',' + ci.value(QStringLiteral("port"));
        db.gDBName = baseDelEsquema(esquemaPg);
        db.gUsuario = ci.value(QStringLiteral("user"));
        db.gUserPassWord = ci.value(QStringLiteral("password"));
        db.gExtended = QStringLiteral("Schema=%1;").arg(esquemaPg) + clavesTlsKdPg();
    }
    db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
    if (!db.gOpenFlag)
        return false;
    // Tables only, as the tests' template: each benchmark inserts the reference rows it uses. On a
    // copy of the template there is nothing left to apply.
    const Esquema::Resultado r = Esquema::aplicarMigraciones(db.gCnn(), Esquema::migraciones());
    if (!r.ok)
        fprintf(stderr, "%s\n", qPrintable(r.mensaje));
    return r.ok;
}

// The program's database of a benchmark on engine `m` (file `archivo` in the benchmarks' folder on
// SQLite, schema `esquema` on PostgreSQL), opened when it is not the one open, with the settings
// reader installed; `llenar` fills it the first time in the run.
template <class Llenar>
bool programaLlenoUnaVez(SqlDialecto::Motor m, const QString &archivo, const QString &esquema, Llenar llenar)
{
    static std::map<int, bool> listo;
    const bool sqlite = m == SqlDialecto::Motor::SQLite;
    DB_Dll &db = gDB_Dll();
    if (db.gOpenFlag && sqlite == (db.gServidor == u"SQLITE") && listo[int(m)])
        return true;
    if (!abrirBaseDelPrograma(sqlite, carpetaBench().filePath(archivo), esquema,
                              directaEn(m, archivo, esquema),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    ModGlobal::InstalaLectorAjustes();
    if (!listo[int(m)]) {
        llenar(gDB_Dll().gCnn());
        listo[int(m)] = true;
    }
    return true;
}
