#pragma once
// The main program of a benchmark that compares one of our paths with its bare baseline: it runs the
// registered benchmarks, prints the console report followed by the ratio of the path to the baseline
// (on each engine, or once), and frees the program's database objects and Qt's connections.
//
//   int main(int argc, char **argv)
//   {
//       return correrConCocientes(argc, argv, "\nCociente contra ... (meta <= 3x):\n", "Asiento",
//                                 "CuentasDirecto", 3);
//   }

#include "conexion_bench.h"
#include "db/db_dll.h"
#include "reporte_tiempos.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <string>
#include <utility>

class ReporteConCocientes : public ReporteConTiempos {
public:
    ReporteConCocientes(std::string titulo, std::string nuestro, std::string base, double meta, bool porMotor)
        : m_titulo(std::move(titulo)), m_nuestro(std::move(nuestro)), m_base(std::move(base)), m_meta(meta),
          m_porMotor(porMotor)
    {
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string titulo = m_titulo;
        if (m_porMotor)
            imprimirCocientes(titulo, m_nuestro, m_base, m_meta);
        else
            imprimirCociente(titulo, m_nuestro, m_base, m_meta);
    }

private:
    std::string m_titulo, m_nuestro, m_base;
    double m_meta;
    bool m_porMotor;
};

// Runs the registered benchmarks through `reporte` (a benchmark whose ratios are not one pair per
// engine brings its own report), then frees the program's database objects and Qt's connections.
// A benchmark that runs windows takes QApplication as `Aplicacion`.
template <class Aplicacion = QCoreApplication>
int correrBenchmarks(int argc, char **argv, benchmark::BenchmarkReporter &reporte)
{
    Aplicacion app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    reiniciarObjetosDB();
    borrarBasesDeEsquemas();
    for (const QString &nombre : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(nombre);
    return 0;
}

// `porMotor`: the benchmarks are captured per engine ("Nuestro/sqlite", "Nuestro/postgres").
inline int correrConCocientes(int argc, char **argv, std::string titulo, std::string nuestro,
                              std::string base, double meta, bool porMotor = true)
{
    ReporteConCocientes reporte(std::move(titulo), std::move(nuestro), std::move(base), meta, porMotor);
    return correrBenchmarks(argc, argv, reporte);
}
