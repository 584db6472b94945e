// The packages, cubic metres and kilograms of a 1,000-line articles grid whose articles have a
// package, a cubic-metre and a kilogram equivalence, on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - Cantidades: Stock::CalculaCantidadesBultosM3Kg on every line through the main database object;
//  - Directo: the same equivalence reads (the row from the base unit, else the row to it) through
//    one prepared Qt SQL statement on a bare connection to the same database, the same sums done.
// The report ends with the ratio of Cantidades to Directo on each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/stock/stock.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "startup/carga_configuracion.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;
namespace C = ColArticulo;

constexpr int Lineas = 1000;
const QString EsquemaEquivalencias = QStringLiteral("kdbench_equivalencias");

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("equivalencias.db"), EsquemaEquivalencias);
}

QString codigo(int n)
{
    return QStringLiteral("E%1").arg(n).rightJustified(25);
}

bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("equivalencias.db")),
                              EsquemaEquivalencias, directa(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    QSqlDatabase db = directa(m);
    db.transaction();
    QSqlQuery articulo(db), equivalencia(db);
    articulo.prepare(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO, IDUNIDAD) "
                                    "VALUES (?, 'Artículo', 1, '  UN')"));
    equivalencia.prepare(QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, "
                                        "COEFICIENTE) VALUES (?, ?, ?, ?)"));
    for (int n = 1; n <= Lineas; ++n) {
        articulo.bindValue(0, codigo(n));
        articulo.exec();
        // Packages of 12 units (the row runs to the base unit), 0.002 m3 and 0.5 kg a unit.
        const std::tuple<const char *, const char *, double> filas[] = {
            {"  BL", "  UN", 12}, {"  UN", "  M3", 0.002}, {"  UN", "  KG", 0.5}};
        for (const auto &[de, a, coeficiente] : filas) {
            equivalencia.bindValue(0, codigo(n));
            equivalencia.bindValue(1, QString::fromLatin1(de));
            equivalencia.bindValue(2, QString::fromLatin1(a));
            equivalencia.bindValue(3, coeficiente);
            equivalencia.exec();
        }
    }
    db.commit();
    ModGlobal::gUnidadMedidaBL = QStringLiteral("BL");
    ModGlobal::gUnidadMedidaM3 = QStringLiteral("M3");
    ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
    abierto = int(m);
    return true;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

void llenar(GrillaFlex &g)
{
    g.setCols(C::Columnas);
    g.setRows(Lineas + 1);
    for (int f = 1; f <= Lineas; ++f) {
        g.setTextMatrix(f, C::Codigo, QStringLiteral("E%1").arg(f));
        g.setTextMatrix(f, C::Unidad, QStringLiteral("UN"));
        g.setTextMatrix(f, C::Cantidad, QStringLiteral("36"));
    }
}

void Cantidades(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    GrillaFlex g;
    llenar(g);
    for (auto _ : state)
        for (int f = 1; f <= Lineas; ++f) {
            g.setRow(f);
            Stock::CalculaCantidadesBultosM3Kg(g);
        }
    if (g.TextMatrix(Lineas, C::Bultos) != u"3" || g.TextMatrix(Lineas, C::CantidadKg) != u"18")
        state.SkipWithError("cantidades");
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT COEFICIENTE FROM S_TA_EQUIV WHERE IdArticulo = ? AND IDUNIDAD = ? AND "
                             "IDUNIDAD_EQUIV = ?"));
    const auto coeficiente = [&q](const QString &articulo, const QString &de, const QString &a, double &c) {
        q.bindValue(0, articulo);
        q.bindValue(1, de);
        q.bindValue(2, a);
        q.exec();
        const bool hay = q.next();
        if (hay)
            c = q.value(0).toDouble();
        q.finish();
        return hay;
    };
    double total = 0;
    for (auto _ : state)
        for (int f = 1; f <= Lineas; ++f) {
            const QString articulo = codigo(f);
            for (const char *u : {"  BL", "  M3", "  KG"}) {
                const QString unidad = QString::fromLatin1(u);
                double c = 0;
                if (coeficiente(articulo, QStringLiteral("  UN"), unidad, c))
                    total += 36 * c;
                else if (coeficiente(articulo, unidad, QStringLiteral("  UN"), c))
                    total += 36 / c;
            }
        }
    benchmark::DoNotOptimize(total);
}

} // namespace

BENCHMARK_CAPTURE(Cantidades, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Cantidades, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente contra las mismas equivalencias leídas directamente (tiempo real, "
                              "menor es mejor; meta <= 3x):\n",
                              "Cantidades", "Directo", 3);
}
