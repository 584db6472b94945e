// Closing the romaneo of a troop of 300 heads (600 halves, four categories) into stock, on SQLite
// and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Cierre: the station's closing (the troop row, the articles, 600 troop stock rows, the unit and
//    four IR rows, in one transaction through the data layer);
//  - Directo: the same 600 troop stock rows and four IR rows inserted with prepared statements in
//    one bare Qt SQL transaction on the same database.
// Between iterations (not timed) the troop is opened again and its stock taken out.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "platform/ui/dialogos.h"
#include "weighing/romaneo/grabacion/cierre_romaneo.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

constexpr int Cabezas = 300;
const char *const Categorias[] = {"NO", "VQ", "TO", "VA"};
const QString ArchivoRomaneo = QStringLiteral("romaneo.db");
const QString EsquemaRomaneo = QStringLiteral("kdbench_romaneo");

void llenarRomaneo(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        "INSERT INTO V_MV_TROPA_PLANILLA (IDPLANILLAMATANZA, FECHAHORA) VALUES (9, '2026-05-04')"));
    q.exec(
        QStringLiteral("INSERT INTO V_MV_TROPA (IDTROPA, IDPLANILLAMATANZA, OrdenPlanilla, DetalleIngreso, "
                       "comprador) VALUES (500, 9, 1, 'B,NO,75,75', 'CB1')"));
    q.prepare(
        QStringLiteral("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KGD, KGI, "
                       "Categoria, congelado) VALUES (9, 500, 1, ?, ?, ?, ?, 0)"));
    for (int i = 1; i <= Cabezas; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, 100.0 + i % 17);
        q.bindValue(2, 99.5 + i % 13);
        q.bindValue(3, QString::fromLatin1(Categorias[i % 4]));
        q.exec();
    }
    db.commit();
}

bool abrirRomaneo(Motor m)
{
    return programaLlenoUnaVez(m, ArchivoRomaneo, EsquemaRomaneo, [m](ADODB::Connection &) {
        llenarRomaneo(directaEn(m, ArchivoRomaneo, EsquemaRomaneo));
    });
}

// The troop open again, without stock.
void reabrir(QSqlDatabase db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("UPDATE V_MV_TROPA SET fechahorafinromaneo = NULL, KgVivos = NULL"));
    q.exec(QStringLiteral("DELETE FROM V_MV_TROPA_STOCK"));
    q.exec(QStringLiteral("DELETE FROM V_MV_STOCK WHERE TC = 'IR'"));
}

void Cierre(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirRomaneo))
        return;
    QSqlDatabase db = directaEn(m, ArchivoRomaneo, EsquemaRomaneo);
    for (auto _ : state) {
        state.PauseTiming();
        reabrir(db);
        state.ResumeTiming();
        const auto r = Romaneo::FinalizaRomaneo(
            {QStringLiteral("500"), QStringLiteral("9"), Cabezas, QStringLiteral("MR")});
        if (!r.cerrada || r.numeroIR.isEmpty())
            state.SkipWithError("la tropa no se cerró");
    }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirRomaneo))
        return;
    QSqlDatabase db = directaEn(m, ArchivoRomaneo, EsquemaRomaneo);
    const QDateTime ahora = QDateTime::currentDateTime();
    for (auto _ : state) {
        state.PauseTiming();
        reabrir(db);
        state.ResumeTiming();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("INSERT INTO V_MV_TROPA_STOCK (idPlanilla,idTropa,comprador,categoria,secuencia,"
                           "kg,fecha,lado,orden,congelado) VALUES (9,500,?,?,?,?,?,?,1,0)"));
        for (int i = 1; i <= Cabezas; ++i)
            for (const char *lado : {"D", "I"}) {
                q.bindValue(0, QStringLiteral("            CB1"));
                q.bindValue(1, QString::fromLatin1(Categorias[i % 4]));
                q.bindValue(2, i);
                q.bindValue(3, 100.0);
                q.bindValue(4, ahora);
                q.bindValue(5, QString::fromLatin1(lado));
                q.exec();
            }
        QSqlQuery ir(db);
        ir.prepare(
            QStringLiteral("INSERT INTO V_MV_STOCK (TC,IDCOMPROBANTE,IDCOMPLEMENTO,SECUENCIA,IDARTICULO,"
                           "CANTIDAD,CANT_BL) VALUES ('IR','000100000001X',0,1,?,?,150)"));
        for (const char *c : Categorias) {
            ir.bindValue(0, QString::fromLatin1(c).rightJustified(25));
            ir.bindValue(1, 15000.0);
            ir.exec();
        }
        db.commit();
    }
}

} // namespace

BENCHMARK_CAPTURE(Cierre, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cierre, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente contra las mismas filas insertadas directo (tiempo real, menor es "
                              "mejor; meta <= 3x):\n",
                              "Cierre", "Directo", 3);
}
