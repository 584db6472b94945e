#!/usr/bin/env bash
# Checks the formatting of the C++ files (scripts/formato.sh), builds everything in build-pruebas/
# (scripts/build.sh --pruebas) and runs the whole test suite twice: on SQLite and on PostgreSQL. The
# PostgreSQL run uses the server that KD_PG names (a libpq connection string) or, without it, a
# throw-away cluster on loopback that this script starts and stops. Exits non-zero when a file is not
# formatted, a test fails or the PostgreSQL run cannot start. Installs what it needs (Debian
# packages). Ends with the wall time of each stage.
#
# --sanitizar: builds everything in build-sanitizar/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (CMake option KD_SANITIZAR) and runs the whole suite on SQLite; a finding
# ends the test that met it with its report.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitizar=0
for opcion in "$@"; do
  case "$opcion" in
    --sanitizar) sanitizar=1 ;;
    *) echo "Opción desconocida: $opcion (se acepta --sanitizar)" >&2; exit 2 ;;
  esac
done

if [ "$sanitizar" -eq 1 ]; then
  bash scripts/deps.sh
  bash scripts/formato.sh
  if [ ! -f build-sanitizar/build.ninja ]; then
    cmake -S . -B build-sanitizar -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKD_SANITIZAR=ON \
      -DKD_BUILD_BENCH=OFF >/dev/null
  fi
  ninja -C build-sanitizar
  # Leaks count as findings; every report names the source line. The findings the suppressions file
  # lists (each with its reason) are not counted.
  #
  # intercept_tls_get_addr=0: the runtime of this compiler (GCC 12; the same up to GCC 13 and LLVM 16)
  # takes the thread-local block of a library loaded at run time for one laid out by a glibc older
  # than 2.25 whenever the block's address falls 16 bytes past a page boundary, and reads the two
  # words before it (the allocator's own header) as that block's start and length. At exit the leak
  # check then scans that made-up range and its tracer dies of SIGSEGV ("Tracer caught signal 11",
  # "LeakSanitizer has encountered a fatal error") after every test passed. Here the block is that of
  # libjpeg, which Qt's JPEG image plugin brings in when a window or a test reads an image: whether
  # its address falls there depends on the heap's layout, so a shard that reads images failed in
  # about one run in five. Without the interception the leak check does not take those blocks as
  # roots of their own; a root it leaves out can only add a leak report, never hide one.
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:intercept_tls_get_addr=0:suppressions=$PWD/scripts/asan_suprimidos.txt"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  echo "== Pruebas sobre SQLite con AddressSanitizer y UndefinedBehaviorSanitizer"
  KD_MOTOR=sqlite QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitizar -j"$(nproc)" --output-on-failure
  exit $?
fi

# The wall time of each stage, printed at the end.
inicio=$(date +%s)
tiempos=()
etapa() {
  local ahora
  ahora=$(date +%s)
  tiempos+=("$(printf '%-22s %4d s' "$1" $((ahora - inicio)))")
  inicio=$ahora
}
resumen() {
  echo "== Tiempos"
  printf '  %s\n' "${tiempos[@]}"
}

bash scripts/deps.sh pg
bash scripts/formato.sh
etapa "paquetes y formato"
# The cache's own counters are shared by every build on the machine: this build's calls go to a log
# of their own.
mkdir -p build-pruebas
export CCACHE_STATSLOG="$PWD/build-pruebas/ccache-estadisticas.log"
rm -f "$CCACHE_STATSLOG"
bash scripts/build.sh --pruebas
etapa "compilación"
if command -v ccache >/dev/null && [ -s "$CCACHE_STATSLOG" ]; then
  # How much of this build the compiler cache answered.
  ccache --show-log-stats | awk '/^ *Hits:/ {print "== Caché del compilador: " $2 " de " $4 " compilaciones " $5; exit}'
fi

# The templates of company databases the tests copy are built once per run on each engine: the first
# test process that needs one builds it in this folder (KD_PLANTILLAS) and the others copy it. The
# PostgreSQL ones are server databases, named in the folder's *.base files, dropped at the end.
plantillas=""
limpiar_plantillas() {
  [ -n "$plantillas" ] && [ -d "$plantillas" ] || return 0
  local archivo base
  for archivo in "$plantillas"/*.base; do
    [ -f "$archivo" ] || continue
    base=$(cat "$archivo")
    if [[ "$base" =~ ^kdp_[a-z0-9_]+$ ]]; then
      # Copies a benchmark dropped itself are named too: no notice for those.
      PGOPTIONS="-c client_min_messages=warning" \
        psql "$KD_PG" -qX -v ON_ERROR_STOP=1 -c "DROP DATABASE IF EXISTS $base WITH (FORCE)" >/dev/null ||
        echo "No se pudo borrar la base de plantilla $base" >&2
    fi
  done
  rm -rf "$plantillas"
  plantillas=""
}
nuevas_plantillas() {
  plantillas=$(mktemp -d /tmp/kd-plantillas-XXXXXX)
  export KD_PLANTILLAS="$plantillas"
}

# Twice as many tests as processors, and at least six: part of a test's time is spent waiting on the
# database (its files or the server), and the other tests run in that time. On few processors a
# third test per processor still finds that time; on many, more tests only queue at the server.
jobs=$((2 * $(nproc)))
[ "$jobs" -lt 6 ] && jobs=6
status=0
trap 'limpiar_plantillas' EXIT
echo "== Pruebas sobre SQLite"
nuevas_plantillas
# The benchmarks' smoke runs (label "humo") run once, with the PostgreSQL tests: there each one
# measures both engines.
KD_MOTOR=sqlite QT_QPA_PLATFORM=offscreen ctest --test-dir build-pruebas -j"$jobs" -LE humo --output-on-failure || status=1
limpiar_plantillas
etapa "pruebas SQLite"

# The throw-away server's files go to the machine's memory folder when it has room for them: every
# test that copies a company database makes its thousands of files and removes them, which costs
# the server far less there than on a disk's journal. Else (a container's small /dev/shm) in /tmp.
carpeta_del_servidor() {
  local libres
  libres=$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 {print $4}')
  if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "${libres:-0}" -ge $((4 * 1024 * 1024)) ]; then
    echo /dev/shm
  else
    echo /tmp
  fi
}
pgdir=""
if [ -z "${KD_PG:-}" ]; then
  pgdir=$(mktemp -d "$(carpeta_del_servidor)/kd-pg-XXXXXX")
  chmod 755 "$pgdir"
  trap 'limpiar_plantillas; bash scripts/pg-temp.sh stop "$pgdir"; rm -rf "$pgdir"' EXIT
  if ! KD_PG=$(bash scripts/pg-temp.sh start "$pgdir"); then
    resumen
    echo "No se pudo iniciar el servidor PostgreSQL de pruebas" >&2
    [ -f "$pgdir/server.log" ] && tail -20 "$pgdir/server.log" >&2
    exit 1
  fi
  export KD_PG
fi
echo "== Pruebas sobre PostgreSQL"
nuevas_plantillas
KD_MOTOR=postgres QT_QPA_PLATFORM=offscreen ctest --test-dir build-pruebas -j"$jobs" --output-on-failure || status=1
limpiar_plantillas
etapa "pruebas PostgreSQL"
resumen
exit $status
