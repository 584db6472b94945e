#!/usr/bin/env bash
# Measures what CI spends on a two-core machine: a clean build of a fresh clone of the committed tree
# (in a temporary folder, built in its build/ as CI does) plus both test runs
# (SQLite and PostgreSQL), all restricted to cores 0 and 1, and prints the minutes and the minutes per
# thousand lines of C++ of the repository. With --sin-cache the compiler cache is not used (a cold
# build); otherwise it is (what a fresh clone on a machine with a warm cache pays).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh pg
cache=1
[ "${1:-}" = "--sin-cache" ] && cache=0
dir=$(mktemp -d /tmp/kd-medida-XXXXXX)
pgdir=$(mktemp -d /tmp/kd-pg-XXXXXX)
chmod 755 "$pgdir"
trap 'bash scripts/pg-temp.sh stop "$pgdir" >/dev/null 2>&1 || true; rm -rf "$dir" "$pgdir"' EXIT
KD_PG=$(bash scripts/pg-temp.sh start "$pgdir")
export KD_PG
[ $cache -eq 0 ] && export CCACHE_DISABLE=1

lineas=$(git ls-files '*.cpp' '*.h' | xargs cat | wc -l)
git clone -q . "$dir/repo"
inicio=$(date +%s)
taskset -c 0,1 cmake -S "$dir/repo" -B "$dir/repo/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The processor time of the build (user and system, every compiler included) and the compiler
# cache's answers for this build alone: on a machine shared with other work these compare between
# runs where the wall clock does not.
export CCACHE_STATSLOG="$dir/ccache-estadisticas.log"
TIMEFORMAT='%U %S'
cpu=$( { time taskset -c 0,1 ninja -C "$dir/repo/build" -j2 >/dev/null; } 2>&1 | tail -1)
unset CCACHE_STATSLOG
compilado=$(date +%s)
KD_MOTOR=sqlite QT_QPA_PLATFORM=offscreen taskset -c 0,1 ctest --test-dir "$dir/repo/build" -j2 >/dev/null
KD_MOTOR=postgres QT_QPA_PLATFORM=offscreen taskset -c 0,1 ctest --test-dir "$dir/repo/build" -j2 >/dev/null
fin=$(date +%s)

awk -v l="$lineas" -v c=$((compilado - inicio)) -v t=$((fin - compilado)) -v cache=$cache 'BEGIN {
  m = (c + t) / 60
  printf "Dos núcleos, %s: compilación %.1f min, pruebas %.1f min, total %.1f min\n", (cache ? "con caché" : "sin caché"), c / 60, t / 60, m
  printf "%d líneas de C++: %.2f min por cada mil líneas\n", l, m / (l / 1000)
}'
echo "$cpu" | awk '{printf "Tiempo de procesador de la compilación: %.0f s (usuario %.0f, sistema %.0f)\n", $1 + $2, $1, $2}'
python3 "$dir/repo/scripts/ninja_tiempos.py" "$dir/repo/build" --top 5
if [ $cache -eq 1 ] && [ -s "$dir/ccache-estadisticas.log" ]; then
  CCACHE_STATSLOG="$dir/ccache-estadisticas.log" ccache --show-log-stats | awk '/^ *Hits:/ {print "Caché del compilador: " $2 " de " $4 " compilaciones " $5; exit}'
fi
