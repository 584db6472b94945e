// The bulk article insertion in its quantity mode on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL: 1,000 articles below their minimum in a warehouse, each with its
// day's movement, stock and pending order-note line, replenished into the articles grid (the list,
// the reads of each article, the replenishment grid's row and the line), against entering the same
// codes and quantities through the line area's own line entry alone. In both runs the field
// validation reads the article's row, as the form's does first. The ratios are printed at the end
// (goal: at most 1.5x).
#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/pendientes/tbpedidos.h"
#include "document/servicios/clscmncptes.h"
#include "humo_bench.h"
#include "platform/ado/ado.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"

#include "area_articulos_bench.h"
#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

using SqlDialecto::Motor;

constexpr int ArticulosReposicion = 1000;
const char *const EsquemaReposicion = "kdreposicionbench";
const char *const ArchivoReposicion = "reposicion.db";

QString articuloReposicion(int i)
{
    return ToziJix2::CodigoFormateado(QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')),
                                      ToziJix2::AnchoCodigoArticulo);
}

void llenarReposicion(ADODB::Connection &cn)
{
    ADODB::Transaccion tr(cn);
    QString lote;
    for (int i = 1; i <= ArticulosReposicion; ++i) {
        const QString art = articuloReposicion(i);
        lote +=
            QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IdFamilia) VALUES ('%1', "
                           "'Articulo %2', 'F01')\n")
                .arg(art)
                .arg(i);
        lote += QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo) VALUES ('%1', "
                               "'   1', 20)\n")
                    .arg(art);
        lote +=
            QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, STOCK) VALUES ('%1', '   1', "
                           "5)\n")
                .arg(art);
        lote += QStringLiteral("INSERT INTO STK_MOVDIARIO1 (FECHA, IDDEPOSITO, IDARTICULO, Cantidad) VALUES "
                               "('2026-03-10 00:00:00', '   1', '%1', -3)\n")
                    .arg(art);
        lote +=
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                           "IdDeposito, Cantidad, Cantidadpreparada) VALUES ('NP', '000100000001A', 0, '%1', "
                           "'   1', 2, 1)\n")
                .arg(art);
        if (i % 100 == 0) {
            cn.Execute(lote);
            lote.clear();
        }
    }
    if (!lote.isEmpty())
        cn.Execute(lote);
    tr.commit();
}

bool prepararReposicion(Motor m)
{
    return programaLlenoUnaVez(m, QLatin1String(ArchivoReposicion), QLatin1String(EsquemaReposicion),
                               [](ADODB::Connection &cn) { llenarReposicion(cn); });
}

// The field validation of both runs: the article's row read by its code.
class AreaBenchReposicion : public AreaArticulosBench {
public:
    AreaBenchReposicion() : AreaArticulosBench(QStringLiteral("NP"), QString(), QStringLiteral("X")) {}
};

class FormaBenchReposicion : public AnfitrionTBPedidos {
public:
    FormaBenchReposicion(AreaLineas &area, AreaBenchReposicion &validacion)
        : m_area(area), m_validacion(validacion)
    {
    }
    AreaLineas &Lineas() override { return m_area; }
    QString Campo(const QString &d) override
    {
        if (d.compare(u"Fecha", Qt::CaseInsensitive) == 0)
            return QStringLiteral("10/03/2026");
        if (d.compare(u"IDDEPOSITO", Qt::CaseInsensitive) == 0)
            return QStringLiteral("1");
        return QString();
    }
    void FijaCampo(const QString &, const QString &) override {}
    QString gIdFamilia() override { return QString(); }
    void MuestraArticulos() override {}
    BanderasReposicion Banderas() override { return {}; }
    QString MenuOpciones(const QString &, const QStringList &o) override { return o.value(1); }
    void CampoValida(EditorCelda &editor) override { m_validacion.CampoValida(editor); }
    bool &mMezclaFamilias() override { return m_mezcla; }
    void MuestraInfoReposicion() override {}

private:
    AreaLineas &m_area;
    AreaBenchReposicion &m_validacion;
    bool m_mezcla = false;
};

// The grids laid out for a new order note, with its one empty row.
void grillaNueva(ClsCmnCptes &cmn, AreaLineas &area)
{
    cmn.InicializaGrids(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &area.txtEdit,
                        &area.txtEdit2, &area.txtEdit3, medidorFijo(100), QStringLiteral("NP"));
}

void Reposicion(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, prepararReposicion))
        return;
    ClsCmnCptes cmn;
    AreaBenchReposicion validacion;
    AreaLineas area(validacion, cmn);
    validacion.area = &area;
    FormaBenchReposicion forma(area, validacion);
    fijarMostrarFrmFiltrosCarga([](PedidoFiltrosCarga &p) { p.FiltrosFamilias = true; });
    fijarMostrarFrmFiltroReposicion([](PedidoFiltroReposicion &p) {
        p.OK = true;
        p.ReponerTodas = true;
    });
    auto guion = std::make_unique<DialogosGuionados>();
    DialogosGuionados &g = *guion;
    auto anterior = Dialogos::instalar(std::move(guion));
    for (auto _ : state) {
        state.PauseTiming();
        grillaNueva(cmn, area);
        g.limpiar();
        g.responder(vbOK);
        state.ResumeTiming();
        TBPedidos pedidos(forma);
        pedidos.InsertaArticulosReposicion();
        if (pedidos.MSFlexGrid5.Rows() != ArticulosReposicion + 1)
            state.SkipWithError("la reposición no trajo todos los artículos");
    }
    Dialogos::instalar(std::move(anterior));
    state.SetItemsProcessed(state.iterations() * ArticulosReposicion);
}

// The same codes and quantities (20 + 3 - 5 - 1) through the line entry alone.
void IngresoDeLineas(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, prepararReposicion))
        return;
    ClsCmnCptes cmn;
    AreaBenchReposicion validacion;
    AreaLineas area(validacion, cmn);
    validacion.area = &area;
    for (auto _ : state) {
        state.PauseTiming();
        grillaNueva(cmn, area);
        state.ResumeTiming();
        GrillaFlex &g = area.MSFlexGrid2;
        for (int i = 1; i <= ArticulosReposicion; ++i) {
            const int fila = g.Rows() - 1;
            if (area.IngresaCeldaArticulo(fila, ColArticulo::Codigo, articuloReposicion(i), true))
                area.IngresaCeldaArticulo(fila, ColArticulo::Cantidad, QStringLiteral("17"), true);
            if (!g.TextMatrix(g.Rows() - 1, ColArticulo::Codigo).trimmed().isEmpty())
                g.setRows(g.Rows() + 1);
        }
        if (g.Rows() < ArticulosReposicion + 1)
            state.SkipWithError("no entraron todas las líneas");
    }
    state.SetItemsProcessed(state.iterations() * ArticulosReposicion);
}

} // namespace

BENCHMARK_CAPTURE(Reposicion, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(IngresoDeLineas, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Reposicion, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(IngresoDeLineas, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the insertion to the bare line entry, per engine.
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente contra el ingreso de las mismas líneas (tiempo real, menor es mejor; "
        "meta <= 1.5x):\n",
        "Reposicion", "IngresoDeLineas", 1.5);
}
