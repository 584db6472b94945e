// Loading the article card beside the sales form for an article with stock in 20 warehouses, pending
// purchase orders and a current offer, among 100,000 articles, on SQLite and (with KD_PG set to a
// libpq connection string) on PostgreSQL:
//  - Ficha: the card's load (article, unit, stock rows, the pending purchase orders of every
//    warehouse, pending order notes, the latest purchase order, the server's date twice and the
//    offer), its lines written into the card's grid;
//  - Directo: the same statements run bare through Qt SQL on a bare connection to the same database.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "articles/side/ficha_articulo.h"
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

// The measured article is number 500 of these, so its row exists only when the count reaches 500.
const int Articulos = tamano(100000);
constexpr int Depositos = 20;
const QString EsquemaFicha = QStringLiteral("kdbench_ficha");
// Article keys are stored right-aligned in 25 characters: here 21 blanks and then A500. The loop
// in datos pads its codes the same way, so the stock, order and offer rows written under this
// constant join with the article.
const QString Codigo = QStringLiteral("A500").rightJustified(25);

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("ficha.db"), EsquemaFicha);
}

// Warehouse codes are right-aligned in 4 characters: 5 gives three blanks and a 5, 20 gives two
// blanks and 20.
QString deposito(int d)
{
    return QString::number(d).rightJustified(4);
}

// Binds by position, so the values must follow the order of the markers. A statement prepared once
// can be run again and again with other values.
void ejecutar(QSqlQuery &q, const QVariantList &valores)
{
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores[i]);
    q.exec();
}

// Needs the tables in place, so abrir calls it only after abrirBaseDelPrograma has succeeded.
// Everything goes in one transaction, which spares a commit for each of the article inserts.
void datos(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery q(db);
    q.exec(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('UN', 'UNIDAD')"));
    q.prepare(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, IDUNIDAD, "
                             "StockOferta, PuntoPedido, PuntoMaximo) VALUES (?, ?, 0, 'UN', 5, 1, 10)"));
    for (int i = 1; i <= Articulos; ++i)
        ejecutar(q, {QStringLiteral("A%1").arg(i).rightJustified(25), QStringLiteral("Artículo %1").arg(i)});
    q.prepare(
        QStringLiteral("INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES (?, ?, ?)"));
    for (int d = 1; d <= Depositos; ++d)
        ejecutar(q, {Codigo, deposito(d), d * 3.5});
    // Orders go to warehouses 1, 5, 9, 13 and 17 only, each with 10 ordered and 2 prepared, so 8
    // pending. The warehouse number is also the day of delivery in January 2026, which makes OC17
    // the latest order and requires the number to stay a valid day.
    for (int d = 1; d <= Depositos; d += 4) {
        const QString cpte = QStringLiteral("OC%1").arg(d);
        q.prepare(QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FechaEntrega, ANULADA, "
                                 "FINALIZADO) VALUES ('OC', ?, 'P1', ?, 0, 0)"));
        ejecutar(q, {cpte, QDateTime(QDate(2026, 1, d), QTime())});
        q.prepare(
            QStringLiteral("INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, CUENTA, IDARTICULO, Cantidad, "
                           "Cantidadpreparada, IdUnidad, IdUnidadBase, IdDeposito) VALUES ('OC', ?, 'P1', ?, "
                           "10, 2, 'UN', 'UN', ?)"));
        ejecutar(q, {cpte, Codigo, deposito(d)});
    }
    // The validity runs from 2020 to 2099 so that the offer is current on the day of the run. The
    // price list key is padded to 4 characters, as Directo binds it.
    q.prepare(QStringLiteral(
        "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO5, precio9, precio10, "
        "cantidadof2, cantidadof3, fhofertadesde, fhofertahasta) VALUES ('   1', ?, 'V', 90, 85, "
        "80, 10, 20, ?, ?)"));
    ejecutar(q, {Codigo, QDateTime(QDate(2020, 1, 1), QTime()), QDateTime(QDate(2099, 1, 1), QTime())});
    db.commit();
}

bool abrir(Motor m)
{
    // The library may call a benchmark function several times while it settles the number of
    // iterations; remembering the open engine keeps those calls from loading the data again. It is
    // set only after datos has run, so a failed opening is tried anew.
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("ficha.db")),
                              EsquemaFicha, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    datos(directa(m));
    abierto = int(m);
    return true;
}

void Ficha(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    // Built outside the timed loop, so one card object is filled again and again and its
    // construction is not measured.
    Articulos::FichaArticulo f;
    for (auto _ : state) {
        f.Inicializa();
        f.cargarArticulo(QStringLiteral("A500"), QStringLiteral("1"), false);
    }
    // Looks at the grid left by the last load: with 20 warehouses, fewer than 30 rows turns the
    // result into an error, so that a card that loaded little is not reported as a fast one.
    if (f.MSFlexGrid1.Rows() < Depositos + 10)
        state.SkipWithError("la ficha no tiene sus líneas");
}

// Reads every row of a prepared statement with its values bound.
void leer(QSqlQuery &q, const QVariantList &valores)
{
    ejecutar(q, valores);
    // Walks to the last row, so the cost of fetching is counted; DoNotOptimize keeps the compiler
    // from dropping the read.
    while (q.next())
        benchmark::DoNotOptimize(q.value(0));
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    QSqlDatabase db = directa(m);
    const bool pg = m == Motor::PostgreSQL;
    // One query object for each statement, all prepared before the loop: the timed part only
    // binds, executes and reads.
    QSqlQuery articulo(db), unidad(db), stock(db), unidadArt(db), oc(db), np(db), ultima(db), fecha(db),
        oferta(db);
    articulo.prepare(QStringLiteral("SELECT * FROM VT_MA_ARTICULOS WHERE IDARTICULO = ?"));
    unidad.prepare(QStringLiteral("SELECT Descripcion FROM v_ta_unidad WHERE TRIM(idunidad) = ? LIMIT 1"));
    stock.prepare(
        QStringLiteral("SELECT CantidadUd AS STOCK, iddeposito FROM STK_STOCK_UDKG WHERE IDARTICULO = ? "
                       "ORDER BY iddeposito"));
    unidadArt.prepare(
        QStringLiteral("SELECT IDUNIDAD FROM V_MA_ARTICULOS WHERE TRIM(IDARTICULO) = ? LIMIT 1"));
    // Both flags are booleans on PostgreSQL, which does not compare them with 0, hence the literal
    // chosen by engine; arg puts it in all four places of %1. Because of the GROUP BY, a warehouse
    // without pending orders gives no row instead of a row of nulls: warehouse 5 gives 10 - 2 = 8,
    // warehouse 2 nothing.
    oc.prepare(QStringLiteral(
                   "SELECT MIN(i.IdUnidad), SUM(COALESCE(i.Cantidad, 0) - COALESCE(i.Cantidadpreparada, 0)), "
                   "MIN(i.IdUnidadBase), SUM(i.Cantidad) FROM C_MV_CPTE c INNER JOIN C_MV_CPTEINSUMOS i ON "
                   "i.TC = c.TC AND "
                   "i.IDCOMPROBANTE = c.IDCOMPROBANTE AND i.CUENTA = c.CUENTA WHERE c.TC = 'OC' AND "
                   "COALESCE(c.ANULADA, %1) = "
                   "%1 AND COALESCE(c.FINALIZADO, %1) = %1 AND i.IDARTICULO = ? AND i.IdDeposito = ? GROUP "
                   "BY i.IDARTICULO")
                   .arg(pg ? QStringLiteral("false") : QStringLiteral("0")));
    np.prepare(
        QStringLiteral("SELECT SUM(pendiente) FROM VT_V_MV_INSUMOS_NPPENDIENTEud p LEFT JOIN V_MV_CPTE c ON "
                       "p.TC = c.TC AND p.IDCOMPROBANTE = c.IDCOMPROBANTE WHERE p.idarticulo = ? AND "
                       "c.FINALIZADA = %1")
            .arg(pg ? QStringLiteral("false") : QStringLiteral("0")));
    // With the data of datos the first row in descending order is that of OC17, 17 January 2026.
    ultima.prepare(
        QStringLiteral("SELECT c.FechaEntrega AS FECHA FROM C_MV_CPTE c INNER JOIN C_MV_CPTEINSUMOS i ON "
                       "c.TC = i.TC AND c.IDCOMPROBANTE = i.IDCOMPROBANTE AND c.CUENTA = i.CUENTA WHERE "
                       "c.TC = 'OC' AND i.IDARTICULO = ? ORDER BY FECHA DESC LIMIT 1"));
    // SQLite's 'now' is in UTC, so the 'localtime' modifier is needed to get the local time.
    fecha.prepare(pg ? QStringLiteral("SELECT now()")
                     : QStringLiteral("SELECT datetime('now', 'localtime')"));
    oferta.prepare(
        QStringLiteral("SELECT precio9, cantidadof2, PRECIO10, CantidadOf3, FhOfertaDesde, FhOfertaHasta, "
                       "Precio5 FROM V_MA_PRECIOS WHERE FhOfertaDesde <= ? AND FhOfertaHasta >= ? AND "
                       "IDLISTA = ? AND IDARTICULO = ? AND TIPOLISTA = 'V'"));
    const QDateTime ahora = QDateTime::currentDateTime();
    for (auto _ : state) {
        leer(articulo, {Codigo});
        leer(unidad, {QStringLiteral("UN")});
        // Read by hand instead of through leer because the warehouse codes it returns drive the
        // next statements: 20 stock rows mean 20 runs of oc, and 29 statements in all for each
        // iteration.
        ejecutar(stock, {Codigo});
        QStringList depositos;
        while (stock.next())
            depositos << stock.value(1).toString();
        // Bound without padding, since the statement compares the trimmed column.
        leer(unidadArt, {QStringLiteral("A500")});
        for (const QString &d : depositos)
            leer(oc, {Codigo, d});
        leer(np, {Codigo});
        leer(ultima, {Codigo});
        leer(fecha, {});
        leer(fecha, {});
        leer(oferta, {ahora, ahora, QStringLiteral("   1"), Codigo});
    }
}

} // namespace

// The two benchmarks of an engine stay together: abrir remembers a single engine, and alternating
// them would make it open and load the database at each change.
BENCHMARK_CAPTURE(Ficha, sqlite, Motor::SQLite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ficha, postgres, Motor::PostgreSQL)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The names are those of the benchmark functions, the measured one first and its reference
    // second, so renaming a function means changing them here too; the 3 is the goal announced in
    // the text.
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las mismas sentencias directas (tiempo real, menor es mejor; "
        "meta <= 3x):\n",
        "Ficha", "Directo", 3);
}
