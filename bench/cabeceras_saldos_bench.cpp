// The insert of document headers with the open balances the database keeps of them, on SQLite and
// (with KD_PG set to a libpq connection string) on PostgreSQL, against the same headers inserted
// with the balance triggers taken away (a plain insert): 500 headers of customer invoices in one
// transaction, one statement each as the save stores them, and (on PostgreSQL) in one statement of all of
// them as a script does, over a company that already holds 20,000 documents. Each round is rolled back, so
// every round meets the same company. The report ends with the ratio (goal: 2x or less).
#include "db/db_dll.h"
#include "humo_bench.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

const int Previos = tamano(20000);
const int PorRonda = tamano(500);
const QString EsquemaCabeceras = QStringLiteral("kdbench_cabeceras");

QSqlDatabase directaCabeceras(Motor m)
{
    return directaEn(m, QStringLiteral("cabeceras.db"), EsquemaCabeceras);
}

const QString InsertarCabecera = QStringLiteral(
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE) "
    "VALUES ('FC', ?, 0, '0001', ?, 'A', ?, 100)");

void insertarUno(QSqlQuery &q, int i)
{
    const QString numero = QString::number(i).rightJustified(8, u'0');
    q.bindValue(0, QStringLiteral("0001") + numero + u'A');
    q.bindValue(1, numero);
    q.bindValue(2, QStringLiteral("C%1").arg(i % 2000, 5, 10, QLatin1Char('0')));
    if (!q.exec())
        throw ErrorVB(5, q.lastError().text());
}

bool abrirCabeceras(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("cabeceras.db")),
                              EsquemaCabeceras, directaCabeceras(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    QSqlDatabase db = directaCabeceras(m);
    db.transaction();
    QSqlQuery q(db);
    q.prepare(InsertarCabecera);
    for (int i = 0; i < Previos; ++i)
        insertarUno(q, i);
    db.commit();
    if (m == Motor::PostgreSQL)
        QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
    abierto = int(m);
    return true;
}

// One round of headers after the previous ones: one statement each, or one for all of them.
void ronda(QSqlDatabase &db, bool unaSentencia)
{
    if (!unaSentencia) {
        QSqlQuery q(db);
        q.prepare(InsertarCabecera);
        for (int i = Previos; i < Previos + PorRonda; ++i)
            insertarUno(q, i);
        return;
    }
    const bool pg = db.driverName() == QLatin1String("QPSQL");
    const QString numero =
        pg ? QStringLiteral("lpad(i::text, 8, '0')") : QStringLiteral("substr('0000000' || i, -8)");
    const QString serie =
        pg ? QStringLiteral("generate_series(%1, %2) AS g(i)")
           : QStringLiteral("(WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                            "SELECT i FROM n)");
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                               "LETRA, CUENTA, IMPORTE) SELECT 'FC', '0002' || %1 || 'A', 0, '0002', %1, "
                               "'A', 'C00001', 100 FROM %2")
                    .arg(numero, serie.arg(Previos).arg(Previos + PorRonda - 1))))
        throw ErrorVB(5, q.lastError().text());
}

void correr(benchmark::State &state, Motor m, bool conSaldos, bool unaSentencia)
{
    if (!disponibleEn(m, state, abrirCabeceras))
        return;
    QSqlDatabase db = directaCabeceras(m);
    for (auto _ : state) {
        db.transaction();
        if (!conSaldos) {
            state.PauseTiming();
            for (const QString &s : sinDisparadores(m, db, QStringLiteral("V_MV_CPTE")).quitar)
                QSqlQuery(db).exec(s);
            state.ResumeTiming();
        }
        ronda(db, unaSentencia);
        state.PauseTiming();
        if (!db.rollback()) {
            state.SkipWithError(qPrintable(db.lastError().text()));
            return;
        }
        state.ResumeTiming();
    }
}

void CabecerasConSaldos(benchmark::State &state, Motor m, bool unaSentencia)
{
    correr(state, m, true, unaSentencia);
}

void CabecerasPlanas(benchmark::State &state, Motor m, bool unaSentencia)
{
    correr(state, m, false, unaSentencia);
}

} // namespace

BENCHMARK_CAPTURE(CabecerasConSaldos, sqlite, Motor::SQLite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CabecerasPlanas, sqlite, Motor::SQLite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CabecerasConSaldos, postgres, Motor::PostgreSQL, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CabecerasPlanas, postgres, Motor::PostgreSQL, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CabecerasConSaldos, unasentencia_postgres, Motor::PostgreSQL, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CabecerasPlanas, unasentencia_postgres, Motor::PostgreSQL, true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente contra las mismas cabeceras sin sus saldos (tiempo real, menor es "
                              "mejor; meta <= 2x):\n",
                              "CabecerasConSaldos", "CabecerasPlanas", 2);
}
