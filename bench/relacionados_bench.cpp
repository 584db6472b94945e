// The articles sold together with one article, among 200,000 sales lines (50,000 tickets and
// invoices of four lines over 2,000 articles, a few credit notes and branch documents), on SQLite
// and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Relacionados: the related-articles list of the window (description, statement through the data
//    layer, rows written into its grid);
//  - Directo: the same statement, as the engine runs it, through Qt SQL on a bare connection to the
//    same database with the same values bound.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "articles/side/relacionados_venta.h"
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

const int Documentos = tamano(50000);
constexpr int LineasPorDocumento = 4;
const int CantidadArticulos = tamano(2000);
const QString ArchivoRelacionados = QStringLiteral("relacionados.db");
const QString EsquemaRelacionados = QStringLiteral("kdbench_relacionados");

// Codes are padded with spaces on the left to 25 characters, so A1 is stored after 23 spaces. A
// search by the bare code would not equal the stored one.
QString codigoArticulo(int i)
{
    return QStringLiteral("A%1").arg(i).rightJustified(25);
}

// Binds by position on a statement that is already prepared, so one prepare serves many
// executions. The list must follow the order of the question marks.
void ejecutarCon(QSqlQuery &q, const QVariantList &valores)
{
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores[i]);
    q.exec();
}

void llenarRelacionados(QSqlDatabase db)
{
    // One transaction holds the whole fill, since a commit for each of the hundreds of thousands
    // of rows would make the setup very slow.
    db.transaction();
    QSqlQuery q(db);
    // The customer SUC belongs to the category SUCURSALES; the documents stored under it below are
    // the branch documents.
    q.exec(
        QStringLiteral("INSERT INTO V_TA_Categoria (IdCategoria, DESCRIPCION) VALUES ('S', 'SUCURSALES')"));
    q.exec(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, IdCategoria) VALUES ('SUC', 'S')"));
    q.prepare(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Descripabrev, SUSPENDIDO, "
                             "PRECIO2) VALUES (?, ?, ?, 0, ?)"));
    for (int i = 1; i <= CantidadArticulos; ++i)
        ejecutarCon(q, {codigoArticulo(i), QStringLiteral("Articulo %1").arg(i),
                        QStringLiteral("Art %1").arg(i), i * 1.2345});
    q.prepare(QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, STOCK) VALUES (?, ?, ?)"));
    // Three deposits for each article, with codes padded to four characters and stocks of 2, 4 and
    // 6.
    for (int i = 1; i <= CantidadArticulos; ++i)
        for (int d = 1; d <= 3; ++d)
            ejecutarCon(q, {codigoArticulo(i), QString::number(d).rightJustified(4), d * 2.0});
    // Two queries, because headers and lines alternate and both statements have to stay prepared.
    QSqlQuery cab(db), lin(db);
    cab.prepare(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA) VALUES (?, ?, ?, ?)"));
    lin.prepare(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD, "
                               "IMPORTE_S_IVA) VALUES (?, ?, ?, 1, 10)"));
    const QDateTime fecha(QDate(2026, 1, 1), QTime(10, 0));
    for (int d = 0; d < Documentos; ++d) {
        // The test for 50 comes first: document 0 is NC, 1 is TK, 2 is FC and 50 is NC again.
        // Multiples of 50 are even, so the credit notes take the place of invoices, not of
        // tickets.
        const QString tc = d % 50 == 0 ? QStringLiteral("NC")
                           : d % 2     ? QStringLiteral("TK")
                                       : QStringLiteral("FC");
        const QString id = QStringLiteral("0001-%1").arg(d, 8, 10, QLatin1Char('0'));
        ejecutarCon(cab, {tc, id, d % 97 == 0 ? QStringLiteral("SUC") : QStringLiteral("CLI"), fecha});
        // Lines lie 131 articles apart, so an article meets the same companions again and again.
        // Document 267 has 267 x 7 = 1869 and sells articles 1870, 1, 132 and 263, so it is one of
        // those that contain the searched A1.
        for (int l = 0; l < LineasPorDocumento; ++l)
            ejecutarCon(lin, {tc, id, codigoArticulo(1 + (d * 7 + l * 131) % CantidadArticulos)});
    }
    db.commit();
}

bool abrirRelacionados(Motor m)
{
    // The rows are written through the bare connection to the same file and schema; the program's
    // connection passed to the filler is not used.
    return programaLlenoUnaVez(m, ArchivoRelacionados, EsquemaRelacionados, [m](ADODB::Connection &) {
        llenarRelacionados(directaEn(m, ArchivoRelacionados, EsquemaRelacionados));
    });
}

const QString ArticuloBuscado = QStringLiteral("A1");

void Relacionados(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirRelacionados))
        return;
    int filas = 0;
    for (auto _ : state) {
        Articulos::RelacionadosVenta r;
        r.MostrarRelacionadosArt(ArticuloBuscado);
        filas = r.MSFlexGrid1.Rows();
    }
    // The row count of the last pass is checked after the loop, outside the timing, so that a fast
    // run over an empty list is not taken as a result.
    if (filas < 3)
        state.SkipWithError("la lista de relacionados está vacía");
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirRelacionados))
        return;
    QSqlDatabase db = directaEn(m, ArchivoRelacionados, EsquemaRelacionados);
    QSqlQuery q(db);
    // Rewriting and preparing happen once, before the loop, so the timed part is binding,
    // execution and reading.
    q.prepare(SqlDialecto::reescribir(Articulos::RelacionadosVenta::Sentencia(), m).first().sql);
    for (auto _ : state) {
        // The code is padded here as it is stored, while Relacionados passes the bare A1 to the
        // window's method.
        ejecutarCon(q, {ArticuloBuscado.rightJustified(25),
                        Articulos::RelacionadosVenta::PatronVariantes(ArticuloBuscado)});
        // Reading through to the last row matters because SQLite produces rows as they are asked
        // for. DoNotOptimize keeps the compiler from dropping the values read.
        while (q.next())
            for (int c = 0; c < 6; ++c)
                benchmark::DoNotOptimize(q.value(c));
    }
}

} // namespace

BENCHMARK_CAPTURE(Relacionados, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Relacionados, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The names must match the benchmark functions, and the 3 is the goal quoted in the heading.
    return correrConCocientes(argc, argv,
                              "\nCociente contra la misma sentencia directa (tiempo real, menor es mejor; "
                              "meta <= 3x):\n",
                              "Relacionados", "Directo", 3);
}
