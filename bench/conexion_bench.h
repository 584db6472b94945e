#pragma once
// The bare Qt SQL connections a benchmark compares our data layer against, on the same database:
// the PostgreSQL server named by KD_PG (a libpq connection string) or an SQLite file, each prepared
// as the data layer prepares its own. For example:
//
//   QSqlDatabase db = m == Motor::SQLite ? sqliteDirecta("directa_sqlite", archivo)
//                                        : postgresDirecta("directa_pg", "kdbench_x");

#include "platform/ado/ado.h"
#include "platform/sql/sqldialecto.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <sqlite3.h>
#include <vector>

// The key=value pairs of KD_PG.
// Reads every column of every row of an executed query into QVariants, as a raw client would, and
// gives the number of rows read; `cadaFila`, when given, is called on each row read.
inline long leerCadaFila(QSqlQuery &q, const std::function<void(const QSqlQuery &)> &cadaFila = {})
{
    const int columnas = q.record().count();
    std::vector<QVariant> fila(static_cast<size_t>(columnas));
    long filas = 0;
    while (q.next()) {
        for (int i = 0; i < columnas; ++i)
            fila[size_t(i)] = q.value(i);
        benchmark::DoNotOptimize(fila.data());
        if (cadaFila)
            cadaFila(q);
        ++filas;
    }
    return filas;
}

// Runs a raw statement on `db` and reads all its rows (leerCadaFila); -1, with the benchmark
// stopped on the error, when it fails.
inline long ejecutarYLeer(QSqlDatabase &db, const QString &sql, benchmark::State &state)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
        state.SkipWithError(q.lastError().text().toStdString().c_str());
        return -1;
    }
    return leerCadaFila(q);
}

inline QHash<QString, QString> conninfoKdPg()
{
    QHash<QString, QString> r;
    for (const QString &p : qEnvironmentVariable("KD_PG").split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype i = p.indexOf(u'=');
        if (i > 0)
            r.insert(p.left(i), p.mid(i + 1));
    }
    return r;
}

// The TLS settings of KD_PG (sslmode, sslrootcert).
inline ADODB::DatosConexion tlsKdPg()
{
    const auto ci = conninfoKdPg();
    ADODB::DatosConexion tls;
    tls.modoTls = ci.value(QStringLiteral("sslmode"));
    tls.autoridadTls = ci.value(QStringLiteral("sslrootcert"));
    return tls;
}
// The same as the keys of a connection string of the data access objects.
inline QString clavesTlsKdPg()
{
    return ADODB::clavesTls(tlsKdPg());
}

// Runs `ajustes` on a connection just opened.
inline void ajustar(QSqlDatabase &db, const QStringList &ajustes)
{
    QSqlQuery q(db);
    for (const QString &a : ajustes)
        q.exec(a);
}

// What a bare connection of this process was opened with, by connection name (to open it again on
// the database's copy): the statements run after opening and, on PostgreSQL, its schema.
struct AperturaDirecta {
    QStringList ajustes;
    QString esquema;
};
inline QHash<QString, AperturaDirecta> &aperturasDirectas()
{
    static QHash<QString, AperturaDirecta> a;
    return a;
}

// The server databases of this process that hold a benchmark's schema (copies of the test run's
// template), by schema; the others are in KD_PG's database.
inline QHash<QString, QString> &basesDeEsquemas()
{
    static QHash<QString, QString> b;
    return b;
}
inline QString baseDelEsquema(const QString &esquema)
{
    return basesDeEsquemas().value(esquema, conninfoKdPg().value(QStringLiteral("dbname")));
}

// Opens the bare connection `db` again (on `base`, when given, on PostgreSQL) as it was opened.
inline bool reabrirDirecta(QSqlDatabase db, const QString &base = {})
{
    db.close();
    if (!base.isEmpty())
        db.setDatabaseName(base);
    if (!db.open())
        return false;
    const AperturaDirecta a = aperturasDirectas().value(db.connectionName());
    if (db.driverName() == u"QSQLITE") {
        const QVariant h = db.driver()->handle();
        QString error;
        if (!SqlDialecto::prepararSQLite(*static_cast<sqlite3 *const *>(h.constData()), &error))
            return false;
    } else {
        QSqlQuery(db).exec(
            QStringLiteral("SET search_path TO %1").arg(SqlDialecto::searchPathPostgres(a.esquema)));
    }
    ajustar(db, a.ajustes);
    return true;
}

// The connection `nombre` to the SQLite file, opened once (with the driver's connect `opciones`),
// with the dialect's functions, then the statements `ajustes`.
inline QSqlDatabase sqliteDirecta(const QString &nombre, const QString &archivo, const QString &opciones = {},
                                  const QStringList &ajustes = {})
{
    if (QSqlDatabase::contains(nombre))
        return QSqlDatabase::database(nombre);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(archivo);
    db.setConnectOptions(opciones);
    db.open();
    const QVariant h = db.driver()->handle();
    QString error;
    SqlDialecto::prepararSQLite(*static_cast<sqlite3 *const *>(h.constData()), &error);
    ajustar(db, ajustes);
    aperturasDirectas().insert(nombre, {ajustes, QString()});
    return db;
}

// The connection `nombre` to the KD_PG server, opened once, reading the company schema `esquema` (in
// the database that holds it), then the statements `ajustes`.
inline QSqlDatabase postgresDirecta(const QString &nombre, const QString &esquema,
                                    const QStringList &ajustes = {})
{
    if (QSqlDatabase::contains(nombre))
        return QSqlDatabase::database(nombre);
    const auto ci = conninfoKdPg();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
    db.setHostName(ci.value(QStringLiteral("host")));
    db.setPort(ci.value(QStringLiteral("port")).toInt());
    db.setUserName(ci.value(QStringLiteral("user")));
    db.setPassword(ci.value(QStringLiteral("password")));
    db.setDatabaseName(baseDelEsquema(esquema));
    db.setConnectOptions(ADODB::opcionesTlsPostgres(tlsKdPg()));
    db.open();
    QSqlQuery(db).exec(QStringLiteral("SET search_path TO %1").arg(SqlDialecto::searchPathPostgres(esquema)));
    ajustar(db, ajustes);
    aperturasDirectas().insert(nombre, {ajustes, esquema});
    return db;
}

// Whether a benchmark can run on engine m: PostgreSQL needs KD_PG, and `abrir(m)` prepares the
// database; otherwise the benchmark is skipped with the reason.
template <class Abrir> bool disponibleEn(SqlDialecto::Motor m, benchmark::State &state, Abrir abrir)
{
    if (m == SqlDialecto::Motor::PostgreSQL && qEnvironmentVariableIsEmpty("KD_PG")) {
        state.SkipWithError("KD_PG no está definido");
        return false;
    }
    if (!abrir(m)) {
        state.SkipWithError("no se pudo preparar la base");
        return false;
    }
    return true;
}

// The temporary folder of this benchmark run (its SQLite files).
inline QTemporaryDir &carpetaBench()
{
    static QTemporaryDir d;
    return d;
}

// The bare connection of a benchmark on engine m: the SQLite file `archivo` of this run's folder, or
// the PostgreSQL schema `esquema` of KD_PG.
inline QSqlDatabase directaEn(SqlDialecto::Motor m, const QString &archivo, const QString &esquema)
{
    if (m == SqlDialecto::Motor::SQLite)
        return sqliteDirecta(QStringLiteral("directa_sqlite"), carpetaBench().filePath(archivo));
    return postgresDirecta(QStringLiteral("directa_pg"), esquema);
}

// Drops this process's copies of the run's template (basesDeEsquemas()), at its end.
inline void borrarBasesDeEsquemas()
{
    if (basesDeEsquemas().isEmpty())
        return;
    QSqlDatabase db = postgresDirecta(QStringLiteral("kdbench_borrado"), QStringLiteral("public"));
    for (const QString &base : basesDeEsquemas()) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base)))
            fprintf(stderr, "No se pudo borrar la base %s: %s\n", qPrintable(base),
                    qPrintable(q.lastError().text()));
    }
    basesDeEsquemas().clear();
}

// The triggers of `tabla` (the balances the database keeps of its rows) taken away from the bare
// connection `db` on engine `m` and put back: a rollback of the transaction that ran `quitar` puts
// them back too. Both empty when the table has none. The headers' default delivery run, a trigger
// on SQLite and a column default on PostgreSQL, is no balance: it stays on both sides.
struct DisparadoresFuera {
    QStringList quitar, reponer;
};

inline DisparadoresFuera sinDisparadores(SqlDialecto::Motor m, QSqlDatabase &db, const QString &tabla)
{
    if (m == SqlDialecto::Motor::PostgreSQL)
        return {{QStringLiteral("ALTER TABLE %1 DISABLE TRIGGER USER").arg(tabla)},
                {QStringLiteral("ALTER TABLE %1 ENABLE TRIGGER USER").arg(tabla)}};
    DisparadoresFuera r;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? "
                             "AND name NOT LIKE 'KD\\_REPARTO\\_%' ESCAPE '\\'"));
    q.addBindValue(tabla);
    q.exec();
    while (q.next()) {
        r.quitar << QStringLiteral("DROP TRIGGER ") + q.value(0).toString();
        r.reponer << q.value(1).toString();
    }
    return r;
}
