// The customer's last sales of an article among 200,000 stored article lines, on SQLite and (with
// KD_PG set to a libpq connection string) on PostgreSQL:
//  - Registro: the article record put into a line with the box "10" ticked, which reopens the last
//    ten sales of the article to the customer;
//  - Directo: the same query run bare, with the same values, on a bare connection to the database.
// The report ends with the ratio of the first to the second (goal: 3x or less).
#include "db/db_dll.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "humo_bench.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/lineas/registro_articulo.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

// At the full 200,000 lines there are 20,000 documents, 40 for each account, and each article is
// on 100 lines.
const int Lineas = tamano(200000);
constexpr int LineasPorCpte = 10;
constexpr int Articulos = 2000;
constexpr int Cuentas = 500;
const QString Esquema_ = QStringLiteral("kdbench_ultimas_ventas");

// A second connection to the database that abrir opens for the program: abrir fills the tables
// through it and Directo queries through it. The file name and schema here must stay the same as
// in abrir.
QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("ultimas_ventas.db"), Esquema_);
}

// The key is padded on the left to 25 characters: articulo(7) is 23 spaces and "A7". Inserts and
// queries both build it here, since an unpadded code would not equal the stored one.
QString articulo(int i)
{
    return QStringLiteral("A%1").arg(i).rightJustified(25);
}
QString cuenta(int i)
{
    return QStringLiteral("C%1").arg(i);
}

void datos(QSqlDatabase db)
{
    // One transaction holds the 222,000 inserts of the full size; without it each insert would
    // commit on its own.
    db.transaction();
    QSqlQuery a(db);
    a.prepare(
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, Moneda, COSTO) "
                       "VALUES (?, 'X', 0, '1', 10)"));
    for (int i = 1; i <= Articulos; ++i) {
        a.bindValue(0, articulo(i));
        a.exec();
    }
    QSqlQuery c(db);
    c.prepare(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE) VALUES "
                             "(?, ?, ?, ?, 'CLIENTE')"));
    QSqlQuery l(db);
    l.prepare(
        QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, IdUnidad, Cantidad, "
                       "Importe_S_IVA, AlicIVA) VALUES (?, ?, ?, 'UN', 1, 100, 21)"));
    const QDateTime inicio(QDate(2020, 1, 1), QTime(8, 0));
    for (int k = 0; k < Lineas / LineasPorCpte; ++k) {
        const QString tc = k % 4 == 0 ? QStringLiteral("NP") : QStringLiteral("FC");
        // k = 12 gives "000100000012A". As k is never repeated, the number identifies a document
        // even without its TC.
        const QString id = QStringLiteral("0001%1A").arg(k, 8, 10, QLatin1Char('0'));
        c.bindValue(0, tc);
        c.bindValue(1, id);
        // Each document is dated an hour after the one before it, so a higher k is a later sale
        // and comes first under ORDER BY FECHA DESC.
        c.bindValue(2, inicio.addSecs(qint64(k) * 3600));
        c.bindValue(3, cuenta(k % Cuentas));
        c.exec();
        for (int j = 0; j < LineasPorCpte; ++j) {
            l.bindValue(0, tc);
            l.bindValue(1, id);
            // The ten articles of a document differ, because j * 131 reaches 1179 at most, below
            // the 2,000 articles. The + 1 moves the remainder into the inserted range 1 to 2000: k
            // = 3 and j = 2 give 283 + 1 = 284.
            l.bindValue(2, articulo((k * 7 + j * 131) % Articulos + 1));
            l.exec();
        }
    }
    db.commit();
}

bool abrir(Motor m)
{
    // The engine last opened and filled; -1 matches neither, so the first call does the work. It
    // is set only after datos returns, and a change of engine opens and fills again.
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite,
                              carpetaBench().filePath(QStringLiteral("ultimas_ventas.db")), Esquema_,
                              directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    datos(directa(m));
    abierto = int(m);
    return true;
}

// Both cases call this ahead of their timed loop, which keeps the opening and filling done by
// abrir out of the measured time.
bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

void Registro(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    Ventas::EstadoVentas f;
    // The only document type on offer, and the selected one, is FC, the same type that Directo
    // binds.
    f.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
    f.ListIndex = 0;
    GrillaFlex g;
    g.setCols(130);
    g.setRows(2);
    g.setRow(1);
    EditorCelda editor(QStringLiteral("txtEdit2"));
    bool division = false;
    ADODB::Recordset ultimas;
    Ventas::RegistroArticulo r(f, g, editor, division, ultimas);
    r.estado.ChkUltimosDiez = 1;
    r.estado.mMonedaCpte = QStringLiteral("1");
    // An error inside AsignaRSArtic marks the case as failed, so that no time is reported for work
    // cut short.
    r.servicios.ManejaError = [&](const ErrorVB &, const std::optional<QString> &) {
        state.SkipWithError("error en AsignaRSArtic");
        return 3; // abort
    };
    const int cuentaCampo = f.IndiceCampo(QStringLiteral("CUENTA"));
    int i = 0;
    for (auto _ : state) {
        // Reading the article record and setting the line's code and customer happen with the
        // clock stopped; the call to AsignaRSArtic is what gets compared with the bare query.
        state.PauseTiming();
        i = (i + 7919) % Articulos + 1;
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(articulo(i))});
        g.setTextMatrix(1, 0, articulo(i).trimmed());
        f.txtfields[std::size_t(cuentaCampo)].Text = cuenta(i % Cuentas);
        QString cond = QStringLiteral("1");
        state.ResumeTiming();
        r.AsignaRSArtic(rs, cond);
        benchmark::DoNotOptimize(ultimas.Eof());
    }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Prepared once outside the loop, so an iteration pays for binding, running and reading, not
    // for parsing the statement.
    q.prepare(QStringLiteral(
        "SELECT C.TC, C.IDCOMPROBANTE, C.FECHA, C.CUENTA, C.NOMBRE AS RAZON_SOCIAL, I.IDUNIDAD, "
        "I.CANTIDAD, I.IMPORTE_S_IVA, I.AlicIVA FROM V_MV_Cpte C INNER JOIN V_MV_CpteInsumos I "
        "ON C.TC = I.TC AND C.IDCOMPROBANTE = I.IDCOMPROBANTE "
        "WHERE C.TC = ? AND I.IDARTICULO = ? AND C.CUENTA = ? ORDER BY C.FECHA DESC LIMIT 10"));
    // Starts at 0 and advances by the same formula as in Registro, so both cases go through the
    // same articles and accounts in the same order.
    int i = 0;
    for (auto _ : state) {
        i = (i + 7919) % Articulos + 1;
        q.bindValue(0, QStringLiteral("FC"));
        q.bindValue(1, articulo(i));
        q.bindValue(2, cuenta(i % Cuentas));
        if (!q.exec()) {
            state.SkipWithError("consulta fallida");
            break;
        }
        // Rows are fetched to the end because SQLite does part of its work as each row is stepped
        // to, which exec alone would leave out.
        while (q.next())
            benchmark::DoNotOptimize(q.value(0));
    }
}

} // namespace

// The two cases of an engine stand together: abrir remembers just one engine, and alternating them
// would repeat the filling at each change.
BENCHMARK_CAPTURE(Registro, sqlite, Motor::SQLite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Registro, postgres, Motor::PostgreSQL)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The benchmarks are named here as text, so renaming either function means changing its name
    // here too.
    return correrConCocientes(
        argc, argv, "\nCociente contra la consulta directa (tiempo real, menor es mejor; meta <= 3x):\n",
        "Registro", "Directo", 3);
}
