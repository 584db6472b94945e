// Loading a production run of 2,000 boxes over 300 articles into the packing station's box grid, on
// SQLite and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Carga: the station's load of the run's boxes (cargaTropa: the grid laid out, the cuts, the boxes
//    with their article descriptions and colours, the next sequence), through the data layer;
//  - Directo: the same boxes joined with their article descriptions read through Qt SQL on a bare
//    connection to the same database into the cells of a grid.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "platform/tozijix2.h"
#include "weighing/empaque/estacion_empaque.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

constexpr int Cajas = 2000;
constexpr int Articulos = 300;
const QString ArchivoCajas = QStringLiteral("cajas_empaque.db");
const QString EsquemaCajas = QStringLiteral("kdbench_cajas_empaque");

void llenarCajas(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery a(db);
    a.prepare(
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDRUBRO) VALUES (?, ?, "
                       "' DES', '   B')"));
    for (int i = 1; i <= Articulos; ++i) {
        a.bindValue(0, ToziJix2::CodigoFormateado(QStringLiteral("E%1").arg(i), 25));
        a.bindValue(1, QStringLiteral("CORTE DE EMPAQUE %1").arg(i));
        a.exec();
    }
    QSqlQuery c(db);
    c.prepare(QStringLiteral(
        "INSERT INTO V_MV_TROPA_EMPAQUE (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KG, IDARTICULO, "
        "TC, IDCOMPROBANTE, FECHAELABORACION, FECHAALTA, IDPREPARACION, BULTOS, OBSERVACIONES) "
        "VALUES (9, 500, 0, ?, 12.5, ?, ?, ?, '2026-05-04', '2026-05-04 10:00:00', 77, 2, "
        "'CAJA')"));
    for (int i = 1; i <= Cajas; ++i) {
        c.bindValue(0, i);
        c.bindValue(1, ToziJix2::CodigoFormateado(QStringLiteral("E%1").arg(i % Articulos + 1), 25));
        const bool enDocumento = i % 7 == 0;
        c.bindValue(2, enDocumento ? QVariant(QStringLiteral("RE")) : QVariant());
        c.bindValue(3, enDocumento ? QVariant(QStringLiteral("0001-%1").arg(i)) : QVariant());
        c.exec();
    }
    db.commit();
}

bool abrirCajas(Motor m)
{
    return programaLlenoUnaVez(m, ArchivoCajas, EsquemaCajas, [m](ADODB::Connection &) {
        llenarCajas(directaEn(m, ArchivoCajas, EsquemaCajas));
    });
}

void Carga(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirCajas))
        return;
    Empaque::EstacionEmpaque e;
    e.campo(Empaque::Campo::IdPreparacion).Text = QStringLiteral("77");
    for (auto _ : state)
        e.cargaTropa();
    if (e.MSFlexGrid5.Rows() != Cajas + 2)
        state.SkipWithError("la grilla no tiene las cajas de la orden");
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirCajas))
        return;
    QSqlDatabase db = directaEn(m, ArchivoCajas, EsquemaCajas);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    GrillaFlex g;
    for (auto _ : state) {
        g.Clear();
        g.setCols(Empaque::ColCajas::Cantidad);
        g.setRows(2);
        q.exec(QStringLiteral("SELECT e.SECUENCIA, e.IDARTICULO, a.DESCRIPCION, e.KG, e.IDTROPA, "
                              "e.IDPLANILLA, e.TC, e.IDCOMPROBANTE, "
                              "e.FECHAELABORACION, e.FECHAALTA, e.ID, e.OBSERVACIONES, e.BULTOS FROM "
                              "V_MV_TROPA_EMPAQUE e LEFT JOIN "
                              "V_MA_ARTICULOS a ON a.IDARTICULO = e.IDARTICULO WHERE e.IDPREPARACION = 77 "
                              "ORDER BY e.SECUENCIA"));
        int r = 0;
        while (q.next()) {
            ++r;
            g.setTextMatrix(r, 0, q.value(0).toString());
            g.setTextMatrix(r, 1,
                            q.value(1).toString().trimmed() + QStringLiteral(" - ") + q.value(2).toString());
            for (int c = 2; c < Empaque::ColCajas::Cantidad; ++c)
                g.setTextMatrix(r, c, q.value(c + 1).toString());
            g.setRows(g.Rows() + 1);
        }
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
                              "\nCociente contra las cajas de la orden leídas directo (tiempo real, menor es "
                              "mejor; meta <= 3x):\n",
                              "Carga", "Directo", 3);
}
