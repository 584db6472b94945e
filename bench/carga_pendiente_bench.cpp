// The pick of a pending order note on SQLite and (with KD_PG set to a libpq connection string) on
// PostgreSQL: an order note of 500 prepared lines picked into an invoice (its checks, the load into
// the grids and the line steps; no substitutes), against the same header, lines, articles, their
// list prices (the price-list view the load reads) and preparation rows read through bare Qt SQL
// queries, per line as the load reads them. The ratios are printed at the end (goal: at most 3x).
#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/pendientes/carga_pendiente.h"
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

// The size passes through tamano, so code below must use this constant and not assume 500: the
// fill, the row check, the last cell read and the item counts all depend on it.
const int LineasPedido = tamano(500);
const QString IdPedido = QStringLiteral("000100000001A");
const char *const EsquemaPendiente = "kdpendientebench";
const char *const ArchivoPendiente = "pendiente.db";

// Articles, prices, order lines and preparation rows all take their code from here, so the padded
// text is identical in the four tables and the equality lookups on IDARTICULO match.
QString articuloPendiente(int i)
{
    return ToziJix2::CodigoFormateado(QStringLiteral("ART%1").arg(i), ToziJix2::AnchoCodigoArticulo);
}

// Must name the same file and schema as prepararPendiente, or the bare reads would run over other
// data than the pick.
QSqlDatabase directaPendiente(Motor m)
{
    return directaEn(m, QLatin1String(ArchivoPendiente), QLatin1String(EsquemaPendiente));
}

void llenarPendiente(ADODB::Connection &cn)
{
    ADODB::Transaccion tr(cn);
    cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                              "'FacturaNPPreparadas', 'SI')"));
    cn.Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('NP', 1, 'VADOZA')"));
    cn.Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('FC', 1, 'VADOZA')"));
    // The list code has two leading spaces. The price rows, the order lines and the bare price
    // query repeat the same literal, so a change here has to be made in all of them.
    cn.Execute(
        QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE, ConIva) VALUES ('  B1', "
                       "'V', 'Bench', 1)"));
    // Preparation 1 is the one that every MV_PREPARACION_DETALLES row below refers to.
    cn.Execute(QStringLiteral("INSERT INTO MV_PREPARACION (idpreparacion, fecha_finalizacion) VALUES (1, "
                              "'2026-03-01 00:00:00')"));
    cn.Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, CondicionIva, "
                       "Cotizacion, IdReparto, Moneda, IMPORTE) VALUES ('NP', '%1', 0, 'C1', '1', 1, 0, "
                       "'1', 1000)")
            .arg(IdPedido));
    // Statements are gathered in one text, separated by line breaks, and sent together. With 500
    // lines that makes five calls of 100 lines, each holding 400 INSERTs.
    QString lote;
    for (int i = 1; i <= LineasPedido; ++i) {
        const QString art = articuloPendiente(i);
        lote += QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO, TasaIVA, UMCB4) "
                               "VALUES ('%1', 'Articulo %2', 10, 21, NULL)\n")
                    .arg(art)
                    .arg(i);
        lote += QStringLiteral(
                    "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO1) VALUES ('  B1', '%1', 12)\n")
                    .arg(art);
        // The amounts agree with each other: 100 net plus 21 % gives the 121 of Importe. The
        // quantities differ on purpose of the columns: 4 in Cantidad, 3 in both to-invoice
        // columns, and 1 in the preparation row below. The two-argument arg fills %1 and %2 in one
        // pass, leaving %3 for the sequence.
        lote += QStringLiteral(
                    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                    "DESCRIPCION, Cantidad, Importe, Importe_S_IVA, AlicIVA, Total, idLista, IdUnidad, "
                    "IdUnidadBase, CantidadUd, Costo, SECUENCIA, CANTIDADAFACTURAR, "
                    "CANTIDADAFACTURARUD) VALUES ('NP', '%1', 0, '%2', 'Articulo', 4, 121, 100, 21, "
                    "100, '  B1', 'UN', 'UN', 1, 10, %3, 3, 3)\n")
                    .arg(IdPedido, art)
                    .arg(i);
        // One row per order line, so the bare lookup by document and article finds exactly one
        // match.
        lote += QStringLiteral(
                    "INSERT INTO MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO, idpreparacion, "
                    "Cantidadpreparada) VALUES ('NP', '%1', '%2', 1, 1)\n")
                    .arg(IdPedido, art);
        if (i % 100 == 0) {
            cn.Execute(lote);
            lote.clear();
        }
    }
    // Sends the remainder when the size is not a multiple of 100: 250 lines would go as 100, 100
    // and these last 50. With 500 nothing is left and no empty statement is sent.
    if (!lote.isEmpty())
        cn.Execute(lote);
    tr.commit();
}

// Both benchmarks hand this function to disponibleEn, so whichever runs first, they work on the
// same filled database.
bool prepararPendiente(Motor m)
{
    return programaLlenoUnaVez(m, QLatin1String(ArchivoPendiente), QLatin1String(EsquemaPendiente),
                               [](ADODB::Connection &cn) { llenarPendiente(cn); });
}

// Answers for the line area with fixed values. Its document type has to stay the same as the one
// FormaBenchPendiente gives, since both describe the one invoice being filled.
class AreaBenchPendiente : public AnfitrionAreaLineas {
public:
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QString(); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }
};

// The form as a pick reaches it, with nothing shown.
class FormaBenchPendiente : public AnfitrionCargaPendiente {
public:
    // Only references are kept, so the area and the ClsCmnCptes must outlive the form; Recogida
    // declares them before it.
    FormaBenchPendiente(AreaLineas &area, ClsCmnCptes &cmn) : m_area(area), m_cmn(cmn) {}
    BanderasCargaPendiente Banderas() override { return {}; }
    QString FNTC() override { return QStringLiteral("FC"); }
    QString Campo(const QString &) override { return QString(); }
    void FijaCampo(const QString &, const QString &) override {}
    void ValidaCampo(const QString &) override {}
    void GrabarEnabled(bool) override {}
    bool RepartoPorRemito() override { return false; }
    void DetalleAplicacion() override {}
    // Returns an optional that holds an empty text, which a caller can tell apart from
    // std::nullopt.
    std::optional<QString> ObtieneFiltroTareasOT(const QString &, const QString &) override
    {
        return QString();
    }
    void AplicaEstado(const EstadoCargaPendiente &) override {}
    // Unlike the empty callbacks around it, this one does real work: it sets up the three grids
    // and their edit boxes in the area that Recogida later inspects, so its cost is part of the
    // timed pick.
    void IniciaGrillas(const QString &tc) override
    {
        m_cmn.InicializaGrids(&m_area.MSFlexGrid1, &m_area.MSFlexGrid2, &m_area.MSFlexGrid3, &m_area.txtEdit,
                              &m_area.txtEdit2, &m_area.txtEdit3, medidorFijo(100), tc);
    }
    // Handed out by reference, so a value written by the caller stays in the form and is still
    // there in the next iteration.
    std::int16_t &IdRepartoRM() override { return m_reparto; }
    void SeleccionaMonedaLegal() override {}
    void MonedaConvertida() override {}
    AreaLineas &Lineas() override { return m_area; }
    std::optional<double> ControlStock(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    void IngresaArticulo(int, const QString &) override {}
    void Sincroniza() override {}
    void FijaLblTC(const QString &) override {}
    void FijaCargaDesdePendientes(bool) override {}
    void FijaCabecera(std::shared_ptr<ADODB::Recordset>) override {}
    void FijaNroReparto(std::int16_t) override {}
    void AsignaDatosEncabezadoCpte(ADODB::Recordset &) override {}
    void FijaExentos(int, int, int) override {}
    void DetalleOn(bool) override {}
    void VerificaDiferenciasPrecios() override {}
    void FijaIdComplementoTransporte(const QString &) override {}
    bool HayCargaDeEntregas() override { return false; }
    void AsignarDatosComprobantePendientesENtrega(ClsCmnCptes::ArgumentosCarga &) override {}
    // Same rate as TasaIVA in the articles and AlicIVA in the order lines.
    double PorcIVA() override { return 21; }
    double PorcIVARec() override { return 10.5; }
    void FijaPorcIVANotaProveedor(double) override {}
    void ValidaOtroConcepto() override {}
    QString ConsultaBonos(const QString &) override { return QString(); }
    void MuestraOtrosConceptos() override {}

private:
    AreaLineas &m_area;
    ClsCmnCptes &m_cmn;
    std::int16_t m_reparto = 0;
};

// The area, the form and the document are built once, outside the timed loop. Each iteration times
// a new CargaPendiente loading the same order into the same grids.
void Recogida(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, prepararPendiente))
        return;
    ClsCmnCptes cmn;
    AreaBenchPendiente anfitrionArea;
    AreaLineas area(anfitrionArea, cmn);
    FormaBenchPendiente forma(area, cmn);
    DocumentoACargar d;
    d.TC = QStringLiteral("NP");
    d.IdComprobante = IdPedido;
    d.IdComplemento = QStringLiteral("0");
    for (auto _ : state) {
        CargaPendiente carga(forma, cmn);
        carga.Cargar(d);
        // Row indexes start at 0, so 500 lines need at least 501 rows for row 500, read just
        // below, to exist.
        if (area.MSFlexGrid2.Rows() < LineasPedido + 1)
            state.SkipWithError("la recogida no trajo todas las líneas");
        benchmark::DoNotOptimize(area.MSFlexGrid2.TextMatrix(LineasPedido, ColArticulo::Cantidad));
    }
    // Counts order lines, as LecturasPendiente does, so the two item rates can be compared.
    state.SetItemsProcessed(state.iterations() * LineasPedido);
}

// Every column of every row of the statement with its values bound.
bool leerTodo(QSqlDatabase &db, const QString &sql, const QList<QVariant> &valores, Motor m)
{
    QSqlQuery q(db);
    // Qt needs this set before the query is prepared. Rows are then read once, in order, without
    // being cached for going back.
    q.setForwardOnly(true);
    // Only the first rewritten statement is run, so sql must hold a single one. The rewriting
    // happens on every call and therefore counts in the measured time.
    q.prepare(SqlDialecto::reescribir(sql, m).value(0).sql);
    // Binding is by position: the values must come in the order of the question marks.
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec())
        return false;
    const int columnas = q.record().count();
    while (q.next())
        for (int i = 0; i < columnas; ++i)
            benchmark::DoNotOptimize(q.value(i));
    // A result without rows also counts as success; only a failed execution returns false.
    return true;
}

// Runs one header query, one lines query and three lookups per line: 1,502 statements per
// iteration for 500 lines.
void LecturasPendiente(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, prepararPendiente))
        return;
    QSqlDatabase db = directaPendiente(m);
    const QVariant tc = QStringLiteral("NP"), id = IdPedido;
    for (auto _ : state) {
        bool ok = leerTodo(db, QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"),
                           {tc, id}, m);
        // The article codes are collected first, and the inner block destroys the lines query
        // before the per-line lookups start on the same connection.
        QStringList arts;
        {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            // Written out here instead of using leerTodo because the article codes must be kept as
            // well as read. This text goes to both engines without rewriting.
            q.prepare(QStringLiteral(
                "SELECT * FROM V_MV_CPTEINSUMOS WHERE TC = ? AND IDCOMPROBANTE = ? ORDER BY ID"));
            q.addBindValue(tc);
            q.addBindValue(id);
            // After an earlier failure the query is not executed, next() yields nothing and the
            // list of articles stays empty.
            ok = ok && q.exec();
            const int columnas = q.record().count();
            while (q.next()) {
                for (int i = 0; i < columnas; ++i)
                    benchmark::DoNotOptimize(q.value(i));
                arts << q.value(QStringLiteral("IDARTICULO")).toString();
            }
        }
        for (const QString &a : arts) {
            // Each lookup is chained to ok, so the first failure keeps all later statements from
            // running.
            ok = ok &&
                 leerTodo(db, QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ?"), {a}, m);
            ok =
                ok &&
                leerTodo(db,
                         QStringLiteral("SELECT CONIVA FROM VT_MA_PRECIOS_ARTICULOS WHERE IDARTICULO = ? AND "
                                        "IDLISTA = '  B1' AND TIPOLISTA = 'V'"),
                         {a}, m);
            ok = ok && leerTodo(db,
                                QStringLiteral(
                                    "SELECT * FROM MV_PREPARACION_DETALLES WHERE TC = ? AND IDCOMPROBANTE = "
                                    "? AND IDARTICULO = ?"),
                                {tc, id, a}, m);
        }
        if (!ok) {
            state.SkipWithError(db.lastError().text().toStdString().c_str());
            // A range-based benchmark loop is not ended by SkipWithError, so the function has to
            // return.
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * LineasPedido);
}

} // namespace

BENCHMARK_CAPTURE(Recogida, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(LecturasPendiente, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
// Registered whether or not PostgreSQL is configured; disponibleEn decides at run time whether the
// body goes on.
BENCHMARK_CAPTURE(Recogida, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(LecturasPendiente, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the pick to the bare reads of the same run, per engine.
int main(int argc, char **argv)
{
    // The two names must match the benchmark functions registered above. The first is divided by
    // the second: a pick of 24 ms against reads of 10 ms gives 2.4x, within the goal of 3.
    return correrConCocientes(
        argc, argv, "\nCociente contra las lecturas desnudas (tiempo real, menor es mejor; meta <= 3x):\n",
        "Recogida", "LecturasPendiente", 3);
}
