// The number a save takes and its recording, with 100,000 documents of the type stored, against a bare
// transaction that locks the book row and moves its counter, on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - Asignacion: a transaction of the main database object in which ast::AsignaNumeroComprobante
//    takes the next "FC" number (lock of the books, book choice, check of used numbers, range) and
//    ast::ActualizaUltimoNumero records it (its statement, with the number bound, run in the same
//    transaction), committed;
//  - Transaccion: the bare transaction through the same data layer: a transaction of the main
//    database object's connection, the SELECT of the book row WITH (UPDLOCK) (FOR UPDATE on
//    PostgreSQL), the UPDATE of its counter, committed;
//  - Directa: the same bare transaction through Qt SQL on its own connection (BEGIN IMMEDIATE on
//    SQLite), to show what the data layer itself costs.
// The report ends with the ratio of each Asignacion to its Transaccion (goal: 3x or less) and to its
// Directa.
#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "schema/esquema.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace {

using SqlDialecto::Motor;

const int Documentos = tamano(100000);
const QString Esquema_ = QStringLiteral("kdbench_asignacion");

QTemporaryDir &carpeta()
{
    static QTemporaryDir d;
    return d;
}

QSqlDatabase directa(Motor m);

// The main database object on the engine's database, with the schema, the book and the documents.
bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpeta().filePath(QStringLiteral("asignacion.db")),
                              Esquema_, directa(m), carpeta().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    DB_Dll &db = gDB_Dll();
    ADODB::Connection &cn = db.gCnn();
    cn.Execute(QStringLiteral("DELETE FROM V_TA_CPTE WHERE CODIGO IN ('FC', 'ZZ')"));
    cn.Execute(QStringLiteral("DELETE FROM V_MV_CPTE"));
    cn.Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, A_SUC_DEFAULT, A_ULTIMO_NRO, "
                       "A_NRO_HASTA) VALUES ('FC', 1, 'A', 1, %1, 99999999)")
            .arg(Documentos + 1));
    // The bare transaction's own book, so both keep their counters apart.
    cn.Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, A_SUC_DEFAULT, A_ULTIMO_NRO, "
                       "A_NRO_HASTA) VALUES ('ZZ', 1, 'A', 1, 1, 99999999)"));
    cn.BeginTrans();
    QString lote;
    for (int i = 1; i <= Documentos; ++i) {
        lote +=
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA) VALUES ('FC', "
                           "'0001%1A', '0001', '%1', 'A')\n")
                .arg(i, 8, 10, QLatin1Char('0'));
        if (i % 2000 == 0 || i == Documentos) {
            cn.Execute(lote);
            lote.clear();
        }
    }
    cn.CommitTrans();
    abierto = int(m);
    return true;
}

// A bare Qt SQL connection to the same database, prepared as the data layer prepares its own.
QSqlDatabase directa(Motor m)
{
    if (m == Motor::SQLite)
        return sqliteDirecta(
            QStringLiteral("directa_sqlite"), carpeta().filePath(QStringLiteral("asignacion.db")),
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"),
            {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = NORMAL")});
    return postgresDirecta(QStringLiteral("directa_pg"), Esquema_);
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

void Asignacion(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    DB_Dll &db = gDB_Dll();
    for (auto _ : state) {
        ADODB::Transaccion tx(db.gCnn());
        const ast::NumeroAsignado n =
            ast::AsignaNumeroComprobante(QStringLiteral("FC"), QStringLiteral("0001"), QString(),
                                         QStringLiteral("A"), QString(), QString());
        if (!n.ok || n.Numero.toLongLong() <= Documentos) {
            state.SkipWithError("número");
            break;
        }
        QString letra = n.Letra;
        ADODB::Guion guion;
        if (ast::ActualizaUltimoNumero(QStringLiteral("FC"), QStringLiteral("VADOZA"), n.Sucursal,
                                       QString::number(n.Numero.toLongLong() + 1), letra, guion, false,
                                       false) != ast::Registro::Hecho) {
            state.SkipWithError("registro");
            break;
        }
        db.gCnn().Execute(guion);
        tx.commit();
    }
}

void Transaccion(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    for (auto _ : state) {
        ADODB::Transaccion tx(cn);
        ADODB::Recordset rs;
        rs.Open(QStringLiteral(
                    "SELECT A_ULTIMO_NRO FROM V_TA_CPTE WITH (UPDLOCK, ROWLOCK) WHERE CODIGO = 'ZZ' AND "
                    "TALONARIO = 1"),
                cn, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        benchmark::DoNotOptimize(rs.Fields(0).Value());
        rs.Close();
        cn.Execute(
            QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = A_ULTIMO_NRO + 1 WHERE CODIGO = 'ZZ' AND "
                           "TALONARIO = 1"));
        tx.commit();
    }
}

void Directa(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    QSqlQuery q(db);
    const QString inicio = m == Motor::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
    for (auto _ : state) {
        bool ok = q.exec(inicio);
        if (ok && m == Motor::PostgreSQL) {
            ok = q.exec(
                QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'ZZ' AND TALONARIO = 1 "
                               "FOR UPDATE"));
            while (ok && q.next())
                benchmark::DoNotOptimize(q.value(0));
        }
        ok = ok &&
             q.exec(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = A_ULTIMO_NRO + 1 WHERE CODIGO = 'ZZ' "
                                   "AND TALONARIO = 1"));
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok) {
            state.SkipWithError("sentencia");
            break;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(Asignacion, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Transaccion, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directa, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Asignacion, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Transaccion, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directa, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the allocation to the bare transaction on each engine
// (real time per iteration; the median when the runs are repeated).
class ReporteAsignacion : public ReporteConTiempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &[base, meta] : {std::pair<const char *, double>{"Transaccion", 3}, {"Directa", 0}}) {
            bool titulo = false;
            for (const char *motor : {"sqlite", "postgres"}) {
                const auto a = m_tiempos.find(std::string("Asignacion/") + motor);
                const auto b = m_tiempos.find(std::string(base) + '/' + motor);
                if (a == m_tiempos.end() || b == m_tiempos.end() || b->second.valor <= 0)
                    continue;
                if (!titulo) {
                    GetOutputStream() << "\nCociente contra " << base << " (tiempo real, menor es mejor"
                                      << (meta > 0 ? "; meta <= 3x" : "; sin meta") << "):\n";
                    titulo = true;
                }
                const double cociente = a->second.valor / b->second.valor;
                GetOutputStream() << "  Asignacion/" << motor << " : " << base << '/' << motor << " = "
                                  << QString::number(cociente, 'f', 2).toStdString() << "x"
                                  << (meta > 0 && cociente > meta ? "  (por encima de la meta)" : "") << '\n';
            }
        }
    }
};

int main(int argc, char **argv)
{
    ReporteAsignacion reporte;
    return correrBenchmarks(argc, argv, reporte);
}
