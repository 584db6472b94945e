// The product list of the sales weighing window as it opens, among 20,000 weighable articles (and
// 5,000 more that are suspended or not weighable), on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - Productos: the window's list (statement through the data layer, each row fitted into its line);
//  - Directo: the same two columns of the same rows read through Qt SQL on a bare connection to the
//    same database.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "weighing/sales/pesaje_ventas.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

const int Pesables = tamano(20000);
const int Otros = tamano(5000);
const QString ArchivoPesaje = QStringLiteral("pesaje.db");
const QString EsquemaPesaje = QStringLiteral("kdbench_pesaje");

// A sales document without rows: the list does not read it.
class SinVenta : public Balanza::VentaDelPesaje {
public:
    int filas() const override { return 1; }
    Balanza::RenglonVenta renglon(int) const override { return {}; }
    bool ingresaArticulo(int, const QString &) override { return false; }
    void agregaFila() override {}
    QString campoEncabezado(const QString &) const override { return {}; }
    QString textoTipo() const override { return {}; }
    void fijarTotal(const QString &) override {}
};

void llenarPesaje(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, pesable) "
        "VALUES (?, ?, ?, 0, ?)"));
    for (int i = 1; i <= Pesables + Otros; ++i) {
        const bool otro = i > Pesables;
        q.bindValue(0, QStringLiteral("P%1").arg(i).rightJustified(25));
        q.bindValue(1, QStringLiteral("Producto pesable %1").arg(i));
        q.bindValue(2, otro && i % 2 ? 1 : 0);
        q.bindValue(3, otro && i % 2 == 0 ? 0 : 1);
        q.exec();
    }
    db.commit();
}

bool abrirPesaje(Motor m)
{
    return programaLlenoUnaVez(m, ArchivoPesaje, EsquemaPesaje, [m](ADODB::Connection &) {
        llenarPesaje(directaEn(m, ArchivoPesaje, EsquemaPesaje));
    });
}

void Productos(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirPesaje))
        return;
    SinVenta venta;
    qsizetype lineas = 0;
    for (auto _ : state) {
        Balanza::PesajeVentas p(venta);
        lineas = p.CargarProductos().size();
    }
    if (lineas != Pesables)
        state.SkipWithError("la lista no tiene los artículos pesables");
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirPesaje))
        return;
    QSqlDatabase db = directaEn(m, ArchivoPesaje, EsquemaPesaje);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    for (auto _ : state) {
        q.exec(QStringLiteral("SELECT idArticulo, Descripcion FROM V_MA_ARTICULOS WHERE pesable = 1 AND "
                              "suspendidov = 0 AND suspendido = 0 ORDER BY IDARTICULO"));
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0));
            benchmark::DoNotOptimize(q.value(1));
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(Productos, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Productos, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las mismas dos columnas leídas directo (tiempo real, menor es "
        "mejor; meta <= 3x):\n",
        "Productos", "Directo", 3);
}
