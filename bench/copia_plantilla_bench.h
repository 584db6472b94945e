#pragma once
// A benchmark's database taken from a copy of the test run's template when the test suite runs it (its
// smoke run, with the run's templates in KD_PLANTILLAS, as the tests take theirs), instead of being
// built again: an SQLite file with no table yet becomes a copy of the template's file, and a
// PostgreSQL schema the tables of a copy of the template database made for it. The bare connections
// of the benchmark on that file or schema are opened again on the copy. Run alone (scripts/bench.sh)
// a benchmark builds its database itself.
//
//   if (hayPlantillaDeLaCorrida() && !copiarPlantillaSqlite(archivo))
//       return false;

#include "schema/demo.h"
#include "schema/esquema.h"
#include "support/conexion_cruda.h"
#include "support/huella_esquema.h"
#include "support/plantillas.h"

#include "conexion_bench.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Whether the test suite offers its run's templates.
inline bool hayPlantillaDeLaCorrida()
{
    return !prueba::carpetaDeLaCorrida().isEmpty();
}

// Which of the run's templates a benchmark's database starts from (the ones the tests copy): the
// migrations' tables only, or with the reference data a new company gets (Esquema::aplicar).
enum class Partida { Migrada, Aplicada };

// The run's template `partida` on engine `m`, built by the first process of the run that needs it.
inline prueba::UbicacionDePlantilla plantillaDelEsquema(SqlDialecto::Motor m,
                                                        Partida partida = Partida::Migrada)
{
    const bool aplicada = partida == Partida::Aplicada;
    return prueba::plantillaEn(
        m, (aplicada ? QStringLiteral("aplicada-") : QStringLiteral("esquema-")) + prueba::huellaEsquema(),
        [aplicada](ADODB::Connection &cn) {
            const Esquema::Resultado r =
                aplicada ? Esquema::aplicar(cn) : Esquema::aplicarMigraciones(cn, Esquema::migraciones());
            if (!r.ok)
                throw std::runtime_error(r.mensaje.toStdString());
        });
}

// The bare connections of this process (aperturasDirectas()) open on the SQLite file `archivo` or
// the PostgreSQL schema `esquema`, closed.
inline QStringList cerrarDirectasEn(const QString &archivo, const QString &esquema)
{
    QStringList cerradas;
    for (auto it = aperturasDirectas().cbegin(); it != aperturasDirectas().cend(); ++it) {
        if (!QSqlDatabase::contains(it.key()))
            continue;
        QSqlDatabase db = QSqlDatabase::database(it.key(), false);
        const bool en = db.driverName() == u"QSQLITE" ? !archivo.isEmpty() && db.databaseName() == archivo
                                                      : !esquema.isEmpty() && it->esquema == esquema;
        if (en && db.isOpen()) {
            db.close();
            cerradas << it.key();
        }
    }
    return cerradas;
}

// Opens them again (on `base`, when given); false when one does not open.
inline bool reabrirDirectas(const QStringList &nombres, const QString &base = {})
{
    for (const QString &n : nombres)
        if (!reabrirDirecta(QSqlDatabase::database(n, false), base))
            return false;
    return true;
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
// connections open on it are opened again on the copy. False with the reason on stderr.
inline bool copiarPlantillaSqlite(const QString &archivo, Partida partida = Partida::Migrada)
{
    if (!sqliteSinTablas(archivo))
        return true;
    try {
        const prueba::UbicacionDePlantilla p = plantillaDelEsquema(SqlDialecto::Motor::SQLite, partida);
        const QStringList cerradas = cerrarDirectasEn(archivo, QString());
        for (const QString &sufijo : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(archivo + sufijo);
        prueba::copiarArchivoDePlantilla(p, archivo);
        if (!reabrirDirectas(cerradas)) {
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
// connections on the schema are opened again on it. The copy is named in the run's folder, so that
// the run drops it if this process does not (borrarBasesDeEsquemas()). False with the reason on
// stderr.
inline bool copiarPlantillaPostgres(const QString &esquema, Partida partida = Partida::Migrada)
{
    try {
        const prueba::UbicacionDePlantilla p = plantillaDelEsquema(SqlDialecto::Motor::PostgreSQL, partida);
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
        const QStringList cerradas = cerrarDirectasEn(QString(), esquema);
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
                // The balance functions keep the search path they were created with, which names
                // the template's schema: they take the renamed one's.
                else if (!q.exec(
                             QStringLiteral(
                                 "DO $$ DECLARE f record; BEGIN FOR f IN SELECT p.oid::regprocedure AS sig "
                                 "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace WHERE "
                                 "n.nspname = '%1' AND array_to_string(p.proconfig, ',') LIKE "
                                 "'%search_path=%2%' LOOP EXECUTE format('ALTER FUNCTION %s SET "
                                 "search_path = %3', f.sig); END LOOP; END $$")
                                 .arg(esquema, prueba::esquemaDePlantilla(),
                                      SqlDialecto::searchPathPostgres(esquema))))
                    error = q.lastError().text();
            }
            QSqlDatabase::database(conexion, false).close();
        }
        QSqlDatabase::removeDatabase(conexion);
        if (!error.isEmpty()) {
            fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
        if (!reabrirDirectas(cerradas, base)) {
            fprintf(stderr, "No se pudo abrir la conexión directa en %s\n", qPrintable(base));
            return false;
        }
    } catch (const std::exception &e) {
        fprintf(stderr, "%s\n", e.what());
        return false;
    }
    return true;
}

// The demo company in the new SQLite file `archivo`, as Demo::crearBaseDemo makes it. In the test
// suite's smoke run the file starts as a copy of the run's template with the reference data, and the
// demo company is filled on it. Returns an empty text, or the reason it failed.
inline QString crearBaseDemoBench(const QString &archivo, const QString &usuario, const QString &clave)
{
    if (!hayPlantillaDeLaCorrida())
        return Demo::crearBaseDemo(archivo, usuario, clave);
    if (!copiarPlantillaSqlite(archivo, Partida::Aplicada))
        return QStringLiteral("No se pudo copiar la plantilla de la corrida en %1").arg(archivo);
    try {
        ADODB::Connection cn;
        cn.Open(QStringLiteral("Provider=SQLite;Data Source=%1").arg(archivo));
        Demo::crearEmpresaDemo(cn, usuario, clave);
        cn.Close();
    } catch (const ErrorVB &e) {
        return e.Description;
    }
    return QString();
}
