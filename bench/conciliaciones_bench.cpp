// The reconciliation lock of a save script with a 300-line entry (300 accounts, each line on a date
// no reconciliation covers, so every line is looked up) over 100,000 finalised reconciliation rows
// (1,000 accounts with 100 periods each), against the same 300 bare indexed look-ups by account and
// date, on SQLite and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Chequeo: ModConciliaciones::ValidaCuentasConcSilencioso over the script, as the save runs it;
//  - Directas: the 300 look-ups, as the dialect writes them, through Qt SQL on its own connection to
//    the same database, their values bound.
// The report ends with the ratio of Chequeo to Directas (goal: 3x or less).
#include "accounting/conciliaciones/modconciliaciones.h"
#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

const int Cuentas = tamano(1000);
constexpr int Periodos = 100;
constexpr int Lineas = 300;
const QString Esquema_ = QStringLiteral("kdbench_conciliaciones");
const QDate Inicio(2015, 1, 1);

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("conciliaciones.db"), Esquema_);
}

QString cuenta(int i)
{
    return QStringLiteral("1.1.%1").arg(i, 4, 10, QLatin1Char('0'));
}

// The date of line i: after the last period of its account, so no reconciliation covers it.
QDate fechaLinea(int i)
{
    return Inicio.addDays(Periodos * 10 + i % 30);
}

bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite,
                              carpetaBench().filePath(QStringLiteral("conciliaciones.db")), Esquema_,
                              directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    cn.Execute(QStringLiteral("DELETE FROM VT_CUENTAS_CONC"));
    cn.BeginTrans();
    QString lote;
    int n = 0;
    for (int c = 0; c < Cuentas; ++c)
        for (int p = 0; p < Periodos; ++p) {
            lote +=
                QStringLiteral("INSERT INTO VT_CUENTAS_CONC (CUENTA, FECHAD, FECHAH, IDCONCILIACION) VALUES "
                               "('%1', '%2', '%3', %4)\n")
                    .arg(cuenta(c), Inicio.addDays(p * 10).toString(Qt::ISODate),
                         Inicio.addDays(p * 10 + 9).toString(Qt::ISODate))
                    .arg(++n);
            if (n % 2000 == 0) {
                cn.Execute(lote);
                lote.clear();
            }
        }
    if (!lote.isEmpty())
        cn.Execute(lote);
    cn.CommitTrans();
    if (m == Motor::PostgreSQL)
        QSqlQuery(directa(m)).exec(QStringLiteral("ANALYZE VT_CUENTAS_CONC"));
    abierto = int(m);
    return true;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

ADODB::Guion guion()
{
    ADODB::Guion g;
    for (int i = 0; i < Lineas; ++i) {
        FilaSql f;
        f.valor("TC", Valor("FC"));
        f.valor("Fecha", Valor(fechaLinea(i)));
        f.valor("Cuenta", Valor(cuenta(i)));
        f.valor("Importe", Valor(Moneda(100)));
        f.valor("[Debe-Haber]", Valor(i % 2 ? "D" : "H"));
        g << f.insercion(QStringLiteral("MV_ASIENTOS"));
    }
    return g;
}

void Chequeo(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    const ADODB::Guion g = guion();
    for (auto _ : state) {
        const auto r = ModConciliaciones::ValidaCuentasConcSilencioso(g, false, true);
        if (r)
            state.SkipWithError("rechazo");
        benchmark::DoNotOptimize(r);
    }
}

void Directas(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    const QString texto =
        SqlDialecto::reescribir(
            QStringLiteral("SELECT TOP 1 IDCONCILIACION, FECHAD, FECHAH FROM VT_CUENTAS_CONC "
                           "WHERE CUENTA = ? AND FECHAD <= ? AND FECHAH >= ? ORDER BY "
                           "IDCONCILIACION"),
            m)
            .constFirst()
            .sql;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(texto)) {
        state.SkipWithError("sentencia");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < Lineas; ++i) {
            const QDateTime dia(fechaLinea(i), QTime(0, 0));
            q.addBindValue(cuenta(i));
            q.addBindValue(dia);
            q.addBindValue(dia);
            if (!q.exec()) {
                state.SkipWithError("consulta");
                return;
            }
            benchmark::DoNotOptimize(q.next());
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(Chequeo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directas, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Chequeo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directas, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the check to the bare look-ups on each engine.
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv, "\nCociente contra las consultas directas (tiempo real, menor es mejor; meta <= 3x):\n",
        "Chequeo", "Directas", 3);
}
