// The data access objects against Qt SQL used directly, on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - reading 100,000 rows through a recordset, every value of every row;
//  - 10,000 single-row inserts through Execute (with the dialect rewriting of each text).
#include "humo_bench.h"
#include "platform/ado/ado.h"
#include "platform/sql/sqldialecto.h"

#include "conexion_bench.h"
#include "reporte_tiempos.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <string>
#include <unistd.h>

namespace {

using SqlDialecto::Motor;

// Rows that llenar stores in BENCH_LECTURA. Both read benchmarks compare the rows they counted
// with this number and report an error on a mismatch, so a short read can't pass for a fast one.
const int FilasLectura = tamano(100000);
const int Inserciones = tamano(10000);

// One database reached in two ways: cadenaAdo is what ADODB::Connection opens, nombreQt is the
// name directa registers its own connection under. Both must lead to the same database and schema,
// or the two sides of a ratio would read different tables.
struct Destino {
    Motor motor;
    QString cadenaAdo;
    QString nombreQt;
};

QTemporaryDir &carpeta()
{
    // Created at the first call and removed with its contents when the process ends, so a SQLite
    // run starts without tables from an earlier one.
    static QTemporaryDir d;
    return d;
}

// A direct Qt SQL connection to the same database the objects use.
QSqlDatabase directa(const Destino &d)
{
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count. The registered connection is reused, because addDatabase with a name
    // already in use would replace it.
    if (QSqlDatabase::contains(d.nombreQt))
        return QSqlDatabase::database(d.nombreQt);
    if (d.motor == Motor::SQLite) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d.nombreQt);
        db.setDatabaseName(carpeta().filePath(QStringLiteral("bench.db")));
        db.open();
        // This setting belongs to the connection and is not stored in the file, so it is issued on
        // the connection just opened.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
        return db;
    }
    const auto ci = conninfoKdPg();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), d.nombreQt);
    db.setHostName(ci.value(QStringLiteral("host")));
    db.setPort(ci.value(QStringLiteral("port")).toInt());
    db.setUserName(ci.value(QStringLiteral("user")));
    db.setPassword(ci.value(QStringLiteral("password")));
    db.setDatabaseName(ci.value(QStringLiteral("dbname")));
    db.setConnectOptions(ADODB::opcionesTlsPostgres(tlsKdPg()));
    db.open();
    // The benchmark texts name their tables without a schema. This path makes them resolve in
    // kdbench, the schema that the string from destino gives to the data access objects.
    QSqlQuery q(db);
    q.exec(QStringLiteral("SET search_path TO %1")
               .arg(SqlDialecto::searchPathPostgres(QStringLiteral("kdbench"))));
    return db;
}

Destino destino(Motor m)
{
    if (m == Motor::SQLite) {
        const QString archivo = carpeta().filePath(QStringLiteral("bench.db"));
        QFile f(archivo);
        // A file of zero bytes is a valid empty SQLite database, so creating it here is enough for
        // either path to open it.
        if (!f.exists()) {
            f.open(QIODevice::WriteOnly);
            f.close();
        }
        return {m, QStringLiteral("Provider=SQLite;Data Source=%1;").arg(archivo),
                QStringLiteral("bench_sqlite")};
    }
    const auto ci = conninfoKdPg();
    // Host and port are joined by a comma, as SQL Server strings write them: host "db" and port
    // "5432" give "Server=db,5432". The five values go in through a single arg call, which
    // replaces in one pass, so a password containing "%1" is left as it is.
    return {m,
            QStringLiteral("PROVIDER=SQLOLEDB;Server=%1,%2;Database =%3;UId=%4;Pwd=%5;Schema=kdbench;")
                    .arg(ci.value(QStringLiteral("host")), ci.value(QStringLiteral("port")),
                         ci.value(QStringLiteral("dbname")), ci.value(QStringLiteral("user")),
                         ci.value(QStringLiteral("password"))) +
                clavesTlsKdPg(),
            QStringLiteral("bench_pg")};
}

// The restrictions are catalog, schema, table name and table type, in that order. Only the name is
// given; a result already at its end means that there is no such table.
bool hayTabla(ADODB::Connection &cn, const char *tabla)
{
    return !cn.OpenSchema(ADODB::adSchemaTables, {Valor(), Valor(), Valor(tabla), Valor()})->Eof();
}

// Fills the read table once. A PostgreSQL database outlives the process, so a table found there is
// taken as it is, whatever its number of rows; the count check of the read benchmarks catches one
// of another size.
void llenar(ADODB::Connection &cn)
{
    if (hayTabla(cn, "BENCH_LECTURA"))
        return;
    cn.Execute(QStringLiteral(
        "CREATE TABLE BENCH_LECTURA (ID int NOT NULL PRIMARY KEY, CODIGO varchar(25) NOT NULL, "
        "DESCRIPCION varchar(60) NULL, PRECIO money NULL, ALTA datetime NULL, BAJA bit NOT NULL, PESO float "
        "NULL)"));
    // One transaction around all the batches, so the load doesn't pay for a commit on each of
    // them.
    cn.BeginTrans();
    QString lote;
    for (int i = 1; i <= FilasLectura; ++i) {
        // Row 1234, for example, gets CODIGO "1234" padded on the left with spaces to 25
        // characters, price 234.25, day 03 (1 + 1234 % 28), BAJA 0 and PESO 2.5. The day stays
        // between 01 and 28.
        lote += QStringLiteral("INSERT INTO BENCH_LECTURA VALUES (%1, '%2', 'Articulo de prueba %1', %3.25, "
                               "'2024-01-%4 10:00:00', %5, %6.5)\n")
                    .arg(i)
                    .arg(i, 25, 10, QChar(u' '))
                    .arg(i % 1000)
                    .arg(1 + i % 28, 2, 10, QChar(u'0'))
                    .arg(i % 2)
                    .arg(i % 77);
        // Sends 2000 statements in one text. The second condition sends the last batch when the
        // row count is not a multiple of 2000.
        if (i % 2000 == 0 || i == FilasLectura) {
            cn.Execute(lote);
            lote.clear();
        }
    }
    cn.CommitTrans();
}

// The connections live until main() closes them, before Qt's database registry goes away.
std::map<int, std::unique_ptr<ADODB::Connection>> &conexiones()
{
    static std::map<int, std::unique_ptr<ADODB::Connection>> cns;
    return cns;
}

// Gives the one open connection of an engine. The first call opens it, fills the read table and
// starts BENCH_ALTAS empty, dropping what an earlier run left; later calls return it unchanged, so
// inserted rows accumulate during the run.
ADODB::Connection &conexion(Motor m)
{
    auto &c = conexiones()[int(m)];
    if (!c) {
        c = std::make_unique<ADODB::Connection>();
        c->Open(destino(m).cadenaAdo);
        llenar(*c);
        if (hayTabla(*c, "BENCH_ALTAS"))
            c->Execute(QStringLiteral("DROP TABLE BENCH_ALTAS"));
        // ID has no key here on purpose of repetition: both insert benchmarks number their rows
        // from 0 at each call, and a primary key would reject the second series.
        c->Execute(QStringLiteral("CREATE TABLE BENCH_ALTAS (ID int NOT NULL, CODIGO varchar(25) NULL, "
                                  "IMPORTE money NULL, FECHA datetime NULL)"));
    }
    return *c;
}

bool disponible(Motor m, benchmark::State &state)
{
    // SQLite needs no setup. For PostgreSQL without KD_PG the benchmark is marked as skipped, and
    // the caller must return before its timing loop.
    if (m == Motor::PostgreSQL && qEnvironmentVariableIsEmpty("KD_PG")) {
        state.SkipWithError("KD_PG no está definido");
        return false;
    }
    return true;
}

void LecturaRecordset(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    // Obtained before the loop, so opening the connection and filling the table stay outside the
    // timing.
    ADODB::Connection &cn = conexion(m);
    for (auto _ : state) {
        // Made anew in each iteration, so opening and closing the recordset count as part of the
        // read.
        ADODB::Recordset rs;
        // The with(nolock) hint is SQL Server syntax that neither engine accepts, so this text
        // depends on the dialect rewriting; the direct query leaves the hint out.
        rs.Open(
            QStringLiteral(
                "SELECT ID, CODIGO, DESCRIPCION, PRECIO, ALTA, BAJA, PESO FROM BENCH_LECTURA with(nolock)"),
            cn);
        long n = 0;
        const int campos = rs.FieldCount();
        for (; !rs.Eof(); rs.MoveNext()) {
            for (int i = 0; i < campos; ++i)
                benchmark::DoNotOptimize(&rs.Fields(i).Value());
            ++n;
        }
        if (n != FilasLectura)
            state.SkipWithError("filas");
    }
    state.SetItemsProcessed(state.iterations() * FilasLectura);
}

void LecturaQtSql(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    // Called for its effect: it creates and fills the tables that the direct connection is about
    // to use.
    conexion(m);
    QSqlDatabase db = directa(destino(m));
    for (auto _ : state) {
        QSqlQuery q(db);
        // Must be set before exec. It spares Qt from caching the rows already passed, which this
        // loop doesn't revisit.
        q.setForwardOnly(true);
        // Asks the driver for numeric values without rounding them to double, which is its
        // default.
        if (m == Motor::PostgreSQL)
            q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        q.exec(QStringLiteral("SELECT ID, CODIGO, DESCRIPCION, PRECIO, ALTA, BAJA, PESO FROM BENCH_LECTURA"));
        long n = 0;
        // One slot for each of the seven columns selected, reused for every row so that the loop
        // doesn't allocate a vector each time.
        std::vector<QVariant> fila(7);
        while (q.next()) {
            for (int i = 0; i < 7; ++i)
                fila[size_t(i)] = q.value(i);
            benchmark::DoNotOptimize(fila.data());
            ++n;
        }
        if (n != FilasLectura)
            state.SkipWithError("filas");
    }
    state.SetItemsProcessed(state.iterations() * FilasLectura);
}

void AltasExecute(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    ADODB::Connection &cn = conexion(m);
    // Goes on across iterations, so each statement within a call has a different text. N'...' and
    // GETDATE() are SQL Server forms, left for the rewriting that this benchmark measures.
    int id = 0;
    for (auto _ : state) {
        for (int i = 0; i < Inserciones; ++i, ++id)
            cn.Execute(QStringLiteral("INSERT INTO BENCH_ALTAS (ID, CODIGO, IMPORTE, FECHA) VALUES (%1, "
                                      "N'%2', %3.5, GETDATE())")
                           .arg(id)
                           .arg(id, 25, 10, QChar(u' '))
                           .arg(id % 1000));
    }
    state.SetItemsProcessed(state.iterations() * Inserciones);
}

void AltasQtSql(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    conexion(m);
    QSqlDatabase db = directa(destino(m));
    // Each engine's own expression for the local time, standing in for GETDATE() because no
    // rewriting happens on this side.
    const QString ahora = m == Motor::SQLite ? QStringLiteral("datetime('now','localtime')")
                                             : QStringLiteral("LOCALTIMESTAMP(3)");
    int id = 0;
    for (auto _ : state) {
        // The texts are built inside the loop, as in AltasExecute, so both sides pay for the
        // formatting. No transaction is opened here either.
        QSqlQuery q(db);
        for (int i = 0; i < Inserciones; ++i, ++id)
            q.exec(QStringLiteral(
                       "INSERT INTO BENCH_ALTAS (ID, CODIGO, IMPORTE, FECHA) VALUES (%1, '%2', %3.5, %4)")
                       .arg(id)
                       .arg(id, 25, 10, QChar(u' '))
                       .arg(id % 1000)
                       .arg(ahora));
    }
    state.SetItemsProcessed(state.iterations() * Inserciones);
}

} // namespace

// The registered name is "LecturaRecordset/sqlite". Finalize looks its times up by function and
// engine name, so a renamed function or capture must be changed there too.
BENCHMARK_CAPTURE(LecturaRecordset, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(LecturaQtSql, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
// The inserts run a set number of iterations instead of a minimum time, which bounds how far
// BENCH_ALTAS grows.
BENCHMARK_CAPTURE(AltasExecute, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iteraciones(3));
BENCHMARK_CAPTURE(AltasQtSql, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iteraciones(3));
BENCHMARK_CAPTURE(LecturaRecordset, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(LecturaQtSql, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(AltasExecute, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iteraciones(3));
BENCHMARK_CAPTURE(AltasQtSql, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iteraciones(3));

// The console report, followed by the ratio of each of our paths to its bare Qt SQL baseline of the
// same run (real time per iteration; the median when the runs are repeated).
class ReporteConCocientes : public ReporteConTiempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        static const std::pair<const char *, const char *> pares[] = {{"LecturaRecordset", "LecturaQtSql"},
                                                                      {"AltasExecute", "AltasQtSql"}};
        bool titulo = false;
        for (const char *motor : {"sqlite", "postgres"}) {
            for (const auto &[nuestro, base] : pares) {
                const auto a = m_tiempos.find(std::string(nuestro) + '/' + motor);
                const auto b = m_tiempos.find(std::string(base) + '/' + motor);
                // A pair is left out when either side has no time, as when a filter excluded it or
                // KD_PG is not set, and when the base time would make the division meaningless.
                if (a == m_tiempos.end() || b == m_tiempos.end() || b->second.valor <= 0)
                    continue;
                // The heading waits for the first pair that has a ratio, so a run without pairs
                // prints none.
                if (!titulo) {
                    GetOutputStream()
                        << "\nCociente contra Qt SQL directo (tiempo real, menor es mejor; meta <= 1.5x):\n";
                    titulo = true;
                }
                // 30 ms against 20 ms gives 1.50x, which meets the goal. The mark compares the
                // unrounded value, so 1.504 prints as 1.50x and is still marked.
                const double cociente = a->second.valor / b->second.valor;
                GetOutputStream() << "  " << nuestro << '/' << motor << " : " << base << '/' << motor << " = "
                                  << QString::number(cociente, 'f', 2).toStdString() << "x"
                                  << (cociente > 1.5 ? "  (por encima de la meta)" : "") << '\n';
            }
        }
    }
};

int main(int argc, char **argv)
{
    // Qt needs the application object to find and load its SQL driver plugins.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ReporteConCocientes reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    conexiones().clear();
    // connectionNames returns a list of its own, so removing connections while walking it is
    // sound. By now the benchmark functions have returned and released their handles.
    for (const QString &nombre : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(nombre);
    return 0;
}
