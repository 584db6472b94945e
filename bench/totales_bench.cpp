// The document totalling without the dialog against a bare loop, in one run:
//  - ObtieneImporte: the total of a 500-line document (100 task, 350 article and 50 other-concept
//    lines) by clsTotales::ObtieneImporte, on the SQLite demo company;
//  - LazoDesnudo: a loop over the same grids that reads the cells the totalling reads (quantities,
//    hours, prices, discounts, rates, taxes, rounding) as amounts and adds them up.
// The report ends with the ratio of the two (goal: 3x or less).
#include "copia_plantilla_bench.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/totales/clstotales.h"
#include "humo_bench.h"

#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <string>
#include <unistd.h>

namespace {

constexpr int Tareas = 100;
constexpr int Articulos = 350;
constexpr int Otros = 50;

QTemporaryDir &carpeta()
{
    static QTemporaryDir d;
    return d;
}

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
        return db.gOpenFlag;
    }();
    return lista;
}

struct Documento {
    GrillaFlex g1, g2, g3;
    Documento()
    {
        g1.setCols(ColTarea::Columnas);
        g2.setCols(ColArticulo::Columnas);
        g3.setCols(ColOtroConcepto::Columnas);
        g1.setRows(Tareas + 1);
        g2.setRows(Articulos + 1);
        g3.setRows(Otros + 1);
        for (int f = 1; f <= Tareas; ++f) {
            g1.setTextMatrix(f, ColTarea::Codigo, QStringLiteral("   1"));
            g1.setTextMatrix(f, ColTarea::Cantidad, QStringLiteral("%1:30").arg(f % 5));
            g1.setTextMatrix(f, ColTarea::ImporteSinIVA, QStringLiteral("%1,5").arg(80 + f));
            g1.setTextMatrix(f, ColTarea::TasaIVA, f % 3 ? QStringLiteral("21") : QStringLiteral("10,5"));
        }
        for (int f = 1; f <= Articulos; ++f) {
            g2.setTextMatrix(f, ColArticulo::Codigo, QStringLiteral("ART%1").arg(f));
            g2.setTextMatrix(f, ColArticulo::Cantidad, QStringLiteral("%1").arg(f % 7 + 1));
            g2.setTextMatrix(f, ColArticulo::PrecioSinIVA, QStringLiteral("%1,25").arg(100 + f));
            g2.setTextMatrix(f, ColArticulo::PrecioUnitario, QStringLiteral("%1,30").arg(121 + f));
            g2.setTextMatrix(f, ColArticulo::PorcDto, f % 4 ? QString() : QStringLiteral("5"));
            g2.setTextMatrix(f, ColArticulo::TasaIVA, f % 2 ? QStringLiteral("21") : QStringLiteral("10,5"));
            g2.setTextMatrix(f, ColArticulo::Impuestos, f % 10 ? QString() : QStringLiteral("2"));
            g2.setTextMatrix(f, ColArticulo::ITC, f % 20 ? QString() : QStringLiteral("0,5"));
            g2.setTextMatrix(f, ColArticulo::RedondeoLinea, f % 9 ? QString() : QStringLiteral("0,01"));
        }
        for (int f = 1; f <= Otros; ++f) {
            g3.setTextMatrix(f, ColOtroConcepto::Detalle, QStringLiteral("Concepto %1").arg(f));
            g3.setTextMatrix(f, ColOtroConcepto::ImporteSinIVA, QStringLiteral("%1,75").arg(f));
            g3.setTextMatrix(f, ColOtroConcepto::Cuenta, QStringLiteral("41101"));
        }
    }
};

void ObtieneImporte(benchmark::State &state)
{
    if (!empresaDemo()) {
        state.SkipWithError("no se pudo crear la empresa de demostración");
        return;
    }
    Documento d;
    clsTotales t;
    for (auto _ : state) {
        const Moneda total =
            t.ObtieneImporte(LineasTotalesDeGrillas(&d.g1, &d.g2, &d.g3), QStringLiteral("1"),
                             QStringLiteral("A"), QString(), QString(), false, false, false);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * (Tareas + Articulos + Otros));
}

void LazoDesnudo(benchmark::State &state)
{
    Documento d;
    const auto sumar = [](const GrillaFlex &g, std::initializer_list<int> columnas) {
        Moneda s;
        for (int f = 1; f < g.Rows(); ++f)
            for (int c : columnas)
                s += g.Importe(f, c);
        return s;
    };
    for (auto _ : state) {
        Moneda total = sumar(d.g1, {ColTarea::Cantidad, ColTarea::ImporteSinIVA, ColTarea::TasaIVA});
        total += sumar(d.g2, {ColArticulo::Cantidad, ColArticulo::PrecioUnitario, ColArticulo::PrecioSinIVA,
                              ColArticulo::PorcDto, ColArticulo::TasaIVA, ColArticulo::Impuestos,
                              ColArticulo::ITC, ColArticulo::RedondeoLinea});
        total += sumar(d.g3, {ColOtroConcepto::ImporteSinIVA, ColOtroConcepto::TasaIVA});
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * (Tareas + Articulos + Otros));
}

} // namespace

BENCHMARK(ObtieneImporte)->Unit(benchmark::kMicrosecond)->MinTime(tiempoMinimo(2));
BENCHMARK(LazoDesnudo)->Unit(benchmark::kMicrosecond)->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the totalling to the bare loop of the same run (real
// time per iteration; the median when the runs are repeated).
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv, "\nCociente contra el lazo desnudo (tiempo real, menor es mejor; meta <= 3x):\n",
        "ObtieneImporte", "LazoDesnudo", 3, false);
}
