#!/usr/bin/env bash
# Checks that every C++ file under src/ tests/ app/ tools/ bench/ schema/ cmake/ is formatted as
# .clang-format says, and names the files that are not. With --fix it formats them in place.
# One clang-format run over the whole list, split across the processors.
set -euo pipefail
cd "$(dirname "$0")/.."

arreglar=0
case "${1:-}" in
  --fix) arreglar=1 ;;
  "") ;;
  *) echo "uso: bash scripts/formato.sh [--fix]" >&2; exit 2 ;;
esac

formateador=""
for c in clang-format-14 clang-format; do
  if command -v "$c" >/dev/null; then formateador=$c; break; fi
done
if [ -z "$formateador" ]; then
  echo "Falta clang-format: instálelo con bash scripts/deps.sh" >&2
  exit 1
fi

mapfile -d '' archivos < <(find src tests app tools bench schema cmake -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' -o -name '*.cxx' \) -print0 | sort -z)
[ ${#archivos[@]} -eq 0 ] && exit 0
procesos=$(nproc)
porLote=$(( (${#archivos[@]} + procesos - 1) / procesos ))

if [ "$arreglar" -eq 1 ]; then
  printf '%s\0' "${archivos[@]}" | xargs -0 -P"$procesos" -n"$porLote" "$formateador" -i
  exit 0
fi

estado=0
salida=$(printf '%s\0' "${archivos[@]}" |
  xargs -0 -P"$procesos" -n"$porLote" "$formateador" --dry-run --Werror 2>&1 >/dev/null) || estado=$?
[ "$estado" -eq 0 ] && exit 0

mal=$(printf '%s\n' "$salida" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*$/\1/p' |
  sort -u)
if [ -z "$mal" ]; then
  # clang-format itself failed (no file named): show what it said.
  printf '%s\n' "$salida" >&2
  echo "clang-format falló al revisar el formato." >&2
  exit 1
fi
{
  echo "Estos archivos no siguen el formato de .clang-format:"
  printf '%s\n' "$mal" | sed 's/^/  /'
  echo "Para corregirlos: bash scripts/formato.sh --fix"
} >&2
exit 1
