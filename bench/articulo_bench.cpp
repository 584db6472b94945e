// Resolving the code typed into the article cell among 200,000 articles, on SQLite and (with KD_PG
// set to a libpq connection string) on PostgreSQL:
//  - Codigo / Barra: the article cell's validation of a typed article code, and of a scanned bar code
//    (looked up as a code first, then by its bar code), until the article is admitted;
//  - DirectoCodigo / DirectoBarra: the bare indexed query of that code (by IDARTICULO, by
//    CODIGOBARRA) on a bare connection to the same database.
// The report ends with the ratio of each to its bare query (goal: 3x or less).
#include "db/db_dll.h"
#include "document/grilla/grilla_flex.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/lineas/rama_articulo.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using SqlDialecto::Motor;

const int Articulos = tamano(200000);
const QString Esquema_ = QStringLiteral("kdbench_articulo");

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("articulo.db"), Esquema_);
}

QString codigo(int i)
{
    return QStringLiteral("A%1").arg(i);
}
QString barra(int i)
{
    return QStringLiteral("779%1").arg(i, 10, 10, QLatin1Char('0'));
}

void datos(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery a(db);
    a.prepare(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, codigobarra, "
                             "TasaIVA, IDUNIDAD) VALUES (?, ?, 0, ?, 21, 'UN')"));
    for (int i = 1; i <= Articulos; ++i) {
        a.bindValue(0, codigo(i).rightJustified(25));
        a.bindValue(1, QStringLiteral("Artículo %1").arg(i));
        a.bindValue(2, barra(i));
        a.exec();
    }
    db.commit();
}

bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("articulo.db")),
                              Esquema_, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    datos(directa(m));
    abierto = int(m);
    return true;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

// The article cell left with the code of article i (its bar code with porBarra).
void Celda(benchmark::State &state, Motor m, bool porBarra)
{
    if (!disponible(m, state))
        return;
    Ventas::EstadoVentas f;
    f.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
    f.ListIndex = 0;
    bool carga = true; // lines by program: no message box
    Ventas::ValidacionCampos v(f, carga);
    v.cfg = [](const QString &) { return QStringLiteral(" "); };
    v.mCondIvaEmpresa = QStringLiteral("1");
    GrillaFlex g;
    g.setCols(130);
    g.setRows(2);
    g.setRow(1);
    v.MSFlexGrid2 = &g;
    Ventas::RamasArticulo r(v);
    int admitidos = 0;
    r.servicios.LlenaLinea = [&](const Ventas::ArticuloAdmitido &) { ++admitidos; };
    r.registrar();
    int i = 0;
    for (auto _ : state) {
        i = (i + 7919) % Articulos + 1;
        Ventas::ControlSuelto editor(QStringLiteral("txtEdit2"), QStringLiteral("IDARTICULO"),
                                     porBarra ? barra(i) : codigo(i));
        v.CampoValida(editor);
    }
    if (admitidos != int(state.iterations()))
        state.SkipWithError("artículos no admitidos");
}

void Directo(benchmark::State &state, Motor m, bool porBarra)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    QSqlQuery q(db);
    q.prepare(porBarra ? QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE codigobarra = ?")
                       : QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ?"));
    int i = 0;
    for (auto _ : state) {
        i = (i + 7919) % Articulos + 1;
        q.bindValue(0, porBarra ? barra(i) : codigo(i).rightJustified(25));
        if (!q.exec() || !q.next()) {
            state.SkipWithError("no hallado");
            break;
        }
        benchmark::DoNotOptimize(q.value(0));
    }
}

} // namespace

BENCHMARK_CAPTURE(Celda, codigo_sqlite, Motor::SQLite, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Directo, codigo_sqlite, Motor::SQLite, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Celda, barra_sqlite, Motor::SQLite, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Directo, barra_sqlite, Motor::SQLite, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Celda, codigo_postgres, Motor::PostgreSQL, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Directo, codigo_postgres, Motor::PostgreSQL, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Celda, barra_postgres, Motor::PostgreSQL, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Directo, barra_postgres, Motor::PostgreSQL, true)->Unit(benchmark::kMicrosecond);

// The console report, followed by the ratio of the cell to the bare query on each engine.
class ReporteArticulo : public ReporteConTiempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string titulo = "\nCociente contra la consulta indexada directa (tiempo real, menor es mejor; "
                             "meta <= 3x):\n";
        // The captures name the engine after an underscore ("Celda/codigo_sqlite").
        for (const char *motor : {"sqlite", "postgres"})
            for (const char *forma : {"codigo", "barra"}) {
                const std::string sufijo = std::string(forma) + '_' + motor;
                imprimirCociente(titulo, "Celda/" + sufijo, "Directo/" + sufijo, 3);
            }
    }
};

int main(int argc, char **argv)
{
    ReporteArticulo reporte;
    return correrBenchmarks(argc, argv, reporte);
}
