#!/usr/bin/env bash
# Runs one benchmark program once in smoke mode (small data, one iteration of each benchmark), as the
# test suite does: fails when the program fails, a benchmark ends with an error (other than
# PostgreSQL not measured for want of KD_PG) or no ratio is printed. A ratio above its goal does not
# fail here: the timing runs are scripts/bench.sh's.
#
# Usage: bench/humo.sh <benchmark program>
set -uo pipefail
programa=$1
salida=$(mktemp)
trap 'rm -f "$salida"' EXIT

KD_BENCH_HUMO=1 "$programa" --benchmark_repetitions=1 --benchmark_min_time=0.000001 >"$salida" 2>&1
estado=$?
cat "$salida"
if [ "$estado" -ne 0 ]; then
  echo "El benchmark terminó con el código $estado" >&2
  exit 1
fi
if grep -a 'ERROR OCCURRED' "$salida" | grep -avq 'KD_PG no está definido'; then
  echo "Un benchmark terminó con error" >&2
  exit 1
fi
if ! grep -aEq '^  .* = [0-9.]+x' "$salida"; then
  echo "El benchmark no imprimió ningún cociente" >&2
  exit 1
fi
