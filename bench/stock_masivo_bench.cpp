// A bulk of 1,000,000 stock rows written by one statement, as a stock count, an import or a closing
// writes them: 50 articles in turn, so that one row in fifty is of the same article and its balance
// row is met again and again in the same transaction. On SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL, through a bare connection to the program's database:
//  - ConSaldos: the rows inserted into V_MV_STOCK, whose balances the database keeps;
//  - SinSaldos: the same rows inserted into the same table, with its indexes, its balance triggers
//    dropped (SQLite) or disabled (PostgreSQL) in the transaction before the time starts.
// Each run is one transaction that is rolled back afterwards, out of the time (the triggers come back
// with it).
// The report ends with the ratio of ConSaldos to SinSaldos on each engine (goal: 3x or less).
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

const int Filas = tamano(1000000);
constexpr int Articulos = 50;
const QString Esquema_ = QStringLiteral("kdbench_stock_masivo");

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("stock_masivo.db"), Esquema_);
}

bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("stock_masivo.db")),
                              Esquema_, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    abierto = int(m);
    return true;
}

// The statement that writes the rows: a stock count of document "AJ 1", in one warehouse and one
// unit, row i of article i mod 50.
QString insercion(Motor m)
{
    const QString serie =
        m == Motor::SQLite ? QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                            "WHERE i < %1) SELECT ")
                                 .arg(Filas)
                           : QStringLiteral("SELECT ");
    const QString desde = m == Motor::SQLite
                              ? QStringLiteral(" FROM n")
                              : QStringLiteral(" FROM generate_series(1, %1) AS n(i)").arg(Filas);
    const QString articulo = m == Motor::SQLite
                                 ? QStringLiteral("printf('%25s', 'A' || (i % %1))").arg(Articulos)
                                 : QStringLiteral("lpad('A' || (i % %1), 25)").arg(Articulos);
    return QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, "
                          "IDDEPOSITO, IDARTICULO, IDUNIDAD, IDUNIDADBASE, CANTIDAD, CANTIDADUD, ANULADO) ") +
           serie +
           QStringLiteral("'AJ', '000100000001A', 0, i, '2024-03-05 00:00:00', '   1', %1, '  UN', '  UN', "
                          "(i % 7) - 3, 0, 0")
               .arg(articulo) +
           desde;
}

void insertar(benchmark::State &state, Motor m, bool conSaldos)
{
    if (!disponibleEn(m, state, abrir))
        return;
    QSqlDatabase db = directa(m);
    const QString texto = insercion(m);
    const QStringList quitar =
        conSaldos ? QStringList() : sinDisparadores(m, db, QStringLiteral("V_MV_STOCK")).quitar;
    if (!conSaldos && quitar.isEmpty()) {
        state.SkipWithError("sin disparadores de stock");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        db.transaction();
        for (const QString &sql : quitar)
            if (QSqlQuery r(db); !r.exec(sql))
                fprintf(stderr, "%s\n", qPrintable(r.lastError().text()));
        state.ResumeTiming();
        QSqlQuery q(db);
        if (!q.exec(texto)) {
            fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            state.SkipWithError("insert");
            db.rollback();
            break;
        }
        state.PauseTiming();
        q.finish();
        db.rollback();
        state.ResumeTiming();
    }
}

void ConSaldos(benchmark::State &state, Motor m)
{
    insertar(state, m, true);
}

void SinSaldos(benchmark::State &state, Motor m)
{
    insertar(state, m, false);
}

class ReporteStockMasivo : public ReporteConTiempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string titulo = "\nCociente de 1.000.000 de filas de stock con sus saldos contra las mismas sin "
                             "saldos (tiempo real, menor es mejor; meta <= 3x):\n";
        imprimirCocientes(titulo, "ConSaldos", "SinSaldos", 3);
    }
};

} // namespace

BENCHMARK_CAPTURE(ConSaldos, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iteraciones(2));
BENCHMARK_CAPTURE(SinSaldos, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iteraciones(2));
BENCHMARK_CAPTURE(ConSaldos, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iteraciones(2));
BENCHMARK_CAPTURE(SinSaldos, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iteraciones(2));

int main(int argc, char **argv)
{
    ReporteStockMasivo reporte;
    return correrBenchmarks(argc, argv, reporte);
}
