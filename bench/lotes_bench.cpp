// The lot dialog in query mode over an article with 5.000 lots in stock in the warehouse and 20
// earlier lines of the same article in the document, on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - Dialogo: CargaDatos of the dialog (the stock read, the earlier picks, what the other lines take,
//    the proposal and the column widths);
//  - Directo: the same rows read raw through Qt SQL on a bare connection into the cells of a grid.
// The report ends with the ratio of Dialogo to Directo on each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "platform/tozijix2.h"
#include "stock/carga_lotes.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;
namespace C = ColArticulo;

const int FilasStock = tamano(5000);
constexpr int LineasDocumento = 20;
const QString EsquemaLotes = QStringLiteral("kdbench_lotes");

QString articuloLotes()
{
    return ToziJix2::CodigoFormateado(QStringLiteral("A1"), ToziJix2::AnchoCodigoArticulo);
}

QSqlDatabase directaLotes(Motor m)
{
    return directaEn(m, QStringLiteral("lotes.db"), EsquemaLotes);
}

bool abrirLotes(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("lotes.db")),
                              EsquemaLotes, directaLotes(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    QSqlDatabase db = directaLotes(m);
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) "
        "VALUES ('AJP', '000100000001A', ?, '   1', ?, ?)"));
    for (int i = 1; i <= FilasStock; ++i) {
        q.bindValue(0, articuloLotes());
        q.bindValue(1, QStringLiteral("L%1").arg(i, 5, 10, QLatin1Char('0')));
        q.bindValue(2, 10);
        if (!q.exec())
            return false;
    }
    db.commit();
    abierto = int(m);
    return true;
}

// The document's lines of the article, each taking 2 of its own lot.
void lineasLotes(GrillaFlex &g)
{
    g.setCols(C::Columnas);
    g.setRows(LineasDocumento + 1);
    for (int f = 1; f <= LineasDocumento; ++f) {
        g.setTextMatrix(f, C::Codigo, QStringLiteral("A1"));
        g.setTextMatrix(f, C::NroLote, QStringLiteral("|L%1\u00FF|").arg(f * 7, 5, 10, QLatin1Char('0')));
        g.setTextMatrix(f, C::NroSerie, QStringLiteral("|2|"));
    }
}

void Dialogo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirLotes))
        return;
    GrillaFlex lineas;
    lineasLotes(lineas);
    for (auto _ : state) {
        Stock::CargaLotesySeries f;
        f.setEsConsultaDeSerieLote(true);
        f.setEsLote(true);
        f.setArticulo(QStringLiteral("A1"));
        f.setDeposito(QStringLiteral("   1"));
        f.setCantidad(25);
        QString lotes, cantidades;
        ClsCmnCptes::CuentaLotesEnGrilla(lineas, QStringLiteral("A1"), lotes, cantidades);
        f.setLotesExistentes(lotes);
        f.setSeriesExistentes(cantidades);
        f.CargaDatos();
        if (f.MSFlexGrid1.Rows() != FilasStock + 2) {
            state.SkipWithError("filas");
            break;
        }
        benchmark::DoNotOptimize(f.MSFlexGrid1.TextMatrix(1, Stock::ColConsultaLotes::Cantidad));
    }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirLotes))
        return;
    QSqlDatabase db = directaLotes(m);
    for (auto _ : state) {
        GrillaFlex g;
        g.setCols(4);
        g.setRows(1);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(
            QStringLiteral("SELECT NROLOTE, NROSERIE, CANTIDAD FROM STK_SERIES_Y_LOTES WHERE IDARTICULO = ? "
                           "AND CANTIDAD > 0 AND IDDEPOSITO = ? ORDER BY NROLOTE, NROSERIE"));
        q.bindValue(0, articuloLotes());
        q.bindValue(1, QStringLiteral("   1"));
        if (!q.exec()) {
            state.SkipWithError("consulta");
            break;
        }
        std::vector<QVariantList> filas;
        while (q.next())
            filas.push_back({q.value(0), q.value(1), q.value(2)});
        g.setRows(int(filas.size()) + 1);
        for (std::size_t i = 0; i < filas.size(); ++i) {
            g.setTextMatrix(int(i) + 1, 0, filas[i][0].toString().trimmed());
            g.setTextMatrix(int(i) + 1, 1, filas[i][1].toString().trimmed());
            g.setTextMatrix(int(i) + 1, 2, GrillaFlex::TextoNumero(filas[i][2].toDouble()));
        }
        benchmark::DoNotOptimize(g.TextMatrix(1, 2));
    }
}

} // namespace

BENCHMARK_CAPTURE(Dialogo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Dialogo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the dialog's loading to the raw read on each engine.
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las mismas filas leídas crudas (tiempo real, menor es mejor; "
        "meta <= 3x):\n",
        "Dialogo", "Directo", 3);
}
