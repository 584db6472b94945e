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
#include "support/conexion_cruda.h"
#include "support/huella_esquema.h"
#include "support/plantillas.h"

#include "conexion_bench.h"

#include <cstdio>
#include <map>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// The run's migrated template on engine `m` (the one the tests copy), built from the migrations by
// the first process of the run that needs it.
inline prueba::UbicacionDePlantilla plantillaDelEsquema(SqlDialecto::Motor m)
{
    return prueba::plantillaEn(
        m, QStringLiteral("esquema-") + prueba::huellaEsquema(), [](ADODB::Connection &cn) {
            const Esquema::Resultado r = Esquema::aplicarMigraciones(cn, Esquema::migraciones());
            if (!r.ok)
                throw std::runtime_error(r.mensaje.toStdString());
        });
}

// Whether the SQLite file has no table yet (missing, empty or just created by a bare connection).
inline bool sqliteSinTablas(const QString &archivo)
{
    if (QFile(archivo).size() == 0)
        return true;
    const QString nombre = QStringLiteral("kdbench_revision");
    bool vacio = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(archivo);
        if (db.open()) {
            QSqlQuery q(db);
            vacio = q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && q.next() &&
                    q.value(0).toInt() == 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return vacio;
}

// The SQLite file `archivo`, when it has no table yet, made a copy of the run's template; the bare
// connection `directa` on it (when open) is opened again on the copy. False with the reason on stderr.
inline bool copiarPlantillaSqlite(const QString &archivo, QSqlDatabase directa)
{
    if (!sqliteSinTablas(archivo))
        return true;
    try {
        const prueba::UbicacionDePlantilla p = plantillaDelEsquema(SqlDialecto::Motor::SQLite);
        const bool abierta = directa.isOpen();
        directa.close();
        for (const QString &sufijo : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(archivo + sufijo);
        prueba::copiarArchivoDePlantilla(p, archivo);
        if (abierta && !reabrirDirecta(directa)) {
            fprintf(stderr, "No se pudo abrir otra vez %s\n", qPrintable(archivo));
            return false;
        }
    } catch (const std::exception &e) {
        fprintf(stderr, "%s\n", e.what());
        return false;
    }
    return true;
}

// The schema `esquema` made, in a server database of its own, the tables of a copy of the run's
// template database (made again each time, as a schema dropped and migrated again); the bare
// connection `directa` is opened again on it, the others to it end. The copy is named in the run's folder, so
// that the run drops it if this process does not (borrarCopiasDelEsquema()). False with the reason on stderr.
inline bool copiarPlantillaPostgres(const QString &esquema, QSqlDatabase directa)
{
    try {
        const prueba::UbicacionDePlantilla p = plantillaDelEsquema(SqlDialecto::Motor::PostgreSQL);
        QString base = basesDeEsquemas().value(esquema);
        if (base.isEmpty()) {
            base = QStringLiteral("kdp_bench%1_%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(basesDeEsquemas().size() + 1);
            QFile nota(QDir(prueba::carpetaDeLaCorrida()).filePath(base + QStringLiteral(".base")));
            if (!nota.open(QIODevice::WriteOnly) || nota.write(base.toUtf8()) < 0) {
                fprintf(stderr, "No se pudo anotar la base %s en la carpeta de la corrida\n",
                        qPrintable(base));
                return false;
            }
        }
        directa.close();
        prueba::copiarBaseDePlantilla(p, base);
        basesDeEsquemas().insert(esquema, base);
        const QString conexion = QStringLiteral("kdbench_copia");
        QString error;
        {
            if (prueba::abrirPostgres(conexion, &error, base)) {
                QSqlQuery q(QSqlDatabase::database(conexion));
                if (!q.exec(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2")
                                .arg(prueba::esquemaDePlantilla(), esquema)))
                    error = q.lastError().text();
            }
            QSqlDatabase::database(conexion, false).close();
        }
        QSqlDatabase::removeDatabase(conexion);
        if (!error.isEmpty()) {
            fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
        if (directa.isValid() && !reabrirDirecta(directa, base)) {
            fprintf(stderr, "No se pudo abrir la conexión directa en %s\n", qPrintable(base));
            return false;
        }
    } catch (const std::exception &e) {
        fprintf(stderr, "%s\n", e.what());
        return false;
    }
    return true;
}

inline bool abrirBaseDelPrograma(bool sqlite, const QString &archivoSqlite, const QString &esquemaPg,
                                 QSqlDatabase directaPg, const QString &logErr)
{
    reiniciarObjetosDB();
    const bool conPlantilla = !prueba::carpetaDeLaCorrida().isEmpty();
    DB_Dll &db = gDB_Dll();
    db.gLogErr = logErr;
    db.gEsAdmin = true;
    if (sqlite) {
        db.gServidor = QStringLiteral("SQLITE");
        db.gDBName = archivoSqlite;
        QFile archivo(db.gDBName);
        if (conPlantilla) {
            if (!copiarPlantillaSqlite(archivoSqlite, directaPg))
                return false;
        } else if (!archivo.exists() && archivo.open(QIODevice::WriteOnly)) {
            archivo.close();
        }
    } else {
        if (conPlantilla) {
            if (!copiarPlantillaPostgres(esquemaPg, directaPg))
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
