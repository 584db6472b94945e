// The article picker's search on SQLite and (with KD_PG set to a libpq connection string) on
// PostgreSQL: a rubro filter over 100,000 articles, each with its stock, listed up to the row limit
// of 1,000:
//  - Busqueda: the picker's whole search (statement, rows listed with their texts and marks, one
//    stock statement per row);
//  - Directo: the same statement, as the dialect writes it, and the same stock statement per row,
//    run bare through Qt SQL on a bare connection to the same database.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "articles/picker/consulta_articulos.h"
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "startup/carga_configuracion.h"
#include "util/globales.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using SqlDialecto::Motor;

const int ArticulosBench = tamano(100000);
const int LimiteBench = tamano(1000);
const QString ArchivoBench = QStringLiteral("consulta_articulos.db");
const QString EsquemaBench = QStringLiteral("kdbench_consart");

// Half the articles in rubro 1, each with stock in two warehouses, written through the bare connection.
void llenarBench(Motor m)
{
    std::fprintf(stderr, "Llenando la base con %d artículos...\n", ArticulosBench);
    QSqlDatabase db = directaEn(m, ArchivoBench, EsquemaBench);
    db.transaction();
    QSqlQuery q(db);
    q.exec(QStringLiteral("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES ('   1', 'RUBRO UNO')"));
    q.exec(QStringLiteral("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES ('   2', 'RUBRO DOS')"));
    q.prepare(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Presentacion, SUSPENDIDO, "
                             "idRubro, PRECIO1, COSTO) VALUES (?, ?, 'UN', 0, ?, ?, ?)"));
    QSqlQuery s(db);
    s.prepare(QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, STOCK) VALUES (?, ?, ?)"));
    for (int i = 1; i <= ArticulosBench; ++i) {
        const QString codigo = QStringLiteral("A%1").arg(i).rightJustified(25);
        q.bindValue(0, codigo);
        q.bindValue(1, QStringLiteral("Artículo %1").arg(i));
        q.bindValue(2, i % 2 ? QStringLiteral("   1") : QStringLiteral("   2"));
        q.bindValue(3, 10.5 + i % 7);
        q.bindValue(4, 5.25);
        q.exec();
        for (int d = 1; d <= 2; ++d) {
            s.bindValue(0, codigo);
            s.bindValue(1, QString::number(d).rightJustified(4));
            s.bindValue(2, double(i % 13 + d));
            s.exec();
        }
    }
    db.commit();
}

bool prepararBench(Motor m, benchmark::State &state)
{
    auto abrir = [](Motor x) {
        return programaLlenoUnaVez(x, ArchivoBench, EsquemaBench,
                                   [x](ADODB::Connection &) { llenarBench(x); });
    };
    if (!disponibleEn(m, state, abrir))
        return false;
    ModGlobal::gTopDefault = QString::number(LimiteBench);
    ModGlobal::gCantidadDecimales = QStringLiteral("2");
    return true;
}

void Busqueda(benchmark::State &state, Motor m)
{
    if (!prepararBench(m, state))
        return;
    ConsultaArticulos c;
    c.EsVadoza = true;
    c.Caja = [](const QString &campo) {
        return campo.compare(u"CLASE", Qt::CaseInsensitive) == 0 ? QStringLiteral("1") : QString();
    };
    for (auto _ : state) {
        QString where;
        c.cargarArticulos(QStringLiteral("1"), {}, {}, {}, where, false, false);
        benchmark::DoNotOptimize(c.ListView1.CantidadFilas());
    }
    if (c.ListView1.CantidadFilas() != LimiteBench)
        state.SkipWithError("la búsqueda no listó el límite de filas");
}

void Directo(benchmark::State &state, Motor m)
{
    if (!prepararBench(m, state))
        return;
    QSqlDatabase db = directaEn(m, ArchivoBench, EsquemaBench);
    ConsArticulos::Pedido p;
    p.rubro = QStringLiteral("1");
    ConsArticulos::Modo modo;
    modo.EsVadoza = true;
    modo.limite = QString::number(LimiteBench);
    const ConsArticulos::Sentencia s = ConsArticulos::ArmarSentencia(p, modo);
    QSqlQuery q(db), stock(db);
    q.setForwardOnly(true);
    stock.setForwardOnly(true);
    q.prepare(SqlDialecto::reescribir(s.sql, m).value(0).sql);
    stock.prepare(
        SqlDialecto::reescribir(QStringLiteral("SELECT sum(STOCK) as stock FROM STK_MA_ARTICULOS WHERE "
                                               "IDARTICULO = ? group by idarticulo"),
                                m)
            .value(0)
            .sql);
    long filas = 0;
    for (auto _ : state) {
        for (int i = 0; i < s.parametros.size(); ++i)
            q.bindValue(i, s.parametros[i].aQVariant());
        if (!q.exec()) {
            state.SkipWithError(q.lastError().text().toStdString().c_str());
            return;
        }
        // The rows are read to their end first: a PostgreSQL connection serves one statement at a time.
        const int columnas = q.record().count();
        std::vector<std::vector<QVariant>> leidas;
        while (q.next()) {
            std::vector<QVariant> fila(static_cast<size_t>(columnas));
            for (int i = 0; i < columnas; ++i)
                fila[size_t(i)] = q.value(i);
            leidas.push_back(std::move(fila));
        }
        filas = 0;
        for (const std::vector<QVariant> &fila : leidas) {
            stock.bindValue(0, fila[0]);
            stock.exec();
            if (stock.next())
                benchmark::DoNotOptimize(stock.value(0));
            ++filas;
        }
    }
    if (filas != LimiteBench)
        state.SkipWithError("la sentencia no leyó el límite de filas");
}

} // namespace

BENCHMARK_CAPTURE(Busqueda, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Busqueda, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente contra la misma sentencia y las mismas lecturas de stock directas "
                              "(tiempo real, menor es mejor; meta <= 3x):\n",
                              "Busqueda", "Directo", 3);
}
