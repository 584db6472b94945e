// One box confirmed on a production run that holds 5,000 boxes, on SQLite and (with KD_PG set to a
// libpq connection string) on PostgreSQL:
//  - Confirmacion: Empaque::ConfirmaCaja (the checks, one transaction with the operator in the
//    session context, the run's lock, its next sequence, the insert and its id, committed);
//  - Directa: a bare Qt SQL transaction on the same database inserting the same row with a prepared
//    statement, the sequence counted by the benchmark.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "weighing/empaque/confirmacion_caja.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

const int Cajas = tamano(5000);
constexpr int Run = 1;
constexpr int RunDirecto = 2;
const QString Archivo = QStringLiteral("confirmacion_caja.db");
const QString Esquema = QStringLiteral("kdbench_confirmacion_caja");

const QString Insercion = QStringLiteral(
    "INSERT INTO V_MV_TROPA_EMPAQUE (IDPLANILLA, IDTROPA, ORDEN, KG, IDARTICULO, SECUENCIA, "
    "FECHAELABORACION, "
    "FECHAALTA, CLAVEROMANEO, IDPREPARACION, BULTOS, CONGELADO, ALVACIO) VALUES (7, 41, 0, ?, ?, ?, ?, ?, 0, "
    "?, 4, 0, 0)");

void insertar(QSqlQuery &q, int run, int secuencia)
{
    const QDateTime ahora = QDateTime::currentDateTime();
    q.bindValue(0, 23.45);
    q.bindValue(1, QStringLiteral("                      A12"));
    q.bindValue(2, secuencia);
    q.bindValue(3, QDateTime(ahora.date(), QTime(0, 0)));
    q.bindValue(4, ahora);
    q.bindValue(5, run);
    q.exec();
}

void llenar(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery q(db);
    q.prepare(Insercion);
    for (int run : {Run, RunDirecto})
        for (int i = 1; i <= Cajas; ++i)
            insertar(q, run, i);
    // The boxes' product, which the confirmation finds among the articles.
    QSqlQuery a(db);
    a.exec(
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('                      "
                       "A12', 'BIFE ANCHO')"));
    db.commit();
}

bool abrir(Motor m)
{
    return programaLlenoUnaVez(m, Archivo, Esquema,
                               [m](ADODB::Connection &) { llenar(directaEn(m, Archivo, Esquema)); });
}

void Confirmacion(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    Empaque::CajaAConfirmar c;
    c.producto = QStringLiteral("A12");
    c.piezas = QStringLiteral("4");
    c.kilos = QStringLiteral("23,45");
    c.run = Run;
    c.tropa = 41;
    c.planilla = 7;
    c.usuario = QStringLiteral("BANCO");
    for (auto _ : state)
        if (!Empaque::ConfirmaCaja(c).caja) {
            state.SkipWithError("la caja no se grabó");
            break;
        }
}

void Directa(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    QSqlDatabase db = directaEn(m, Archivo, Esquema);
    QSqlQuery q(db);
    q.prepare(Insercion);
    static int secuencia = Cajas;
    for (auto _ : state) {
        db.transaction();
        insertar(q, RunDirecto, ++secuencia);
        if (!db.commit()) {
            state.SkipWithError("sentencia");
            break;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(Confirmacion, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directa, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Confirmacion, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directa, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente contra la misma fila insertada directo (tiempo real, menor es mejor; "
        "meta <= 3x):\n",
        "Confirmacion", "Directa", 3);
}
