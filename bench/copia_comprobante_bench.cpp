// A stored document copied into the sales grids, on SQLite and (with KD_PG set to a libpq connection
// string) on PostgreSQL: a delivery note of 200 article lines with partial deliveries copied into
// empty grids, against the same reads made by hand through bare Qt SQL queries: the header and the
// lines, and per line the applied-quantity view, the article, its type, its price-list row and its
// PIDEMEDIDAS. The ratios are printed at the end (goal: at most 2x).
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/pendientes/copia_comprobante.h"
#include "document/pendientes/tbrcargacpte.h"
#include "document/servicios/clscmncptes.h"
#include "humo_bench.h"
#include "platform/ado/ado.h"
#include "platform/sql/sqldialecto.h"
#include "startup/configuracion.h"
#include "util/soporte.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using SqlDialecto::Motor;

constexpr int LineasRemito = 200;
// Stored as IDCOMPROBANTE by the fill and passed as SucNroLetra to the copy; if the two differed,
// the copy would not find the document.
const QString IdRemito = QStringLiteral("000100000001R");
// The PostgreSQL schema and the SQLite file. The fill and the bare connection both use these
// names, so the two benchmarks read the same rows.
const char *const EsquemaCopia = "kdcopiabench";
const char *const ArchivoCopia = "copia.db";

// Codes are brought to the program's fixed width. The fill writes this form in the article, price,
// line and application rows, which are matched on it as text.
QString articuloCopia(int i)
{
    return ToziJix2::CodigoFormateado(QStringLiteral("ART%1").arg(i), ToziJix2::AnchoCodigoArticulo);
}

QSqlDatabase directaCopia(Motor m)
{
    return directaEn(m, QLatin1String(ArchivoCopia), QLatin1String(EsquemaCopia));
}

// Everything goes in under one transaction, committed as the last step, so a failed insert does
// not leave a partly filled database committed. It also spares a commit per statement.
void llenarCopia(ADODB::Connection &cn)
{
    ADODB::Transaccion tr(cn);
    cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                              "'EntregaParcialRemito', 'SI')"));
    cn.Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('RM', 1, 'VADOZA')"));
    // The blanks in front of BE are part of the key. The article rows and the hand-written type
    // query repeat them exactly, and the same holds for the price list '  B1'.
    cn.Execute(
        QStringLiteral("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('  BE', 'Bench')"));
    cn.Execute(
        QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE, ConIva) VALUES ('  B1', "
                       "'V', 'Bench', 1)"));
    cn.Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, CondicionIva, "
                       "Cotizacion, IdReparto) VALUES ('RM', '%1', 0, 'C1', '1', 1, 0)")
            .arg(IdRemito));
    QString lote;
    for (int i = 1; i <= LineasRemito; ++i) {
        const QString art = articuloCopia(i);
        lote += QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, COSTO, TasaIVA, "
                               "PIDEMEDIDAS) VALUES ('%1', 'Articulo %2', '  BE', 10, 21, 0)\n")
                    .arg(art)
                    .arg(i);
        lote += QStringLiteral(
                    "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO1) VALUES ('  B1', '%1', 12)\n")
                    .arg(art);
        // The amounts agree with each other: 100 without tax plus 21% gives 121, and 10 units at
        // 100 give the total of 1000.
        lote += QStringLiteral(
                    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                    "DESCRIPCION, Cantidad, Importe, Importe_S_IVA, AlicIVA, Total, idLista, IdUnidad, "
                    "IdUnidadBase, CantidadUd, Costo) VALUES ('RM', '%1', 0, '%2', 'Articulo', 10, 121, "
                    "100, 21, 1000, '  B1', 'UN', 'UN', 10, 10)\n")
                    .arg(IdRemito, art);
        // Part of every line was delivered already by an invoice.
        lote +=
            QStringLiteral("INSERT INTO V_MV_INSUMOS_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, "
                           "IDCOMPROBANTEORIGEN, IDARTICULO, CANTIDAD) VALUES ('FC', '000100000001A', 'RM', "
                           "'%1', '%2', %3)\n")
                .arg(IdRemito, art)
                .arg(i % 5);
        // Four inserts per article make a batch of 200 statements, and 200 lines make four
        // batches.
        if (i % 50 == 0) {
            cn.Execute(lote);
            lote.clear();
        }
    }
    // With 200 lines the last batch leaves at i = 200 and nothing remains here. A count such as
    // 220 would leave 20 articles for this call.
    if (!lote.isEmpty())
        cn.Execute(lote);
    tr.commit();
}

// Both benchmarks hand this to disponibleEn, so whichever runs first on an engine can have the
// database filled and the other finds the same data.
bool prepararCopia(Motor m)
{
    return programaLlenoUnaVez(m, QLatin1String(ArchivoCopia), QLatin1String(EsquemaCopia),
                               [](ADODB::Connection &cn) { llenarCopia(cn); });
}

// The sales form as the copy reaches it, with nothing shown.
class FormaBenchCopia : public AnfitrionCargaCpte {
public:
    BanderasCargaCpte Banderas() override { return {}; }
    QString Campo(const QString &) override { return QString(); }
    // The receiving document is an invoice, while the arguments of the copy name the source as RM.
    QString FNTC() override { return QStringLiteral("FC"); }
    QString LblTC() override { return QString(); }
    bool AsignacionAutomaticaDeLoteING() override { return false; }
    void GrabarEnabled(bool) override {}
    void LimpiaCuentaValidada() override {}
    void LimpiaDesdeRemitoReparto() override {}
    void FijaCertificadoAvance(const QString &) override {}
    void FijaIdComplementoTransporte(const QString &) override {}
    bool ConsultaSelectiva(const Condicion &, const QString &) override { return false; }
    bool VerificaDiferenciasPrecios() override { return false; }
    bool CargarMutuales() override { return false; }
    void CargaBonos(const QString &) override {}
    std::optional<Condicion> FiltroOCPend(bool) override { return std::nullopt; }
    FinCarga CargaComprobante(const DocumentoACargar &, ModGlobal::TrampaErrores &) override
    {
        return FinCarga::NoDisponible;
    }
    void DeshabilitaInsercion() override {}
    void CargaNCPE(const QString &, const QString &) override {}
    void Quenda_TrasRecogida() override {}
};

// One set of empty grids. Copia builds a new set in each iteration, so lines from an earlier copy
// never add to the row count; building them is part of the measured time.
struct GrillasCopia {
    GrillaFlex g1, g2, g3;
    GrillasCopia()
    {
        g1.setCols(ColTarea::Columnas);
        g2.setCols(ColArticulo::Columnas);
        g3.setCols(ColOtroConcepto::Columnas);
        // Two rows per grid: the heading and one empty row for the first line to enter.
        for (GrillaFlex *g : {&g1, &g2, &g3})
            g->setRows(2);
    }
};

void Copia(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, prepararCopia))
        return;
    // These two are kept across iterations; the grids and the arguments are made anew each time.
    ClsCmnCptes cmn;
    FormaBenchCopia forma;
    for (auto _ : state) {
        GrillasCopia g;
        ArgumentosPresupuesto a;
        a.TC = QStringLiteral("RM");
        a.SucNroLetra = IdRemito;
        a.MSFlexGrid1 = &g.g1;
        a.MSFlexGrid2 = &g.g2;
        a.MSFlexGrid3 = &g.g3;
        CopiaComprobante(forma, cmn).AsignarDatosPresupuesto(a);
        // The heading, the 200 lines and the empty row that follows them make 202 rows. A copy
        // that stopped early is reported instead of passing as a fast one.
        if (g.g2.Rows() != LineasRemito + 2)
            state.SkipWithError("la copia no trajo todas las líneas");
        // Row 0 is the heading, so row 200 holds the last line. Reading it gives the compiler a
        // result it must keep.
        benchmark::DoNotOptimize(g.g2.TextMatrix(LineasRemito, ColArticulo::Cantidad));
    }
    // Counts lines, not documents, so the report shows lines per second in both benchmarks.
    state.SetItemsProcessed(state.iterations() * LineasRemito);
}

// Every column of every row of the statement with its values bound.
bool leerTodoCopia(QSqlDatabase &db, const QString &sql, const QList<QVariant> &valores, Motor m)
{
    QSqlQuery q(db);
    // Rows are read once from first to last, so Qt need not keep earlier ones for going back.
    q.setForwardOnly(true);
    // The statement is put into the engine's dialect and the first resulting one is taken. If
    // there were none, value(0) would give an empty statement and exec() would fail.
    q.prepare(SqlDialecto::reescribir(sql, m).value(0).sql);
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec())
        return false;
    // Asked once before the loop, since the number of columns is the same for each row.
    const int columnas = q.record().count();
    while (q.next())
        for (int i = 0; i < columnas; ++i)
            benchmark::DoNotOptimize(q.value(i));
    // A query with no rows still counts as good; false means that it did not execute.
    return true;
}

// The baseline runs 1,002 statements per iteration: the header, the lines, and five reads for each
// of the 200 lines.
void LecturasCopia(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, prepararCopia))
        return;
    QSqlDatabase db = directaCopia(m);
    const QVariant tc = QStringLiteral("RM"), id = IdRemito;
    for (auto _ : state) {
        bool ok = leerTodoCopia(
            db, QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"), {tc, id}, m);
        QStringList arts;
        {
            // Run here and not through leerTodoCopia because the article codes are needed for the
            // reads below. This text is not rewritten, so it has to be valid on both engines as it
            // stands. The braces end the query before those reads begin.
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral(
                "SELECT * FROM V_MV_CPTEINSUMOS WHERE TC = ? AND IDCOMPROBANTE = ? ORDER BY ID"));
            q.addBindValue(tc);
            q.addBindValue(id);
            ok = ok && q.exec();
            const int columnas = q.record().count();
            while (q.next()) {
                for (int i = 0; i < columnas; ++i)
                    benchmark::DoNotOptimize(q.value(i));
                arts << q.value(QStringLiteral("IDARTICULO")).toString();
            }
        }
        for (const QString &a : arts) {
            // After a failure, ok short-circuits the remaining reads, so the loop runs out without
            // touching the database again.
            ok = ok &&
                 leerTodoCopia(db,
                               QStringLiteral("SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE "
                                              "(TCO_ORIGEN = 'RM' or TCO_ORIGEN = 'NP') AND "
                                              "IDCOMPROBANTEORIGEN = ? AND IDARTICULO = ?"),
                               {id, a}, m);
            ok = ok && leerTodoCopia(db, QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ?"),
                                     {a}, m);
            ok = ok &&
                 leerTodoCopia(db, QStringLiteral("SELECT * FROM V_TA_TipoArticulo WHERE IDTIPO = '  BE'"),
                               {}, m);
            ok = ok &&
                 leerTodoCopia(
                     db,
                     QStringLiteral("SELECT CONIVA FROM VT_MA_PRECIOS_ARTICULOS WHERE IDARTICULO = ? AND "
                                    "IDLISTA = '  B1' AND TIPOLISTA = 'V'"),
                     {a}, m);
            // A statement of its own, though the SELECT * above already fetched this column: the
            // baseline counts it as a separate read.
            ok = ok && leerTodoCopia(
                           db, QStringLiteral("SELECT PIDEMEDIDAS FROM V_MA_ARTICULOS WHERE IDARTICULO = ?"),
                           {a}, m);
        }
        // SkipWithError marks the run as failed but does not leave the loop; the return does.
        if (!ok) {
            state.SkipWithError(db.lastError().text().toStdString().c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * LineasRemito);
}

} // namespace

// The second argument becomes part of the reported name, as in Copia/sqlite, and LecturasCopia
// uses the same one so that the two can be paired per engine.
BENCHMARK_CAPTURE(Copia, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(LecturasCopia, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Copia, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(LecturasCopia, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the copy to the bare reads of the same run, per engine.
int main(int argc, char **argv)
{
    // The names are those of the benchmark functions without the engine, and 2 is the goal stated
    // in the heading text; changing one calls for changing the other.
    return correrConCocientes(
        argc, argv, "\nCociente contra las lecturas desnudas (tiempo real, menor es mejor; meta <= 2x):\n",
        "Copia", "LecturasCopia", 2);
}
