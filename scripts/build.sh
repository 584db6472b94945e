#!/usr/bin/env bash
# Configures (when needed) and builds the given targets (all when none) in one of two folders:
#   build/          the program and the benchmarks, optimised (build type Release);
#   build-pruebas/  with --pruebas, the test suite as CI builds it (build type Pruebas: light
#                   optimisation and no debug information, which compile and link fastest).
# --opciones prints the configure options of the chosen folder, one per line, and builds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
carpeta=build
opciones=(-DCMAKE_BUILD_TYPE=Release -DKD_BUILD_TESTS=OFF)
solo_opciones=0
objetivos=()
for a in "$@"; do
  case "$a" in
    --pruebas) carpeta=build-pruebas; opciones=(-DCMAKE_BUILD_TYPE=Pruebas) ;;
    --opciones) solo_opciones=1 ;;
    *) objetivos+=("$a") ;;
  esac
done
if [ "$solo_opciones" -eq 1 ]; then
  printf '%s\n' "${opciones[@]}"
  exit 0
fi
# A folder configured earlier with other options (an older build type) is configured again.
tipo=${opciones[0]#-DCMAKE_BUILD_TYPE=}
if [ ! -f "$carpeta/build.ninja" ] || ! grep -qx "CMAKE_BUILD_TYPE:STRING=$tipo" "$carpeta/CMakeCache.txt"; then
  cmake -S . -B "$carpeta" -G Ninja "${opciones[@]}" >/dev/null
fi
ninja -C "$carpeta" "${objetivos[@]}"
