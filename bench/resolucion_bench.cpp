// The article look-up of what an operator types or scans (ModGlobal::BuscaArticuloPorCodigo) among
// 100,000 articles, on SQLite and (with KD_PG set to a libpq connection string) on PostgreSQL, in
// each form a reading takes:
//  - codigo: an article code; barra: a main bar code; barra4: a fourth bar code (the last column of
//    the chain); etiqueta: a scale label ("0CCCCCPPPPP") whose embedded code is an article code;
//    cantidad: "3*" before an article code;
//  - Directo: the bare indexed query of the column that matched, on a bare connection;
//  - Capa / CapaLiteral: one read of the article code through the data layer, bound and quoted (the
//    floor of any look-up made of data-layer reads).
// The report ends with the ratio of each to its bare query (goal: 3x or less).
#include "db/db_dll.h"
#include "document/cargador/modglobal_busquedas.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "startup/carga_configuracion.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using SqlDialecto::Motor;

const int ArticulosResolucion = tamano(100000);
const QString EsquemaResolucion = QStringLiteral("kdbench_resolucion");

enum class Forma { Codigo, Barra, Barra4, Etiqueta, Cantidad };

QSqlDatabase directaResolucion(Motor m)
{
    return directaEn(m, QStringLiteral("resolucion.db"), EsquemaResolucion);
}

// Article i: code "0" and five digits, main bar code and fourth bar code of 13 digits.
QString codigoDe(int i)
{
    return QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
}
QString barraDe(int i)
{
    return QStringLiteral("779%1").arg(i, 10, 10, QLatin1Char('0'));
}
QString barra4De(int i)
{
    return QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0'));
}

void datosResolucion(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery a(db);
    a.prepare(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, codigobarra, "
                             "CODIGOBARRA4, TasaIVA, IDUNIDAD) VALUES (?, ?, 0, ?, ?, 21, 'KG')"));
    for (int i = 1; i < ArticulosResolucion; ++i) {
        a.bindValue(0, codigoDe(i).rightJustified(25));
        a.bindValue(1, QStringLiteral("Artículo %1").arg(i));
        a.bindValue(2, barraDe(i));
        a.bindValue(3, barra4De(i));
        a.exec();
    }
    db.commit();
    // The statistics autovacuum keeps on a working PostgreSQL database: without them the planner
    // takes each code for a common value.
    if (db.driverName() == QLatin1String("QPSQL"))
        QSqlQuery(db).exec(QStringLiteral("ANALYZE V_MA_ARTICULOS"));
}

bool abrirResolucion(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("resolucion.db")),
                              EsquemaResolucion, directaResolucion(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    datosResolucion(directaResolucion(m));
    abierto = int(m);
    return true;
}

QString lectura(Forma f, int i)
{
    switch (f) {
    case Forma::Codigo:
        return codigoDe(i);
    case Forma::Barra:
        return barraDe(i);
    case Forma::Barra4:
        return barra4De(i);
    case Forma::Etiqueta:
        return QStringLiteral("2") + codigoDe(i) + QStringLiteral("012509");
    case Forma::Cantidad:
        return QStringLiteral("3*") + codigoDe(i);
    }
    return {};
}

void Resolucion(benchmark::State &state, Motor m, Forma forma)
{
    if (!disponibleEn(m, state, abrirResolucion))
        return;
    ModGlobal::gTipoEAN = QStringLiteral("0CCCCCPPPPP");
    ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
    int i = 0, halladas = 0;
    ADODB::Recordset rs;
    for (auto _ : state) {
        i = (i + 7919) % (ArticulosResolucion - 1) + 1;
        QString codigo = lectura(forma, i), descripcion, udBase, lote;
        bool primero = false;
        double cantidad = 0;
        Moneda importe;
        std::int16_t unidad = 0;
        if (ModGlobal::BuscaArticuloPorCodigo(codigo, rs, true, primero, descripcion, {}, udBase, {},
                                              cantidad, importe, lote, {}, unidad))
            ++halladas;
    }
    ModGlobal::gTipoEAN.clear();
    if (halladas != int(state.iterations()))
        state.SkipWithError("lecturas no halladas");
}

void Directo(benchmark::State &state, Motor m, Forma forma)
{
    if (!disponibleEn(m, state, abrirResolucion))
        return;
    QSqlDatabase db = directaResolucion(m);
    QSqlQuery q(db);
    const char *columna = forma == Forma::Barra    ? "codigobarra"
                          : forma == Forma::Barra4 ? "CODIGOBARRA4"
                                                   : "IDARTICULO";
    q.prepare(QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE %1 = ?").arg(QLatin1String(columna)));
    int i = 0;
    for (auto _ : state) {
        i = (i + 7919) % (ArticulosResolucion - 1) + 1;
        q.bindValue(0, forma == Forma::Barra    ? barraDe(i)
                       : forma == Forma::Barra4 ? barra4De(i)
                                                : codigoDe(i).rightJustified(25));
        if (!q.exec() || !q.next()) {
            state.SkipWithError("no hallado");
            break;
        }
        benchmark::DoNotOptimize(q.value(0));
    }
}

// One read of the article code through the data layer, bound and quoted, for comparison.
void Capa(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirResolucion))
        return;
    ADODB::Recordset rs;
    int i = 0;
    for (auto _ : state) {
        i = (i + 7919) % (ArticulosResolucion - 1) + 1;
        QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(codigoDe(i).rightJustified(25))});
    }
}
void CapaLiteral(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirResolucion))
        return;
    ADODB::Recordset rs;
    int i = 0;
    for (auto _ : state) {
        i = (i + 7919) % (ArticulosResolucion - 1) + 1;
        QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ") +
                      DB_Dll::SQLValue(Valor(codigoDe(i).rightJustified(25)));
        gDB_Dll().AbrirRecordset(sql, rs);
    }
}

} // namespace

BENCHMARK_CAPTURE(Capa, postgres, Motor::PostgreSQL)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CapaLiteral, postgres, Motor::PostgreSQL)->Unit(benchmark::kMicrosecond);

#define KD_RESOLUCION(forma, valor)                                                                          \
    BENCHMARK_CAPTURE(Resolucion, forma##_sqlite, Motor::SQLite, valor)->Unit(benchmark::kMicrosecond);      \
    BENCHMARK_CAPTURE(Directo, forma##_sqlite, Motor::SQLite, valor)->Unit(benchmark::kMicrosecond);         \
    BENCHMARK_CAPTURE(Resolucion, forma##_postgres, Motor::PostgreSQL, valor)                                \
        ->Unit(benchmark::kMicrosecond);                                                                     \
    BENCHMARK_CAPTURE(Directo, forma##_postgres, Motor::PostgreSQL, valor)->Unit(benchmark::kMicrosecond)

KD_RESOLUCION(codigo, Forma::Codigo);
KD_RESOLUCION(barra, Forma::Barra);
// Not in smoke mode: the fourth bar code's readings are taken for labels, and found through the code
// cut from them, the article of that number, which a company of a thousand articles lacks.
const bool ConBarra4 = [] {
    if (!modoHumo()) {
        KD_RESOLUCION(barra4, Forma::Barra4);
    }
    return true;
}();
KD_RESOLUCION(etiqueta, Forma::Etiqueta);
KD_RESOLUCION(cantidad, Forma::Cantidad);

// The console report, followed by the ratio of each form to its bare query on each engine.
class ReporteResolucion : public ReporteConTiempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string titulo = "\nCociente contra la consulta indexada directa (tiempo real, menor es mejor; "
                             "meta <= 3x):\n";
        for (const char *motor : {"sqlite", "postgres"})
            for (const char *forma : {"codigo", "barra", "barra4", "etiqueta", "cantidad"}) {
                const std::string sufijo = std::string(forma) + '_' + motor;
                imprimirCociente(titulo, "Resolucion/" + sufijo, "Directo/" + sufijo, 3);
            }
    }
};

int main(int argc, char **argv)
{
    ReporteResolucion reporte;
    return correrBenchmarks(argc, argv, reporte);
}
