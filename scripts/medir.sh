#!/usr/bin/env bash
# Measures what CI spends on a two-core machine: a clean build of a fresh clone of the committed tree
# (in a temporary folder, built in the folder and with the options CI uses) plus both test
# runs (SQLite and PostgreSQL), all restricted to cores 0 and 1. Prints the wall time of the
# configure, the build and each test run, the minutes per thousand lines of C++ of the repository,
# the processor time of the build and its twenty slowest compilations and links. With --sin-cache
# the compiler cache is not used (a cold build); otherwise it is (what a fresh clone on a machine
# with a warm cache pays).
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
# The folder and options of CI's own build (scripts/build.sh --pruebas); a clone older than that
# option is built as CI built it then.
carpeta="$dir/repo/build-pruebas"
if grep -q -- '--opciones)' "$dir/repo/scripts/build.sh"; then
  mapfile -t opciones < <(bash "$dir/repo/scripts/build.sh" --pruebas --opciones)
else
  carpeta="$dir/repo/build"
  opciones=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
t0=$(date +%s)
taskset -c 0,1 cmake -S "$dir/repo" -B "$carpeta" -G Ninja "${opciones[@]}" >/dev/null
t1=$(date +%s)
# The processor time of the build (user and system, every compiler included) and the compiler
# cache's answers for this build alone: on a machine shared with other work these compare between
# runs where the wall clock does not.
export CCACHE_STATSLOG="$dir/ccache-estadisticas.log"
TIMEFORMAT='%U %S'
cpu=$( { time taskset -c 0,1 ninja -C "$carpeta" -j2 >/dev/null; } 2>&1 | tail -1)
unset CCACHE_STATSLOG
t2=$(date +%s)
# The test runs as scripts/test.sh runs them: two tests per processor.
KD_MOTOR=sqlite QT_QPA_PLATFORM=offscreen taskset -c 0,1 ctest --test-dir "$carpeta" -j4 >/dev/null
t3=$(date +%s)
KD_MOTOR=postgres QT_QPA_PLATFORM=offscreen taskset -c 0,1 ctest --test-dir "$carpeta" -j4 >/dev/null
t4=$(date +%s)

awk -v l="$lineas" -v conf=$((t1 - t0)) -v c=$((t2 - t1)) -v s=$((t3 - t2)) -v p=$((t4 - t3)) \
  -v cache=$cache 'BEGIN {
  m = (conf + c + s + p) / 60
  printf "Dos núcleos, %s\n", (cache ? "con caché" : "sin caché")
  printf "  configuración      %6.1f min\n", conf / 60
  printf "  compilación        %6.1f min\n", c / 60
  printf "  pruebas SQLite     %6.1f min\n", s / 60
  printf "  pruebas PostgreSQL %6.1f min\n", p / 60
  printf "  total              %6.1f min\n", m
  printf "%d líneas de C++: %.2f min por cada mil líneas\n", l, m / (l / 1000)
}'
echo "$cpu" | awk '{printf "Tiempo de procesador de la compilación: %.0f s (usuario %.0f, sistema %.0f)\n", $1 + $2, $1, $2}'
python3 scripts/ninja_tiempos.py "$carpeta" --top 20
if [ $cache -eq 1 ] && [ -s "$dir/ccache-estadisticas.log" ]; then
  CCACHE_STATSLOG="$dir/ccache-estadisticas.log" ccache --show-log-stats | awk '/^ *Hits:/ {print "Caché del compilador: " $2 " de " $4 " compilaciones " $5; exit}'
fi
