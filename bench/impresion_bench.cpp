// The fill run of the print work table for a saved invoice of 200 article lines with two lots a line
// and an import dispatch on every tenth line (header row, section title, article rows, lot summary
// row and the document-wide texts), on SQLite and (with KD_PG set to a libpq connection string) on
// PostgreSQL:
//  - Impresion: PrintWork::GeneracionAuxiliar runs the whole preparation of the document;
//  - Directo: the same rows inserted through one prepared Qt SQL statement in one transaction on a
//    bare connection to the same database.
// The report ends with the ratio of Impresion to Directo on each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "document/servicios/impresora_comprobante.h"
#include "humo_bench.h"
#include "output/printwork/aux_mv_cpte.h"
#include "output/printwork/genera_auxiliar.h"
#include "platform/sql/sqldialecto.h"
#include "startup/carga_configuracion.h"
#include "util/globales.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

// The stored invoice and the direct inserts both loop up to this count, so changing it here keeps
// the two benchmarks at the same number of article rows.
constexpr int Lineas = 200;
const QString Esquema_ = QStringLiteral("kdbench_impresion");
// Thirteen characters that Impresion cuts by position: 4 for the branch, 8 for the number and 1
// for the letter. A value of another length would no longer find the stored invoice.
const QString Id = QStringLiteral("000100000042B");

// The file name and the schema must match those abrir passes on, or Directo would write to another
// database than the one Impresion fills.
QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("impresion.db"), Esquema_);
}

// Opens the program's database on the engine and stores the invoice there. The benchmark library
// calls a benchmark function several times while it settles the iteration count, so this must cost
// nothing after the first success and must not insert the invoice twice.
bool abrir(Motor m)
{
    // Holds the engine opened last, with -1 for none. Asking for the other engine opens and fills
    // again.
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("impresion.db")),
                              Esquema_, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    cn.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE) "
                              "VALUES ('FC', ?, 0, 1000)"),
               {Valor(Id)});
    const QString y = QString(QChar(0xFF));
    for (int f = 1; f <= Lineas; ++f) {
        // Every tenth line gets a first lot such as D10, which is stored below as a dispatch; the
        // others get one such as L7A. With 200 lines that makes 20 dispatches.
        const QString lote = f % 10 == 0 ? QStringLiteral("D%1").arg(f) : QStringLiteral("L%1A").arg(f);
        cn.Execute(
            QStringLiteral(
                "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, "
                "IdUnidad, Cantidad, Importe, Importe_S_IVA, Total, AlicIVA, Nro_Lote, Nro_Serie) "
                "VALUES ('FC', ?, 0, ?, ?, 'UN', 3, 100, 100, 300, 21, ?, '|1|2|')"),
            {Valor(Id), Valor(QStringLiteral("A%1").arg(f)), Valor(QStringLiteral("Artículo %1").arg(f)),
             Valor(QStringLiteral("|%1%2|L%3B%2|").arg(lote, y).arg(f))});
        if (f % 10 == 0)
            cn.Execute(QStringLiteral("INSERT INTO STK_DESPACHOS (NROLOTE, CONTROLADOPOR, DESCRIPCION) "
                                      "VALUES (?, 'C1', 'China')"),
                       {Valor(lote)});
    }
    ModGlobal::gCantidadDecimales = QStringLiteral("2");
    // Set last, so that a failed opening is tried again on the next call.
    abierto = int(m);
    return true;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

void Impresion(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    // Each iteration builds its own request and run object, so their construction is timed too and
    // no state of the object carries over to the next run.
    for (auto _ : state) {
        PrintWork::PedidoImpresion p;
        p.tc = QStringLiteral("FC");
        // The cuts give 0001, 00000042 and B.
        p.Sucursal = Id.mid(0, 4);
        p.Numero = Id.mid(4, 8);
        p.Letra = Id.mid(12, 1);
        p.IdComplemento = QStringLiteral("0");
        PrintWork::GeneracionAuxiliar run(gDB_Dll());
        if (!run.Correr(p)) {
            state.SkipWithError("Correr");
            break;
        }
    }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    const QString usuario = ModGlobal::ClaveEstacionImpresion().trimmed();
    const QString instancia = PrintWork::InstanciaPrograma();
    // The order must match the values in fila, which are bound by position. Note that COLUMNA17
    // stands before Columna16. There are 28 names and 28 values.
    const QStringList columnas = {
        QStringLiteral("Usuario"),       QStringLiteral("Instancia"),       QStringLiteral("TC"),
        QStringLiteral("IdComprobante"), QStringLiteral("IdComplemento"),   QStringLiteral("Tipo"),
        QStringLiteral("SECCION"),       QStringLiteral("Columna1"),        QStringLiteral("Columna2"),
        QStringLiteral("Columna3"),      QStringLiteral("Columna4"),        QStringLiteral("Columna5"),
        QStringLiteral("Columna6"),      QStringLiteral("Columna7"),        QStringLiteral("Columna8"),
        QStringLiteral("Columna9"),      QStringLiteral("Columna10"),       QStringLiteral("Columna11"),
        QStringLiteral("Columna12"),     QStringLiteral("Columna13"),       QStringLiteral("Columna14"),
        QStringLiteral("Columna15"),     QStringLiteral("CANTIDAD_ORIGEN"), QStringLiteral("COLUMNA17"),
        QStringLiteral("Columna16"),     QStringLiteral("PieDePagina"),     QStringLiteral("IMPORTEENLETRAS"),
        QStringLiteral("Encabezado")};
    // The question marks are counted from the column list, so a new column needs only its name
    // here and its value in fila.
    const QString texto =
        QStringLiteral("INSERT INTO AUX_MV_CPTE (%1) VALUES (%2)")
            .arg(columnas.join(u','), QStringList(columnas.size(), QStringLiteral("?")).join(u','));
    for (auto _ : state) {
        // The delete and the 205 inserts (4 opening rows, 200 articles, 1 closing row) share one
        // transaction; otherwise each statement would commit on its own and the commits would
        // weigh on the time.
        db.transaction();
        QSqlQuery borra(db);
        // Removes the rows the previous iteration left under this user, so the table does not grow
        // from one iteration to the next.
        borra.prepare(QStringLiteral("DELETE FROM AUX_MV_CPTE WHERE Usuario = ?"));
        borra.addBindValue(usuario);
        borra.exec();
        QSqlQuery q(db);
        q.prepare(texto);
        // Binds and inserts one row, returning false if the engine rejects it. The amounts follow
        // the stored line: 100 plus 21 % is 121.00, and three units make 363.00. Rows that are not
        // articles pass 0 for the line number and so carry A0 as their code.
        const auto fila = [&](const QString &tipo, const QString &seccion, int f) {
            const QString a = QStringLiteral("A%1").arg(f), d = QStringLiteral("Artículo %1").arg(f);
            const QVariantList v = {usuario,
                                    instancia,
                                    QStringLiteral("FC"),
                                    Id,
                                    0,
                                    tipo,
                                    seccion,
                                    a,
                                    d,
                                    QStringLiteral("UN"),
                                    QStringLiteral("3"),
                                    QStringLiteral("121.00"),
                                    QStringLiteral("363.00"),
                                    QStringLiteral("100.00"),
                                    QStringLiteral("L%1A L%1B").arg(f),
                                    QStringLiteral("12"),
                                    QString(),
                                    QString(),
                                    QStringLiteral("0"),
                                    QString(),
                                    QString(),
                                    QString(),
                                    0.0,
                                    QStringLiteral("21"),
                                    d,
                                    QString(),
                                    QStringLiteral(" Mil Pesos"),
                                    QStringLiteral(".")};
            for (int i = 0; i < v.size(); ++i)
                q.bindValue(i, v[i]);
            return q.exec();
        };
        // The && chain inserts the rows in this order and stops at the first failure, which also
        // keeps the article loop and the closing row from running.
        bool ok = fila(QString(), QString(), 0) && fila(QStringLiteral("3"), QString(), 0) &&
                  fila(QStringLiteral("M"), QStringLiteral("Insumos"), 0) &&
                  fila(QStringLiteral("3"), QString(), 0);
        for (int f = 1; ok && f <= Lineas; ++f)
            ok = fila(QStringLiteral("IN"), QString(), f);
        ok = ok && fila(QStringLiteral("ZZ"), QStringLiteral("L1A L1B"), 0);
        // Runs before the result is checked, so that leaving the loop on an error does not leave a
        // transaction open on the connection.
        db.commit();
        if (!ok) {
            state.SkipWithError("insert");
            break;
        }
    }
}

} // namespace

// The two runs of an engine are registered side by side because abrir remembers a single engine;
// alternating them would open and fill the database again at each change.
BENCHMARK_CAPTURE(Impresion, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Impresion, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the fill run to the bare inserts on each engine.
int main(int argc, char **argv)
{
    // The two names are those of the benchmark functions, which begin the registered names such as
    // Impresion/sqlite, so renaming a function means changing it here as well.
    return correrConCocientes(argc, argv,
                              "\nCociente contra las mismas filas insertadas directamente (tiempo real, "
                              "menor es mejor; meta <= 3x):\n",
                              "Impresion", "Directo", 3);
}
