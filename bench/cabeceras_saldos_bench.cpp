// The insert of document headers with the open balances the database keeps of them, on SQLite and
// (with KD_PG set to a libpq connection string) on PostgreSQL, against the same headers inserted
// with the balance triggers taken away (a plain insert): 500 headers of customer invoices in one
// transaction, one statement each as the save stores them, and (on PostgreSQL) in one statement of all of
// them as a script does, over a company that already holds 20,000 documents of types that carry a
// balance (invoices debit, receipts credit). The same for 500 applications of a receipt to as many
// invoices (Aplicaciones), one statement each and one for all. Each round is rolled back, so every round
// meets the same company. The report ends with the ratio (goal: 2x or less).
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
    QSqlQuery tipos(db);
    for (const char *t :
         {"INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DEBEHABER, ES) VALUES ('FC', 1, 'D', 'S')",
          "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DEBEHABER, ES) VALUES ('RC', 1, 'H', '')"})
        if (!tipos.exec(QLatin1String(t)))
            throw ErrorVB(5, tipos.lastError().text());
    QSqlQuery q(db);
    q.prepare(InsertarCabecera);
    for (int i = 0; i < Previos; ++i)
        insertarUno(q, i);
    // The receipt whose applications the rounds store.
    if (!q.exec(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                           "LETRA, CUENTA, IMPORTE) VALUES ('RC', '000100000001X', 0, '0001', '00000001', "
                           "'X', 'C00001', 1000000)")))
        throw ErrorVB(5, q.lastError().text());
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

const QString InsertarAplicacion = QStringLiteral(
    "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, "
    "NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPLEMENTO, IDCOMPROBANTE_ORIGEN, "
    "IDCOMPLEMENTO_ORIGEN) VALUES ('C00001', 'RC', '0001', '00000001', 'X', 'FC', '0001', ?, 'A', 10, "
    "'000100000001X', 0, ?, 0)");

// One round of applications of the receipt to the first invoices: one statement each, or one for all.
void rondaAplicaciones(QSqlDatabase &db, bool unaSentencia)
{
    QSqlQuery q(db);
    if (!unaSentencia) {
        q.prepare(InsertarAplicacion);
        for (int i = 0; i < PorRonda; ++i) {
            const QString numero = QString::number(i).rightJustified(8, u'0');
            q.bindValue(0, numero);
            q.bindValue(1, QStringLiteral("0001") + numero + u'A');
            if (!q.exec())
                throw ErrorVB(5, q.lastError().text());
        }
        return;
    }
    const bool pg = db.driverName() == QLatin1String("QPSQL");
    const QString numero =
        pg ? QStringLiteral("lpad(i::text, 8, '0')") : QStringLiteral("substr('0000000' || i, -8)");
    const QString serie =
        pg ? QStringLiteral("generate_series(0, %1) AS g(i)")
           : QStringLiteral("(WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "SELECT i FROM n)");
    if (!q.exec(
            QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                           "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                           "IDCOMPLEMENTO, IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN) SELECT 'C00001', "
                           "'RC', '0001', '00000001', 'X', 'FC', '0001', %1, 'A', 10, '000100000001X', 0, "
                           "'0001' || %1 || 'A', 0 FROM %2")
                .arg(numero, serie.arg(PorRonda - 1))))
        throw ErrorVB(5, q.lastError().text());
}

void correr(benchmark::State &state, Motor m, bool conSaldos, bool unaSentencia, bool aplicaciones = false)
{
    if (!disponibleEn(m, state, abrirCabeceras))
        return;
    QSqlDatabase db = directaCabeceras(m);
    for (auto _ : state) {
        db.transaction();
        if (!conSaldos) {
            state.PauseTiming();
            for (const QString &s :
                 sinDisparadores(m, db,
                                 aplicaciones ? QStringLiteral("MV_APLICACION") : QStringLiteral("V_MV_CPTE"))
                     .quitar)
                QSqlQuery(db).exec(s);
            state.ResumeTiming();
        }
        if (aplicaciones)
            rondaAplicaciones(db, unaSentencia);
        else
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

void AplicacionesConSaldos(benchmark::State &state, Motor m, bool unaSentencia)
{
    correr(state, m, true, unaSentencia, true);
}

void AplicacionesPlanas(benchmark::State &state, Motor m, bool unaSentencia)
{
    correr(state, m, false, unaSentencia, true);
}

} // namespace

BENCHMARK_CAPTURE(CabecerasConSaldos, sqlite, Motor::SQLite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CabecerasPlanas, sqlite, Motor::SQLite, false)->Unit(benchmark::kMillisecond);
// The SQLite ones first: the bench opens each engine's company once.
BENCHMARK_CAPTURE(AplicacionesConSaldos, sqlite, Motor::SQLite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AplicacionesPlanas, sqlite, Motor::SQLite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AplicacionesConSaldos, unasentencia_sqlite, Motor::SQLite, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AplicacionesPlanas, unasentencia_sqlite, Motor::SQLite, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CabecerasConSaldos, postgres, Motor::PostgreSQL, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CabecerasPlanas, postgres, Motor::PostgreSQL, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CabecerasConSaldos, unasentencia_postgres, Motor::PostgreSQL, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CabecerasPlanas, unasentencia_postgres, Motor::PostgreSQL, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AplicacionesConSaldos, postgres, Motor::PostgreSQL, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AplicacionesPlanas, postgres, Motor::PostgreSQL, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AplicacionesConSaldos, unasentencia_postgres, Motor::PostgreSQL, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AplicacionesPlanas, unasentencia_postgres, Motor::PostgreSQL, true)
    ->Unit(benchmark::kMillisecond);

// The console report, followed by the ratio of each kind of row with its balances to the same rows
// plain, on each engine and way of writing them.
class ReporteSaldos : public ReporteConTiempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string titulo =
            "\nCociente contra las mismas filas sin sus saldos (tiempo real, menor es mejor; "
            "meta <= 2x):\n";
        imprimirCocientes(titulo, "CabecerasConSaldos", "CabecerasPlanas", 2,
                          {"sqlite", "postgres", "unasentencia_postgres"});
        imprimirCocientes(titulo, "AplicacionesConSaldos", "AplicacionesPlanas", 2,
                          {"sqlite", "unasentencia_sqlite", "postgres", "unasentencia_postgres"});
    }
};

int main(int argc, char **argv)
{
    ReporteSaldos reporte;
    return correrBenchmarks(argc, argv, reporte);
}
