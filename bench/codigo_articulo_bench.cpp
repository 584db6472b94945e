// The next article code among 100,000 numbered articles, on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - Nuevo: NuevoCodigoArticulo, the maximum of the numbered codes, its checks of the candidate and
//    the look-up of the candidate as a typed code;
//  - Directo: the same maximum and the two existence statements, run bare on a bare connection to
//    the same database.
// The report ends with the ratio of each to its bare statements (goal: 3x or less).
#include "articles/maintenance/codigos_articulo.h"
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

const int ArticulosNumerados = tamano(100000);
const QString EsquemaCodigo = QStringLiteral("kdbench_codigo_articulo");

QSqlDatabase directaCodigo(Motor m)
{
    return directaEn(m, QStringLiteral("codigo_articulo.db"), EsquemaCodigo);
}

void datosCodigo(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery a(db);
    a.prepare(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, codigobarra) "
                             "VALUES (?, ?, 0, ?)"));
    for (int i = 1; i <= ArticulosNumerados; ++i) {
        a.bindValue(0, QString::number(i).rightJustified(25));
        a.bindValue(1, QStringLiteral("Artículo %1").arg(i));
        a.bindValue(2, QStringLiteral("779%1").arg(i, 10, 10, QLatin1Char('0')));
        a.exec();
    }
    db.commit();
}

bool abrirCodigo(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite,
                              carpetaBench().filePath(QStringLiteral("codigo_articulo.db")), EsquemaCodigo,
                              directaCodigo(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    datosCodigo(directaCodigo(m));
    abierto = int(m);
    return true;
}

void Nuevo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirCodigo))
        return;
    const QString esperado = QString::number(ArticulosNumerados + 1).rightJustified(25);
    for (auto _ : state) {
        const auto r = ArticuloAlta::NuevoCodigoArticulo();
        if (r.codigo != esperado || !r.libre) {
            state.SkipWithError("código inesperado");
            break;
        }
    }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirCodigo))
        return;
    QSqlDatabase db = directaCodigo(m);
    const bool lite = m == Motor::SQLite;
    QSqlQuery maximo(db), existe(db);
    maximo.prepare(
        lite ? QStringLiteral("SELECT MAX(IDARTICULO) FROM V_MA_ARTICULOS WHERE substr(IDARTICULO,1,1) = ' ' "
                              "AND instr(lower(IDARTICULO),'e') = 0")
             : QStringLiteral("SELECT MAX(IDARTICULO) FROM V_MA_ARTICULOS WHERE substr(IDARTICULO,1,1) = ' ' "
                              "AND strpos(lower(IDARTICULO),'e') = 0"));
    existe.prepare(lite ? QStringLiteral("SELECT 1 FROM V_MA_ARTICULOS WHERE trim(IDARTICULO) = ? LIMIT 1")
                        : QStringLiteral("SELECT 1 FROM V_MA_ARTICULOS WHERE btrim(IDARTICULO) = ? LIMIT 1"));
    for (auto _ : state) {
        if (!maximo.exec() || !maximo.next()) {
            state.SkipWithError("sin máximo");
            break;
        }
        const QString candidato = QString::number(maximo.value(0).toString().trimmed().toLongLong() + 1);
        for (int vez = 0; vez < 2; ++vez) {
            existe.bindValue(0, candidato);
            if (!existe.exec() || existe.next()) {
                state.SkipWithError("candidato tomado");
                break;
            }
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(Nuevo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Nuevo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

class ReporteCodigoArticulo : public ReporteConTiempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string titulo =
            "\nCociente contra las consultas directas (tiempo real, menor es mejor; meta <= 3x):\n";
        for (const char *motor : {"sqlite", "postgres"})
            imprimirCociente(titulo, std::string("Nuevo/") + motor, std::string("Directo/") + motor, 3);
    }
};

int main(int argc, char **argv)
{
    ReporteCodigoArticulo reporte;
    return correrBenchmarks(argc, argv, reporte);
}
