// The production input discharge of a document of 200 lines whose articles have three inputs of two
// lots each (1,200 "PE" rows beside the document's 200), on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - Descarga: ClsCmnCptes::ActualizaStock builds the statements (rows, inputs, lots, the report's
//    number) and the main database object runs them in one transaction;
//  - Directo: the same 1,400 rows inserted through one prepared Qt SQL statement in one transaction
//    on a bare connection to the same database.
// The report ends with the ratio of Descarga to Directo on each engine (goal: 3x or less).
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

#include <algorithm>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using SqlDialecto::Motor;
namespace C = ColArticulo;

// The seed and the row count checked in Descarga both come from these two constants, so the
// expected 200 * 3 * 2 = 1,200 report rows follow a change of either.
constexpr int Lineas = 200;
constexpr int Insumos = 3;
const QString Esquema_ = QStringLiteral("kdbench_descarga");

// Bare connection to the same file or schema that abrir opens for the program, so seeding,
// Descarga and Directo all work on the same tables.
QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("descarga.db"), Esquema_);
}

// Pads on the left to 25 characters, the form in which the seed stores article and lot codes: "K7"
// becomes 23 spaces and "K7". A longer code would pass through uncut. Directo must use it too,
// while the grid in Descarga carries the plain code.
QString codigo(const QString &c)
{
    return c.rightJustified(25);
}

// Input k of article f, so insumo(7, 2) is "I7-2". Having f in the code gives each article inputs
// of its own, and no two lines draw on the same lots.
QString insumo(int f, int k)
{
    return QStringLiteral("I%1-%2").arg(f).arg(k);
}

// Articles, their inputs and two lots of every input in warehouse 1, written once.
void datos(QSqlDatabase db)
{
    // One transaction for the 800 articles, 600 input rows and 1,200 lots; otherwise each INSERT
    // would commit by itself.
    db.transaction();
    QSqlQuery a(db), i(db), s(db);
    a.prepare(QStringLiteral(
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO, IDUNIDAD) VALUES (?, ?, 2, '  UN')"));
    // One unit of each input goes into one unit of article, so a line of 3 articles asks for 3 of
    // each input.
    i.prepare(
        QStringLiteral("INSERT INTO V_MA_INSUMOS (IDARTICULO, IDARTICULOINSUMO, IDUNIDADINSUMO, CANTIDAD) "
                       "VALUES (?, ?, '  UN', 1)"));
    // The lots enter under type IR, the one type that borrar leaves in place.
    s.prepare(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) "
        "VALUES ('IR', '000100000001X', ?, '   1', ?, ?)"));
    // Inputs are articles as well, so the same statement stores both; the description keeps the
    // code without its padding.
    const auto articulo = [&](const QString &c) {
        a.bindValue(0, codigo(c));
        a.bindValue(1, QStringLiteral("Artículo ") + c);
        a.exec();
    };
    for (int f = 1; f <= Lineas; ++f) {
        articulo(QStringLiteral("K%1").arg(f));
        for (int k = 1; k <= Insumos; ++k) {
            articulo(insumo(f, k));
            i.bindValue(0, codigo(QStringLiteral("K%1").arg(f)));
            i.bindValue(1, codigo(insumo(f, k)));
            i.exec();
            // Lot L1 holds 2, less than the 3 a line needs, so the discharge takes 2 from L1 and 1
            // from L2. That split is what gives two report rows per input; with 3 or more in L1
            // the count in Descarga would no longer hold.
            for (const auto &[lote, cantidad] : {std::pair{"L1", 2}, std::pair{"L2", 5}}) {
                s.bindValue(0, codigo(insumo(f, k)));
                s.bindValue(1, codigo(QString::fromLatin1(lote)));
                s.bindValue(2, cantidad);
                s.exec();
            }
        }
    }
    db.commit();
}

// Opens and seeds the database of one engine and remembers only the latest one, so a change of
// engine runs the whole preparation again.
bool abrir(Motor m)
{
    // Engine now open, or -1 for none. It is set in the last step, so a failed opening is tried
    // again by the next benchmark.
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("descarga.db")),
                              Esquema_, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    DB_Dll &db = gDB_Dll();
    db.gCnn().Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('RM', 1, 'VADOZA')"));
    // The last number used is 1 in branch 1 with letter X, so the next report is 000100000002X,
    // the identifier Directo writes by hand.
    db.gCnn().Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, LETRAS, X_SUC_DEFAULT, "
                       "X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PE', 1, 'STOCK', 'X', 1, 1, 99999999)"));
    // The rows go in through the bare connection and are committed before any benchmark reads them
    // through the program's own.
    datos(directa(m));
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    ModGlobal::gCaja = QStringLiteral("1");
    abierto = int(m);
    return true;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

// Removes what one iteration wrote, for both benchmarks, through the program's connection. The IR
// rows stay, so every iteration finds lots of 2 and 5 again.
void borrar()
{
    gDB_Dll().gCnn().Execute(QStringLiteral("DELETE FROM V_MV_STOCK WHERE TC <> 'IR'"));
}

// The benchmark argument chooses how far an iteration goes: 0 builds the statements and runs them,
// 1 only builds them. The difference between the two times is the share spent executing.
void Descarga(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    GrillaFlex g;
    g.setCols(C::Columnas);
    // The lines occupy rows 1 to 200; row 0 is left unfilled, hence the extra row.
    g.setRows(Lineas + 1);
    for (int f = 1; f <= Lineas; ++f) {
        g.setTextMatrix(f, C::Codigo, QStringLiteral("K%1").arg(f));
        g.setTextMatrix(f, C::Descripcion, QStringLiteral("Artículo K%1").arg(f));
        g.setTextMatrix(f, C::Unidad, QStringLiteral("UN"));
        g.setTextMatrix(f, C::UnidadBase, QStringLiteral("UN"));
        g.setTextMatrix(f, C::Cantidad, QStringLiteral("3"));
        g.setTextMatrix(f, C::Costo, QStringLiteral("12,5"));
    }
    ClsCmnCptes cptes;
    for (auto _ : state) {
        // A new argument object for each iteration, since the call leaves its statements and error
        // flag in it. Turning the grid into stock lines is inside the timed part.
        ClsCmnCptes::ArgumentosStock a;
        a.lineas = LineasStockDeGrilla(g);
        a.TC = QStringLiteral("RM");
        a.SucNroLetra = QStringLiteral("000100000012R");
        a.fecha = QStringLiteral("05/03/2024");
        a.IdDeposito = QStringLiteral("1");
        a.IdMotivoStock = QStringLiteral("1");
        a.Cuenta = QStringLiteral("C0001");
        // The statements come back in a.Sentencias, to be counted and then run below in a single
        // Execute.
        a.GeneraSentenciaSQL = true;
        // Opened before ActualizaStock so that whatever the call does on this connection and the
        // inserts that follow share one transaction. The break further down leaves the scope
        // without reaching commit.
        ADODB::Transaccion tx(gDB_Dll().gCnn());
        cptes.ActualizaStock(a);
        // Counts the report rows by their first bound value, which relies on TC being the first
        // column of the insert; the document's own RM rows are passed over. The isEmpty test must
        // come first, because first() may not be called on an empty list.
        const auto filasPE = std::count_if(a.Sentencias.cbegin(), a.Sentencias.cend(), [](const auto &s) {
            return s.texto.startsWith(QStringLiteral("INSERT INTO V_MV_STOCK ")) && !s.valores.isEmpty() &&
                   s.valores.first() == Valor(QStringLiteral("PE"));
        });
        // A discharge that built fewer rows would look faster than it is, so anything but 1,200
        // ends the benchmark with an error.
        if (a.HayError || filasPE != Lineas * Insumos * 2) {
            state.SkipWithError("HayError o filas que faltan");
            break;
        }
        if (state.range(0) == 0)
            gDB_Dll().gCnn().Execute(a.Sentencias);
        tx.commit();
        state.PauseTiming();
        borrar();
        state.ResumeTiming();
    }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    // These 26 names must stay in the same order as the 26 values of v in fila, which are bound by
    // position.
    const QStringList columnas = {QStringLiteral("TC"),
                                  QStringLiteral("IdComprobante"),
                                  QStringLiteral("IdComplemento"),
                                  QStringLiteral("Secuencia"),
                                  QStringLiteral("Fecha"),
                                  QStringLiteral("IdDeposito"),
                                  QStringLiteral("IdArticulo"),
                                  QStringLiteral("Descripcion"),
                                  QStringLiteral("NroLote"),
                                  QStringLiteral("IdUnidad"),
                                  QStringLiteral("CantidadUd"),
                                  QStringLiteral("IdUnidadBase"),
                                  QStringLiteral("equiv_udbase"),
                                  QStringLiteral("Cantidad"),
                                  QStringLiteral("IdCaja"),
                                  QStringLiteral("CuentaProveedor"),
                                  QStringLiteral("IdMotivoStock"),
                                  QStringLiteral("PrecioVenta"),
                                  QStringLiteral("Importe_S_iva"),
                                  QStringLiteral("Costo"),
                                  QStringLiteral("Tc_Origen"),
                                  QStringLiteral("IdComprobante_Origen"),
                                  QStringLiteral("ControladoPor"),
                                  QStringLiteral("Unegocio"),
                                  QStringLiteral("ARTMONEDA"),
                                  QStringLiteral("ARTCOTIZACION")};
    const QString texto =
        QStringLiteral("INSERT INTO V_MV_STOCK (%1) VALUES (%2)")
            .arg(columnas.join(u','), QStringList(columnas.size(), QStringLiteral("?")).join(u','));
    for (auto _ : state) {
        db.transaction();
        QSqlQuery q(db);
        // Prepared again in each iteration, so the cost of preparing counts in the time.
        q.prepare(texto);
        int secuencia = 0;
        const auto fila = [&](const QString &tc, const QString &id, const QString &articulo,
                              const QVariant &lote, double cantidad, const QString &controlado) {
            // Elements of a braced list are evaluated in order and secuencia is raised once per
            // row, so the first row gets 1.
            const QVariantList v = {tc,
                                    id,
                                    0,
                                    ++secuencia,
                                    QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
                                    QStringLiteral("   1"),
                                    codigo(articulo),
                                    QStringLiteral("Artículo ") + articulo,
                                    lote,
                                    QStringLiteral("  UN"),
                                    cantidad,
                                    QStringLiteral("  UN"),
                                    0,
                                    cantidad,
                                    QStringLiteral("   1"),
                                    QStringLiteral("C0001"),
                                    QStringLiteral("   1"),
                                    0,
                                    0,
                                    2,
                                    QStringLiteral("RM"),
                                    QStringLiteral("000100000012R"),
                                    controlado,
                                    QStringLiteral("   1"),
                                    QStringLiteral("   1"),
                                    1};
            for (int i = 0; i < v.size(); ++i)
                q.bindValue(i, v[i]);
            return q.exec();
        };
        bool bien = true;
        // The document's own rows: minus 3 of each article, with a null lot. bien ends the loops
        // at the first insert that fails.
        for (int f = 1; f <= Lineas && bien; ++f)
            bien = fila(QStringLiteral("RM"), QStringLiteral("000100000012R"), QStringLiteral("K%1").arg(f),
                        QVariant(), -3, QString());
        // The report is a second document, so its lines count from 1 again, up to 1,200.
        secuencia = 0;
        // The same split the discharge reaches from the seeded lots, minus 2 from L1 and minus 1
        // from L2, with the article that used the input in ControladoPor.
        for (int f = 1; f <= Lineas && bien; ++f)
            for (int k = 1; k <= Insumos && bien; ++k)
                bien = fila(QStringLiteral("PE"), QStringLiteral("000100000002X"), insumo(f, k),
                            codigo(QStringLiteral("L1")), -2, QStringLiteral("K%1").arg(f)) &&
                       fila(QStringLiteral("PE"), QStringLiteral("000100000002X"), insumo(f, k),
                            codigo(QStringLiteral("L2")), -1, QStringLiteral("K%1").arg(f));
        db.commit();
        if (!bien) {
            state.SkipWithError("insert");
            break;
        }
        state.PauseTiming();
        borrar();
        state.ResumeTiming();
    }
}

} // namespace

// Arg(0) reaches Descarga as state.range(0) and makes it run the statements; the texto variants
// pass 1.
BENCHMARK_CAPTURE(Descarga, sqlite, Motor::SQLite)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Descarga, texto_sqlite, Motor::SQLite)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Descarga, postgres, Motor::PostgreSQL)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Descarga, texto_postgres, Motor::PostgreSQL)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the discharge to the bare inserts on each engine.
int main(int argc, char **argv)
{
    // The final 3 is the goal that the heading states as 3x; change both together.
    return correrConCocientes(argc, argv,
                              "\nCociente contra las mismas filas insertadas directamente (tiempo real, "
                              "menor es mejor; meta <= 3x):\n",
                              "Descarga", "Directo", 3);
}
