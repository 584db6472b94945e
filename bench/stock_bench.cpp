// The stock rows of an outgoing document of 200 lines with two lots a line (400 rows, cost and
// account given), on SQLite and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Stock: ClsCmnCptes::ActualizaStock builds the statements and the main database object runs them in one
//    transaction;
//  - Directo: the same 400 rows inserted through one prepared Qt SQL statement in one transaction on
//    a bare connection to the same database (the database moves the stock balances for them too);
//  - SinSaldos: the same inserts into the same table, with its indexes, its balance triggers taken
//    away for the run (and put back afterwards).
// The report ends with the ratios of Stock to Directo and to SinSaldos on each engine (goal: 2x or
// less for the first; the others tell what the balances' rules cost, within 2x on PostgreSQL).
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "schema/esquema.h"
#include "startup/carga_configuracion.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <limits>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using SqlDialecto::Motor;
namespace C = ColArticulo;

// Writes the same 400 rows by different routes and compares the times. The program's route fills a
// grid, turns it into ArgumentosStock, lets ActualizaStock produce a script and runs it on the
// main connection; the bare route binds equivalent values on a second connection to the same
// database. Each timed iteration that writes rows commits them and then calls borrar() with the
// clock stopped, so the next one starts from empty tables. The values in llenar, argumentos and
// insertar must be changed together, or the ratios stop comparing like with like.
constexpr int Lineas = 200;
const QString Esquema_ = QStringLiteral("kdbench_stock");

// Bare connection to the file or schema that abrir() gives the program, so rows written through
// one are visible to the other once committed.
QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("stock.db"), Esquema_);
}

bool abrir(Motor m)
{
    // Engine that is open now, or -1. Only one is remembered, so going back to an earlier engine
    // would open it and insert the document type again.
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("stock.db")),
                              Esquema_, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    DB_Dll &db = gDB_Dll();
    db.gCnn().Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('FC', 1, 'VADOZA')"));
    // Session values that the program's route takes from globals instead of from ArgumentosStock;
    // the bare rows carry the same business unit and till as literals.
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    ModGlobal::gCaja = QStringLiteral("1");
    abierto = int(m);
    return true;
}

// Callers must return at once when this is false, since the database of that engine is not open.
bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

// The articles grid of the document.
void llenar(GrillaFlex &g)
{
    const QString y = QString(QChar(0xFF));
    g.setCols(C::Columnas);
    // One row more than the lines, because row 0 is left for the headings and the articles go from
    // 1 to 200.
    g.setRows(Lineas + 1);
    for (int f = 1; f <= Lineas; ++f) {
        g.setTextMatrix(f, C::Codigo, QStringLiteral("A%1").arg(f));
        g.setTextMatrix(f, C::Descripcion, QStringLiteral("Artículo %1").arg(f));
        g.setTextMatrix(f, C::Unidad, QStringLiteral("UN"));
        g.setTextMatrix(f, C::UnidadBase, QStringLiteral("UN"));
        g.setTextMatrix(f, C::Cantidad, QStringLiteral("3"));
        // Written with a decimal comma, as text of the grid; the bare rows bind the number 12.5.
        g.setTextMatrix(f, C::Costo, QStringLiteral("12,5"));
        g.setTextMatrix(f, C::PrecioUnitario, QStringLiteral("20"));
        g.setTextMatrix(f, C::TasaIVA, QStringLiteral("21"));
        g.setTextMatrix(f, C::NroLote, QStringLiteral("|L%1A%2|L%1B%2|").arg(f).arg(y));
        // The two lots take 1 and 2 units, which add up to the line's quantity of 3; insertar
        // writes them as -1 and -2.
        g.setTextMatrix(f, C::NroSerie, QStringLiteral("|1|2|"));
    }
}

// Empties the stock and its balances through the main connection, whichever connection wrote the
// rows. The writer must have committed before: otherwise SQLite would find the database locked,
// and PostgreSQL would not see the rows. The balances are deleted after the stock because triggers
// on V_MV_STOCK may still write to them during the first DELETE.
void borrar()
{
    gDB_Dll().gCnn().Execute(QStringLiteral("DELETE FROM V_MV_STOCK"));
    gDB_Dll().gCnn().Execute(QStringLiteral("DELETE FROM STK_SALDOS_UNIDADES"));
    gDB_Dll().gCnn().Execute(QStringLiteral("DELETE FROM STK_STOCK_UDKG"));
}

// The update of an invoice over the grid, as a script.
ClsCmnCptes::ArgumentosStock argumentos(GrillaFlex &g)
{
    // Built anew for each iteration because ActualizaStock leaves its results, HayError and
    // Sentencias, in the same object as the input.
    ClsCmnCptes::ArgumentosStock a;
    a.lineas = LineasStockDeGrilla(g);
    a.TC = QStringLiteral("FC");
    // Branch 0001, number 00000012 and letter A, run together as in the bare rows' IdComprobante.
    a.SucNroLetra = QStringLiteral("000100000012A");
    // Day first: 5 March 2024, the date that insertar builds with QDate(2024, 3, 5).
    a.fecha = QStringLiteral("05/03/2024");
    a.IdDeposito = QStringLiteral("1");
    a.IdMotivoStock = QStringLiteral("1");
    a.Cuenta = QStringLiteral("C0001");
    // Asks for the statements as text in Sentencias; running them is left to the caller, which is
    // what lets Texto time their construction alone.
    a.GeneraSentenciaSQL = true;
    return a;
}

void Stock(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    // The grid is filled once, out of the time. Reading its lines back is timed, since
    // argumentos() is called inside the loop.
    GrillaFlex g;
    llenar(g);
    ClsCmnCptes cptes;
    for (auto _ : state) {
        ClsCmnCptes::ArgumentosStock a = argumentos(g);
        cptes.ActualizaStock(a);
        // Checked before the transaction opens, so a failed update runs no statements.
        if (a.HayError) {
            state.SkipWithError("HayError");
            break;
        }
        // The whole script goes in one transaction, like the bare inserts, so both sides pay for a
        // single commit.
        ADODB::Transaccion tx(gDB_Dll().gCnn());
        gDB_Dll().gCnn().Execute(a.Sentencias);
        tx.commit();
        // Deleting the 400 rows is not part of the update, so the clock stops for it. The commit
        // above stays inside the time.
        state.PauseTiming();
        borrar();
        state.ResumeTiming();
    }
}

// The statements alone, without running them.
void Texto(benchmark::State &state, Motor m)
{
    // Only the opening is shared with Stock: nothing is written, so there is nothing to delete
    // between iterations. The difference between the times of Stock and Texto is roughly what the
    // database takes. No ratio uses this benchmark.
    if (!disponible(m, state))
        return;
    GrillaFlex g;
    llenar(g);
    ClsCmnCptes cptes;
    for (auto _ : state) {
        ClsCmnCptes::ArgumentosStock a = argumentos(g);
        cptes.ActualizaStock(a);
        benchmark::DoNotOptimize(a.Sentencias);
    }
}

// Common body of Directo and SinSaldos, so that the triggers are the only difference between them.
// It opens the engine itself when called first, and returns normally after a failed insert, which
// lets SinSaldos put the triggers back.
void insertar(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    // The order matters: the values further down are bound by position, so a column added here
    // needs its value at the same place in that list.
    const QStringList columnas = {QStringLiteral("TC"),
                                  QStringLiteral("IdComprobante"),
                                  QStringLiteral("IdComplemento"),
                                  QStringLiteral("Secuencia"),
                                  QStringLiteral("Fecha"),
                                  QStringLiteral("IdCaja"),
                                  QStringLiteral("IdDeposito"),
                                  QStringLiteral("IdPosicion"),
                                  QStringLiteral("IdArticulo"),
                                  QStringLiteral("Descripcion"),
                                  QStringLiteral("NroLote"),
                                  QStringLiteral("ControladoPor"),
                                  QStringLiteral("IdOrigen"),
                                  QStringLiteral("NroSerie"),
                                  QStringLiteral("IdUnidad"),
                                  QStringLiteral("Cantidad"),
                                  QStringLiteral("CantidadUD"),
                                  QStringLiteral("IdUnidadBase"),
                                  QStringLiteral("CuentaProveedor"),
                                  QStringLiteral("IdMotivoStock"),
                                  QStringLiteral("PrecioVenta"),
                                  QStringLiteral("Importe_S_Iva"),
                                  QStringLiteral("Costo"),
                                  QStringLiteral("Impuestos"),
                                  QStringLiteral("DtoItem"),
                                  QStringLiteral("Tc_Origen"),
                                  QStringLiteral("IdComprobante_Origen"),
                                  QStringLiteral("Id_Origen"),
                                  QStringLiteral("IVARI"),
                                  QStringLiteral("IVARNI"),
                                  QStringLiteral("EQUIV_UDBASE"),
                                  QStringLiteral("IDINSERT"),
                                  QStringLiteral("IDCOMPULSA"),
                                  QStringLiteral("Oferta"),
                                  QStringLiteral("IdVendedor"),
                                  QStringLiteral("Importe_Ud"),
                                  QStringLiteral("Ud_Pr"),
                                  QStringLiteral("UNEGOCIO"),
                                  QStringLiteral("ARTMONEDA"),
                                  QStringLiteral("ARTCOTIZACION"),
                                  QStringLiteral("EnComodato"),
                                  QStringLiteral("CANT_BL"),
                                  QStringLiteral("CANT_KG"),
                                  QStringLiteral("CANT_M3")};
    // Makes one placeholder per column, 44 of each, so the text follows the list by itself.
    const QString texto =
        QStringLiteral("INSERT INTO V_MV_STOCK (%1) VALUES (%2)")
            .arg(columnas.join(u','), QStringList(columnas.size(), QStringLiteral("?")).join(u','));
    for (auto _ : state) {
        db.transaction();
        // The statement is prepared inside the loop, so each iteration pays for one preparation
        // spread over 400 rows.
        QSqlQuery q(db);
        q.prepare(texto);
        // Numbers the rows of the document from 1 to 400 and starts again in each iteration, as
        // the document's number is the same every time.
        int secuencia = 0;
        for (int f = 1; f <= Lineas; ++f)
            for (int k = 0; k < 2; ++k) {
                const auto t = [](const char *s) { return QVariant(QString::fromUtf8(s)); };
                const QVariantList v = {t("FC"),
                                        t("000100000012A"),
                                        0,
                                        ++secuencia,
                                        QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
                                        t("   1"),
                                        t("   1"),
                                        t(""),
                                        QStringLiteral("A%1").arg(f).rightJustified(25),
                                        QStringLiteral("Artículo %1").arg(f),
                                        QStringLiteral("L%1%2").arg(f).arg(k == 0 ? u'A' : u'B'),
                                        t(""),
                                        QVariant(),
                                        QVariant(),
                                        t("  UN"),
                                        -(k + 1),
                                        -(k + 1),
                                        t("  UN"),
                                        t("C0001"),
                                        t("   1"),
                                        20,
                                        0,
                                        12.5,
                                        0,
                                        0,
                                        QVariant(),
                                        QVariant(),
                                        0,
                                        21,
                                        0,
                                        1,
                                        0,
                                        0,
                                        0,
                                        t(""),
                                        0,
                                        t("    "),
                                        t("   1"),
                                        t("   1"),
                                        1,
                                        0,
                                        0,
                                        0,
                                        0};
                for (int i = 0; i < v.size(); ++i)
                    q.bindValue(i, v[i]);
                if (!q.exec()) {
                    state.SkipWithError("insert");
                    break;
                }
            }
        // Must come before borrar(), which deletes through another connection.
        db.commit();
        state.PauseTiming();
        borrar();
        state.ResumeTiming();
    }
}

void Directo(benchmark::State &state, Motor m)
{
    insertar(state, m);
}

void SinSaldos(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    // Both lists are obtained while the triggers are still in place: one takes them away and the
    // other restores them.
    const DisparadoresFuera fuera = sinDisparadores(m, db, QStringLiteral("V_MV_STOCK"));
    // An error is printed and the next statement still runs, so one failure does not keep the
    // remaining triggers from being restored.
    const auto correr = [&db](const QStringList &sentencias) {
        for (const QString &sql : sentencias)
            if (QSqlQuery q(db); !q.exec(sql))
                fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    };
    correr(fuera.quitar);
    insertar(state, m);
    // Runs after every normal return of insertar, even one caused by an error. Without it, later
    // benchmarks on this database would insert rows whose balances nobody keeps.
    correr(fuera.reponer);
}

// The console report, followed by the ratios of the stock update to each set of bare inserts.
class ReporteStock : public ReporteConTiempos {
public:
    // The ratios are printed here because they need the times of all the benchmarks, which are
    // complete only at the end.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string titulo =
            "\nCociente contra las mismas filas insertadas directamente, con sus saldos (tiempo "
            "real, menor es mejor; meta <= 2x):\n";
        imprimirCocientes(titulo, "Stock", "Directo", 2);
        // What the balances' rules cost, told apart: no goal.
        titulo = "\nCociente contra las mismas filas insertadas sin los disparadores de saldos (tiempo real, "
                 "menor "
                 "es mejor; sin meta):\n";
        // An infinite goal can never be exceeded, so this ratio is information only.
        imprimirCocientes(titulo, "Stock", "SinSaldos", std::numeric_limits<double>::infinity());
        titulo =
            "\nCociente de las filas directas con sus saldos contra las mismas sin saldos en SQLite (tiempo "
            "real, menor es mejor; sin meta):\n";
        // The last argument restricts the table to one engine, by the name given in
        // BENCHMARK_CAPTURE. The engines are told apart because only PostgreSQL has a goal for
        // this ratio.
        imprimirCocientes(titulo, "Directo", "SinSaldos", std::numeric_limits<double>::infinity(),
                          {"sqlite"});
        titulo = "\nCociente de las filas directas con sus saldos contra las mismas sin saldos en PostgreSQL "
                 "(tiempo real, menor es mejor; meta <= 2x):\n";
        imprimirCocientes(titulo, "Directo", "SinSaldos", 2, {"postgres"});
    }
};

} // namespace

// All the SQLite runs come before the PostgreSQL ones, so abrir() opens each engine once. Within
// an engine, SinSaldos goes last, after the runs that need the triggers.
BENCHMARK_CAPTURE(Stock, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Texto, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(SinSaldos, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Stock, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Texto, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(SinSaldos, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// Uses a reporter of its own because it prints four tables, with different pairs and goals,
// instead of a single ratio.
int main(int argc, char **argv)
{
    ReporteStock reporte;
    return correrBenchmarks(argc, argv, reporte);
}
