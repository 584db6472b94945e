#!/usr/bin/env bash
# scripts/deps.sh against stand-ins of dpkg-query, apt-get and id: all the packages are checked with
# one dpkg-query call, and only the ones not installed (unknown, or removed with their settings
# left) reach apt-get.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin"

# dpkg-query: records each call and reports every package asked for as installed, except the ones
# in $SIN_INSTALAR (unknown) and $QUITADOS (removed, settings left).
cat >"$tmp/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >>"$REGISTRO/dpkg-query"
formato="${2#-f=}"
shift 2 # -W -f=...
rc=0
for p in "$@"; do
  case " $SIN_INSTALAR " in *" $p "*) echo "dpkg-query: no packages found matching $p" >&2; rc=1; continue ;; esac
  estado="install ok installed"
  case " $QUITADOS " in *" $p "*) estado="deinstall ok config-files" ;; esac
  linea="${formato//'${Package}'/$p}"
  printf '%b' "${linea//'${Status}'/$estado}"
done
exit $rc
FAKE
cat >"$tmp/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >>"$REGISTRO/apt-get"
FAKE
cat >"$tmp/bin/id" <<'FAKE'
#!/usr/bin/env bash
echo 0
FAKE
chmod +x "$tmp/bin/"*

fallas=0
caso() { # name, not installed, removed, expected apt-get install line ("" for none), deps.sh args...
  local nombre="$1" sin="$2" quitados="$3" esperado="$4"
  shift 4
  local reg="$tmp/$nombre"
  mkdir -p "$reg"
  if ! PATH="$tmp/bin:$PATH" REGISTRO="$reg" SIN_INSTALAR="$sin" QUITADOS="$quitados" \
    bash "$raiz/scripts/deps.sh" "$@" >"$reg/salida" 2>&1; then
    echo "FALLA $nombre: deps.sh terminó con error"; cat "$reg/salida"; fallas=$((fallas + 1)); return
  fi
  local llamadas
  llamadas=$(wc -l <"$reg/dpkg-query")
  if [ "$llamadas" -ne 1 ]; then
    echo "FALLA $nombre: $llamadas llamadas a dpkg-query, se espera una"; fallas=$((fallas + 1))
  fi
  local instalado=""
  [ -f "$reg/apt-get" ] && instalado=$(grep '^install' "$reg/apt-get" | sed 's/^install -y -qq --no-install-recommends //')
  if [ "$instalado" != "$esperado" ]; then
    echo "FALLA $nombre: apt-get instaló «$instalado», se espera «$esperado»"; fallas=$((fallas + 1))
  fi
}

caso todos "" "" ""
caso faltan "ccache unzip" "" "ccache unzip"
caso quitado "" "cmake" "cmake"
caso extras "xvfb" "postgresql-contrib" "postgresql-contrib xvfb" pg x

[ "$fallas" -eq 0 ] && echo "deps.sh: bien"
exit "$fallas"
