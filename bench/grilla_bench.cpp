// The line grid of the document forms against a bare Qt item model, in one run:
//  - LineasYTotales: 1,000 article lines entered through TextMatrix, every one of the 120 columns,
//    the grid grown by one row a line (as the document loader enters them), then the control totals
//    by rubro (ten rubros, described in the SQLite demo company);
//  - SoloLineas: the same lines without the totals;
//  - ModeloEstandar: a QStandardItemModel filled with the same 120,000 texts, grown the same way.
// The report ends with the ratio of LineasYTotales to ModeloEstandar (goal: 1.5x or less).
#include "copia_plantilla_bench.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "humo_bench.h"

#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Lineas = 1000;
constexpr int Columnas = ColArticulo::Columnas;
constexpr int Rubros = 10;

// The texts of every line and column, as a document's lines hold them.
const std::vector<QString> &textos()
{
    static const std::vector<QString> t = [] {
        std::vector<QString> r;
        r.reserve(size_t(Lineas) * Columnas);
        for (int i = 0; i < Lineas; ++i) {
            for (int c = 0; c < Columnas; ++c) {
                switch (c) {
                case ColArticulo::Codigo:
                    r.push_back(QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')));
                    break;
                case ColArticulo::Descripcion:
                    r.push_back(QStringLiteral("Artículo de prueba número %1").arg(i));
                    break;
                case ColArticulo::Cantidad:
                    r.push_back(QStringLiteral("%1,5").arg(i % 7 + 1));
                    break;
                case ColArticulo::Rubro:
                    r.push_back(QStringLiteral("%1").arg(i % Rubros, 2, 10, QLatin1Char('0')));
                    break;
                default:
                    r.push_back(QStringLiteral("%1.%2").arg(i).arg(c));
                }
            }
        }
        return r;
    }();
    return t;
}

QTemporaryDir &carpeta()
{
    static QTemporaryDir d;
    return d;
}

// The main database object open on a demo company with ten described rubros.
bool empresaDemo()
{
    static const bool lista = [] {
        const QString archivo = carpeta().filePath(QStringLiteral("demo.db"));
        if (!crearBaseDemoBench(archivo, QStringLiteral("ADMIN"), QStringLiteral("clave")).isEmpty())
            return false;
        DB_Dll &db = gDB_Dll();
        db.gLogErr = carpeta().filePath(QStringLiteral("KDERR.LOG"));
        db.gServidor = QStringLiteral("SQLITE");
        db.gDBName = archivo;
        db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        if (!db.gOpenFlag)
            return false;
        for (int i = 0; i < Rubros; ++i)
            db.gCnn().Execute(
                QStringLiteral("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES ('%1', 'RUBRO %1')")
                    .arg(i, 2, 10, QLatin1Char('0')));
        return true;
    }();
    return lista;
}

void cargarLineas(GrillaFlex &g)
{
    const std::vector<QString> &t = textos();
    g.setCols(Columnas);
    g.setRows(1);
    for (int i = 0; i < Lineas; ++i) {
        g.setRows(g.Rows() + 1);
        const int fila = g.Rows() - 1;
        for (int c = 0; c < Columnas; ++c)
            g.setTextMatrix(fila, c, t[size_t(i) * Columnas + size_t(c)]);
    }
}

void LineasYTotales(benchmark::State &state)
{
    if (!empresaDemo()) {
        state.SkipWithError("no se pudo crear la empresa de demostración");
        return;
    }
    ClsCmnCptes cmn;
    PestanasDocumento tabs({QStringLiteral("&Tareas"), QStringLiteral("&Articulos"),
                            QStringLiteral(" &Otros Conceptos"), QStringLiteral("&Totalizador")});
    tabs.Tabs[0].Visible = false;
    tabs.Tabs[2].Visible = false;
    for (auto _ : state) {
        GrillaFlex g;
        GrillaFlex contador;
        contador.setCols(ColContador::Columnas);
        cargarLineas(g);
        cmn.TotalizadorControl(nullptr, &g, nullptr, &contador, tabs, true, false);
        if (contador.Rows() != 2 + 1 + Rubros + 1 ||
            contador.TextMatrix(1, ColContador::CantidadItems) != QString::number(Lineas))
            state.SkipWithError("totales");
    }
    state.SetItemsProcessed(state.iterations() * Lineas);
}

void SoloLineas(benchmark::State &state)
{
    for (auto _ : state) {
        GrillaFlex g;
        cargarLineas(g);
        benchmark::DoNotOptimize(g.Rows());
    }
    state.SetItemsProcessed(state.iterations() * Lineas);
}

void ModeloEstandar(benchmark::State &state)
{
    const std::vector<QString> &t = textos();
    for (auto _ : state) {
        QStandardItemModel m;
        m.setColumnCount(Columnas);
        m.setRowCount(1);
        for (int i = 0; i < Lineas; ++i) {
            m.setRowCount(m.rowCount() + 1);
            const int fila = m.rowCount() - 1;
            for (int c = 0; c < Columnas; ++c)
                m.setData(m.index(fila, c), t[size_t(i) * Columnas + size_t(c)]);
        }
        benchmark::DoNotOptimize(m.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * Lineas);
}

} // namespace

BENCHMARK(LineasYTotales)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK(SoloLineas)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK(ModeloEstandar)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the grid with its totals to the bare item model of
// the same run (real time per iteration; the median when the runs are repeated).
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv, "\nCociente contra QStandardItemModel (tiempo real, menor es mejor; meta <= 1.5x):\n",
        "LineasYTotales", "ModeloEstandar", 1.5, false);
}
