// Loading a troop of 400 weighed heads at the romaneo station, with a delivery note on every fourth
// left half and every fifth head frozen, on SQLite and (with KD_PG set to a libpq connection string)
// on PostgreSQL:
//  - Carga: the station's load (the troop row, its buttons, the grid of weighed heads with its
//    colours, the troop detail, the next sequence and side, the total), through the data layer;
//  - Directo: the troop's romaneo rows and its troop stock rows read through Qt SQL on a bare
//    connection to the same database.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

constexpr int Cabezas = 400;
const QString ArchivoTropa = QStringLiteral("carga_tropa.db");
const QString EsquemaTropa = QStringLiteral("kdbench_carga_tropa");

void llenarTropa(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'TIPOMATADERO', 'MR')"));
    q.exec(QStringLiteral(
        "INSERT INTO V_MV_TROPA_PLANILLA (IDPLANILLAMATANZA, FECHAHORA) VALUES (9, '2026-05-04')"));
    // One head more declared than weighed: the troop stays open.
    q.exec(
        QStringLiteral("INSERT INTO V_MV_TROPA (IDTROPA, IDPLANILLAMATANZA, OrdenPlanilla, DetalleIngreso, "
                       "comprador) VALUES (500, 9, 1, 'B,NO,201,201\r\nB,VQ,200,200', 'CB1')"));
    q.exec(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('NO', 'NOVILLO')"));
    q.exec(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('VQ', 'VAQUILLONA')"));
    QSqlQuery r(db);
    r.prepare(
        QStringLiteral("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KGD, KGI, "
                       "Categoria, congelado) VALUES (9, 500, 1, ?, 101, 100, ?, ?)"));
    QSqlQuery s(db);
    s.prepare(
        QStringLiteral("INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, categoria, secuencia, kg, lado, "
                       "orden, congelado, NroRemito) VALUES (9, 500, ?, ?, 100, ?, 1, 0, ?)"));
    for (int i = 1; i <= Cabezas; ++i) {
        const QString cat = i % 2 ? QStringLiteral("NO") : QStringLiteral("VQ");
        r.bindValue(0, i);
        r.bindValue(1, cat);
        r.bindValue(2, i % 5 == 0 ? 1 : 0);
        r.exec();
        for (const char *lado : {"D", "I"}) {
            s.bindValue(0, cat);
            s.bindValue(1, i);
            s.bindValue(2, QString::fromLatin1(lado));
            s.bindValue(3, i % 4 == 0 && *lado == 'I' ? QVariant(QStringLiteral("R-%1").arg(i)) : QVariant());
            s.exec();
        }
    }
    db.commit();
}

bool abrirTropa(Motor m)
{
    return programaLlenoUnaVez(m, ArchivoTropa, EsquemaTropa, [m](ADODB::Connection &) {
        llenarTropa(directaEn(m, ArchivoTropa, EsquemaTropa));
    });
}

void Carga(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirTropa))
        return;
    Romaneo::EstacionRomaneo e;
    e.Form_Load({});
    for (auto _ : state) {
        e.vista.txtTropa = QStringLiteral("500");
        e.vista.lblPlanilla = QStringLiteral("9");
        e.CmdCargar_Click();
    }
    if (e.MSFlexGrid5.Rows() != Cabezas + 2)
        state.SkipWithError("la grilla no tiene las cabezas de la tropa");
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirTropa))
        return;
    QSqlDatabase db = directaEn(m, ArchivoTropa, EsquemaTropa);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    for (auto _ : state) {
        q.exec(
            QStringLiteral("SELECT SECUENCIA, Categoria, KGI, KGD, congelado FROM V_MV_TROPA_ROMANEO WHERE "
                           "IDTROPA = 500 AND IDPLANILLA = 9 ORDER BY SECUENCIA"));
        while (q.next())
            for (int c = 0; c < 5; ++c)
                benchmark::DoNotOptimize(q.value(c));
        q.exec(
            QStringLiteral("SELECT secuencia, lado, NroRemito FROM V_MV_TROPA_STOCK WHERE idTropa = 500 AND "
                           "idPlanilla = 9"));
        while (q.next())
            for (int c = 0; c < 3; ++c)
                benchmark::DoNotOptimize(q.value(c));
    }
}

} // namespace

BENCHMARK_CAPTURE(Carga, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Carga, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente contra las filas de la tropa leídas directo (tiempo real, menor es "
                              "mejor; meta <= 3x):\n",
                              "Carga", "Directo", 3);
}
