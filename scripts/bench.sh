#!/usr/bin/env bash
# Builds the benchmarks optimised (in build/, through scripts/build.sh), runs them one after the
# other and prints, per benchmark, each ratio of our path to its bare baseline next to its goal.
# The benchmarks that compare engines measure SQLite and PostgreSQL: the server KD_PG names (a libpq
# connection string) or, without it, a throw-away cluster on loopback that this script starts and
# stops. Each benchmark's whole output is kept in build/bench-resultados/<name>.txt.
#
# Usage: scripts/bench.sh [name...]   names with or without "_bench" (ado, grilla_bench...); all when
# none. Exits non-zero when a benchmark fails, prints no ratio, or a ratio is above its goal.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every benchmark program declared in bench/.
todos=()
while read -r nombre; do
  todos+=("$nombre")
done < <(sed -n 's/^add_executable(\([A-Za-z0-9_]*_bench\)[ )].*/\1/p' bench/CMakeLists.txt)

elegidos=()
if [ $# -eq 0 ]; then
  elegidos=("${todos[@]}")
else
  for pedido in "$@"; do
    nombre="${pedido%_bench}_bench"
    if [[ " ${todos[*]} " != *" $nombre "* ]]; then
      echo "No hay un benchmark «$pedido». Los benchmarks son: ${todos[*]%_bench}" >&2
      exit 2
    fi
    elegidos+=("$nombre")
  done
fi

bash scripts/deps.sh pg
bash scripts/build.sh "${elegidos[@]}"

pgdir=""
if [ -z "${KD_PG:-}" ]; then
  pgdir=$(mktemp -d /tmp/kd-pg-XXXXXX)
  chmod 755 "$pgdir"
  trap 'bash scripts/pg-temp.sh stop "$pgdir"; rm -rf "$pgdir"' EXIT
  if ! KD_PG=$(bash scripts/pg-temp.sh start "$pgdir"); then
    echo "No se pudo iniciar el servidor PostgreSQL de los benchmarks" >&2
    [ -f "$pgdir/server.log" ] && tail -20 "$pgdir/server.log" >&2
    exit 1
  fi
  export KD_PG
fi

resultados=build/bench-resultados
mkdir -p "$resultados"
resumen=$(mktemp)
trap 'rm -f "$resumen"; [ -n "$pgdir" ] && { bash scripts/pg-temp.sh stop "$pgdir"; rm -rf "$pgdir"; }; true' EXIT

# The ratio lines of one benchmark's output as "comparison<TAB>ratio<TAB>goal<TAB>state". A ratio
# line is "  <ours> : <base> = 1.23x" (or "  <case> = 1.23x"); its goal is the one on the line
# ("(meta <= 2.0x)") or the one of the heading above it, a line ending in ":" ("...; meta <= 3x):",
# or "sin meta").
cocientes() {
  awk '
    function meta_de(linea) {
      if (match(linea, /meta <= [0-9.]+x/)) return substr(linea, RSTART + 8, RLENGTH - 8)
      if (linea ~ /sin meta/) return "-"
      return ""
    }
    /^  .* = [0-9.]+x/ {
      linea = $0
      match(linea, / = [0-9.]+x/)
      comparacion = substr(linea, 3, RSTART - 3)
      cociente = substr(linea, RSTART + 3, RLENGTH - 3)
      meta = meta_de(linea)
      if (meta == "") meta = meta_titulo
      if (meta == "") meta = "?"
      estado = "ok"
      if (linea ~ /por encima de la meta/) estado = "POR ENCIMA"
      else if (meta == "-") estado = "sin meta"
      printf "%s\t%s\t%s\t%s\n", comparacion, cociente, meta, estado
      next
    }
    /:$/ { meta_titulo = meta_de($0) }
  ' "$1"
}

fallas=0
for nombre in "${elegidos[@]}"; do
  salida="$resultados/$nombre.txt"
  echo "== $nombre"
  if ! "build/bench/$nombre" >"$salida" 2>&1; then
    echo "   falló (la salida completa está en $salida):" >&2
    tail -5 "$salida" >&2
    printf '%s\t%s\t%s\t%s\t%s\n' "$nombre" "(falló)" "-" "-" "FALLÓ" >>"$resumen"
    fallas=$((fallas + 1))
    continue
  fi
  lineas=$(cocientes "$salida")
  if [ -z "$lineas" ]; then
    printf '%s\t%s\t%s\t%s\t%s\n' "$nombre" "(no imprimió cocientes)" "-" "-" "FALLÓ" >>"$resumen"
    fallas=$((fallas + 1))
    continue
  fi
  while IFS=$'\t' read -r comparacion cociente meta estado; do
    printf '%s\t%s\t%s\t%s\t%s\n' "$nombre" "$comparacion" "$cociente" "$meta" "$estado" >>"$resumen"
    [ "$estado" = "POR ENCIMA" ] && fallas=$((fallas + 1))
  done <<<"$lineas"
done

echo
echo "Cociente de cada benchmark contra su base (tiempo real, menor es mejor)"
# (Written out: printf pads by bytes, and "ó" takes two.)
echo "Benchmark                Comparación                                           Cociente      Meta  Estado"
while IFS=$'\t' read -r nombre comparacion cociente meta estado; do
  [ "$meta" != "-" ] && [ "$meta" != "?" ] && meta="<= $meta"
  printf '%-24s %-52s %9s %9s  %s\n' "$nombre" "$comparacion" "$cociente" "$meta" "$estado"
done <"$resumen"
echo "Salida completa de cada benchmark: $resultados/"
if [ "$fallas" -gt 0 ]; then
  echo "$fallas por encima de la meta o fallidos" >&2
  exit 1
fi
