// The invoice on account and order on SQLite and (with KD_PG set to a libpq connection string) on
// PostgreSQL: 300 articles sold every day of a year (100,000 rows of the daily sales), loaded into
// the articles grid (the list of the period, each article's sums, and its code, price and quantity
// through the line entry), against entering the same 300 lines with their prices and quantities
// given through the line area's own line entry alone. In both runs the field validation reads the
// article's row, as the form's does first. The ratios are printed at the end (goal: at most 3x).
#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "humo_bench.h"
#include "platform/ado/ado.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/lineas/cuenta_orden.h"

#include "area_articulos_bench.h"
#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

constexpr int ArticulosCuentaOrden = 300;
const int DiasCuentaOrden = tamano(334); // 300 x 334: about 100,000 daily rows
const char *const EsquemaCuentaOrden = "kdcuentaordenbench";
const char *const ArchivoCuentaOrden = "cuenta_orden.db";

QString articuloCuentaOrden(int i)
{
    return ToziJix2::CodigoFormateado(QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0')),
                                      ToziJix2::AnchoCodigoArticulo);
}

void llenarCuentaOrden(ADODB::Connection &cn)
{
    ADODB::Transaccion tr(cn);
    QString lote;
    for (int i = 1; i <= ArticulosCuentaOrden; ++i) {
        const QString art = articuloCuentaOrden(i);
        cn.Execute(
            QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV) "
                           "VALUES ('%1', 'Articulo %2', 0, 0)")
                .arg(art)
                .arg(i));
        for (int d = 0; d < DiasCuentaOrden; ++d) {
            lote +=
                QStringLiteral("INSERT INTO AC_VADOZADIARIA (IDARTICULO, FECHA, Consumo, ValorVenta) VALUES "
                               "('%1', '%2', %3, %4)\n")
                    .arg(art,
                         QDate(2025, 1, 1).addDays(d).toString(Qt::ISODate) + QStringLiteral(" 00:00:00"))
                    .arg(1 + (i + d) % 5)
                    .arg(100 * (1 + (i + d) % 5));
            if (lote.size() > 100000) {
                cn.Execute(lote);
                lote.clear();
            }
        }
    }
    if (!lote.isEmpty())
        cn.Execute(lote);
    tr.commit();
}

bool prepararCuentaOrden(Motor m)
{
    bool lleno = false;
    const bool ok = programaLlenoUnaVez(m, QLatin1String(ArchivoCuentaOrden),
                                        QLatin1String(EsquemaCuentaOrden), [&lleno](ADODB::Connection &cn) {
                                            llenarCuentaOrden(cn);
                                            lleno = true;
                                        });
    // As autovacuum leaves a working database: the planner with the tables' statistics.
    if (ok && lleno && m == Motor::PostgreSQL)
        QSqlQuery(directaEn(m, QLatin1String(ArchivoCuentaOrden), QLatin1String(EsquemaCuentaOrden)))
            .exec(QStringLiteral("ANALYZE"));
    return ok;
}

// The field validation of both runs: the article's row read by its code.
class AreaBenchCuentaOrden : public AreaArticulosBench {
public:
    AreaBenchCuentaOrden()
        : AreaArticulosBench(QStringLiteral("FC"), QStringLiteral("Factura por Cuenta y Orden"),
                             QStringLiteral("A"))
    {
    }
};

// The grids laid out for a new invoice, with its one empty row.
void grillaNuevaCuentaOrden(ClsCmnCptes &cmn, AreaLineas &area)
{
    cmn.InicializaGrids(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &area.txtEdit,
                        &area.txtEdit2, &area.txtEdit3, medidorFijo(100), QStringLiteral("FC"));
}

void CuentaOrden(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, prepararCuentaOrden))
        return;
    ClsCmnCptes cmn;
    AreaBenchCuentaOrden validacion;
    AreaLineas area(validacion, cmn);
    validacion.area = &area;
    Ventas::EstadoVentas f(&area);
    f.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura por Cuenta y Orden"), QStringLiteral("FC"))};
    f.ListIndex = 0;
    Ventas::EntornoCuentayOrden e(f, area);
    e.PideFiltros = [] {
        return Ventas::FiltrosCuentayOrden{
            QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"), {}, {}, {}, {}};
    };
    e.Inicializa = [] {};
    e.InicializaGrids = [&] { grillaNuevaCuentaOrden(cmn, area); };
    e.SSTab1 = [](int) {};
    e.CalculaComisionConsignacion = [] {};
    for (auto _ : state) {
        state.PauseTiming();
        grillaNuevaCuentaOrden(cmn, area);
        state.ResumeTiming();
        Ventas::FacturacionXCuentayOrden(e);
        if (area.MSFlexGrid2.TextMatrix(ArticulosCuentaOrden, ColArticulo::Codigo).trimmed().isEmpty())
            state.SkipWithError("no entraron todos los artículos");
    }
    state.SetItemsProcessed(state.iterations() * ArticulosCuentaOrden);
}

// The same codes, prices and quantities through the line entry alone.
void IngresoDeLineas(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, prepararCuentaOrden))
        return;
    ClsCmnCptes cmn;
    AreaBenchCuentaOrden validacion;
    AreaLineas area(validacion, cmn);
    validacion.area = &area;
    for (auto _ : state) {
        state.PauseTiming();
        grillaNuevaCuentaOrden(cmn, area);
        state.ResumeTiming();
        GrillaFlex &g = area.MSFlexGrid2;
        for (int i = 1; i <= ArticulosCuentaOrden; ++i) {
            area.IngresaCeldaArticulo(i, ColArticulo::Codigo, articuloCuentaOrden(i), true);
            area.IngresaCeldaArticulo(i, ColArticulo::PrecioUnitario, QStringLiteral("300,00"), true);
            area.IngresaCeldaArticulo(i, ColArticulo::Cantidad, QStringLiteral("1000,00"), true);
            g.setRows(g.Rows() + 1);
        }
        if (g.TextMatrix(ArticulosCuentaOrden, ColArticulo::Codigo).trimmed().isEmpty())
            state.SkipWithError("no entraron todas las líneas");
    }
    state.SetItemsProcessed(state.iterations() * ArticulosCuentaOrden);
}

} // namespace

BENCHMARK_CAPTURE(CuentaOrden, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(IngresoDeLineas, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(CuentaOrden, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(IngresoDeLineas, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the load to the bare line entry, per engine.
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente contra el ingreso de las mismas líneas (tiempo real, menor es mejor; "
        "meta <= 3x):\n",
        "CuentaOrden", "IngresoDeLineas", 3);
}
