#pragma once
// The console report of a benchmark run that also keeps the real time per iteration of each benchmark
// (the median when the runs are repeated), so that a benchmark program can print at the end the ratio
// of each of our paths to its bare baseline of the same run. A program derives from it and prints its
// ratios in Finalize:
//
//   class Reporte : public ReporteConTiempos {
//       void Finalize() override
//       {
//           ConsoleReporter::Finalize();
//           const auto a = m_tiempos.find("Nuestro"), b = m_tiempos.find("Base");
//           ... a->second.valor / b->second.valor ...
//       }
//   };

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

class ReporteConTiempos : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    ReporteConTiempos() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}

    void ReportRuns(const std::vector<Run> &corridas) override
    {
        ConsoleReporter::ReportRuns(corridas);
        for (const Run &r : corridas) {
            if (r.error_occurred)
                continue;
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Iteration || mediana) {
                auto &t = m_tiempos[r.run_name.function_name];
                if (mediana || !t.mediana) {
                    t.valor = r.GetAdjustedRealTime();
                    t.mediana = mediana;
                }
            }
        }
    }

protected:
    // Prints "  <nuestro> : <base> = 1.23x" when both benchmarks ran, flagged when above `meta`,
    // under `titulo` (printed once, before the first ratio line; `titulo` is cleared then).
    void imprimirCociente(std::string &titulo, const std::string &nuestro, const std::string &base,
                          double meta)
    {
        const auto a = m_tiempos.find(nuestro);
        const auto b = m_tiempos.find(base);
        if (a == m_tiempos.end() || b == m_tiempos.end() || b->second.valor <= 0)
            return;
        if (!titulo.empty()) {
            GetOutputStream() << titulo;
            titulo.clear();
        }
        const double cociente = a->second.valor / b->second.valor;
        char texto[32];
        std::snprintf(texto, sizeof texto, "%.2fx", cociente);
        GetOutputStream() << "  " << nuestro << " : " << base << " = " << texto
                          << (cociente > meta ? "  (por encima de la meta)" : "") << '\n';
    }

    // The same for each engine: "  <nuestro>/<motor> : <base>/<motor> = 1.23x".
    void imprimirCocientes(std::string &titulo, const std::string &nuestro, const std::string &base,
                           double meta, const std::vector<std::string> &motores = {"sqlite", "postgres"})
    {
        for (const std::string &motor : motores)
            imprimirCociente(titulo, nuestro + '/' + motor, base + '/' + motor, meta);
    }

    struct Tiempo {
        double valor = 0;
        bool mediana = false;
    };
    // By benchmark name (with its capture: "Lectura/sqlite").
    std::map<std::string, Tiempo> m_tiempos;
};
