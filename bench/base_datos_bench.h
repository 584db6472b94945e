#pragma once
// The data layer opened on a benchmark's kept database: the SQLite file `archivo` (made empty when it
// does not exist) or, on PostgreSQL, the schema `esquema` of the server KD_PG names. The objects of
// the data layer start again first; the open connection is gDB_Dll()'s, whose gOpenFlag tells
// whether it opened. In the test suite's smoke run a database not there yet starts from a copy of the
// run's template with the reference data (copia_plantilla_bench.h), once in the process.
//
//   DB_Dll &db = abrirBaseBench(Motor::SQLite, archivoSqlite(), "kdvisorbench");
//   if (!db.gOpenFlag) state.SkipWithError("no se abrió la base");

#include "conexion_bench.h"
#include "copia_plantilla_bench.h"
#include "db/db_dll.h"

#include <QFile>

inline DB_Dll &abrirBaseBench(SqlDialecto::Motor m, const QString &archivo, const char *esquema)
{
    reiniciarObjetosDB();
    DB_Dll &db = gDB_Dll();
    const bool conPlantilla = hayPlantillaDeLaCorrida();
    if (m == SqlDialecto::Motor::SQLite && conPlantilla && !copiarPlantillaSqlite(archivo, Partida::Aplicada))
        return db;
    if (m == SqlDialecto::Motor::PostgreSQL && conPlantilla &&
        !basesDeEsquemas().contains(QLatin1String(esquema)) &&
        !copiarPlantillaPostgres(QLatin1String(esquema), Partida::Aplicada))
        return db;
    if (m == SqlDialecto::Motor::SQLite) {
        if (!QFile::exists(archivo)) {
            QFile f(archivo);
            f.open(QIODevice::WriteOnly);
        }
        db.gServidor = QStringLiteral("SQLITE");
        db.gDBName = archivo;
    } else {
        const auto ci = conninfoKdPg();
        db.gServidor = ci.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")) + u',' +
                       ci.value(QStringLiteral("port"), QStringLiteral("5432"));
        db.gDBName = baseDelEsquema(QLatin1String(esquema));
        db.gUsuario = ci.value(QStringLiteral("user"));
        db.gUserPassWord = ci.value(QStringLiteral("password"));
        db.gExtended = QStringLiteral("Schema=%1;").arg(QLatin1String(esquema)) + clavesTlsKdPg();
    }
    db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
    return db;
}
