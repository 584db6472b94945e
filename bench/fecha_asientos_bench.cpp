// The date-order check of a sales invoice over 200,000 accounting entry rows (four types, five
// points of sale), against the bare indexed MAX(FECHA) query for one type and point of sale, on
// SQLite and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Ultima: Ventas::UltimaFechaAsientos for "FC" at "0001", through the main database object;
//  - Maximo: SELECT MAX(FECHA) for the same type and point of sale, as the dialect writes it, run
//    through Qt SQL on its own connection to the same database.
// The report ends with the ratio of Ultima to Maximo (goal: 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "sales/encabezado/rama_fecha.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

const int Asientos = tamano(200000);
const QString Esquema_ = QStringLiteral("kdbench_fecha_asientos");

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("fecha_asientos.db"), Esquema_);
}

// The main database object on the engine's database, with the schema and the entries in place. The
// last entries of each type and point of sale are the latest ones, some with a negative amount.
bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite,
                              carpetaBench().filePath(QStringLiteral("fecha_asientos.db")), Esquema_,
                              directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    cn.Execute(QStringLiteral("DELETE FROM MV_ASIENTOS"));
    const char *tipos[] = {"FC", "NC", "ND", "RM"};
    const QDate inicio(2020, 1, 1);
    cn.BeginTrans();
    QString lote;
    for (int i = 0; i < Asientos; ++i) {
        const QString tc = QString::fromLatin1(tipos[i % 4]);
        const QString sucursal = QStringLiteral("%1").arg(1 + (i / 4) % 5, 4, 10, QLatin1Char('0'));
        const QString fecha = inicio.addDays(i / 100).toString(Qt::ISODate);
        const QString importe = i % 7 == 0 ? QStringLiteral("-10") : QStringLiteral("100");
        lote +=
            QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, FECHA, IMPORTE) VALUES ('%1', '%2', '%3', "
                           "%4)\n")
                .arg(tc, sucursal, fecha, importe);
        if (i % 2000 == 1999) {
            cn.Execute(lote);
            lote.clear();
        }
    }
    if (!lote.isEmpty())
        cn.Execute(lote);
    cn.CommitTrans();
    if (m == Motor::PostgreSQL)
        QSqlQuery(directa(m)).exec(QStringLiteral("ANALYZE MV_ASIENTOS"));
    abierto = int(m);
    return true;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

void Ultima(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    for (auto _ : state) {
        const auto fecha = Ventas::UltimaFechaAsientos(QStringLiteral("FC"), QStringLiteral("0001"));
        if (!fecha)
            state.SkipWithError("fecha");
        benchmark::DoNotOptimize(fecha);
    }
}

void Maximo(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    const QString texto =
        SqlDialecto::reescribir(
            QStringLiteral(
                "SELECT MAX(FECHA) AS FECHA FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '0001'"),
            m)
            .constFirst()
            .sql;
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(texto) || !q.next()) {
            state.SkipWithError("sentencia");
            break;
        }
        benchmark::DoNotOptimize(q.value(0));
    }
}

} // namespace

BENCHMARK_CAPTURE(Ultima, sqlite, Motor::SQLite)->Unit(benchmark::kMicrosecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Maximo, sqlite, Motor::SQLite)->Unit(benchmark::kMicrosecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Ultima, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Maximo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the check's query to the bare one on each engine.
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv, "\nCociente contra MAX(FECHA) directo (tiempo real, menor es mejor; meta <= 3x):\n",
        "Ultima", "Maximo", 3);
}
