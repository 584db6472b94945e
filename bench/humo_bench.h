#pragma once
// The smoke mode of the benchmarks (KD_BENCH_HUMO=1, as the test suite runs each of them once): small
// data and a single iteration of each benchmark, so that a set-up that breaks fails the suite. The
// timing runs are scripts/bench.sh's, without it. Each benchmark's data sizes, minimum times and
// iteration counts pass through these:
//
//   const int Documentos = tamano(100000);
//   BENCHMARK(Lectura)->MinTime(tiempoMinimo(2))->Iterations(iteraciones(3));

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Whether KD_BENCH_HUMO is set to something other than "0".
inline bool modoHumo()
{
    static const bool humo = [] {
        const char *v = std::getenv("KD_BENCH_HUMO");
        return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
    }();
    return humo;
}

// A count of rows, lines or bytes: `n`, or a hundredth of it (at least one) in smoke mode.
inline int tamano(int n)
{
    return modoHumo() ? std::max(1, n / 100) : n;
}
inline long long tamano(long long n)
{
    return modoHumo() ? std::max(1LL, n / 100) : n;
}

// A benchmark's minimum time in seconds: in smoke mode so small that its first iteration ends it.
inline double tiempoMinimo(double segundos)
{
    return modoHumo() ? 1e-9 : segundos;
}

// A benchmark's fixed iteration count: one in smoke mode.
inline std::int64_t iteraciones(std::int64_t n)
{
    return modoHumo() ? 1 : n;
}
