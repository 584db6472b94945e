#!/usr/bin/env bash
# Builds the program and starts it. Without arguments it opens the embedded demo database, which it
# creates on first start in the user's data folder. Installs what it needs (Debian packages).
# On a demo company (the embedded one, or any database whose connection string carries "Demo=S;")
# it also starts the local simulated tax agency (agencia-simulada, a simulation with no fiscal value
# that the demo's electronic invoices are authorised by) in the background, and stops it when the
# program ends. KD_SIN_AGENCIA=1 leaves it out. It starts as well the local test mail server on
# 127.0.0.1:2525 (tests/support/servidor_smtp_prueba.py: STARTTLS, the demo account's login), which
# keeps each message the demo sends in its folder instead of delivering it. KD_SIN_CORREO=1 leaves it
# out. A port another program (another user's demo) already holds is not shared: the peer starts on
# a free port, which the program is handed (KD_AGENCIA_PUERTO, KD_CORREO_PUERTO) and writes into the
# demo company's settings (the agency's addresses, the mail port).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh gestion agencia-simulada
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  cat >&2 <<'MSG'
No hay una pantalla disponible (DISPLAY vacío). Para iniciar el programa en una pantalla virtual:
  bash scripts/deps.sh x
  xvfb-run -a -s "-screen 0 1366x768x24" bash scripts/run.sh
MSG
  exit 1
fi

# A demo company: no other database named on the command line or in KD_CONEXION, or one named with
# the key "Demo=S;" (or "Demo=SI;"; keys and values in any case, blanks around them allowed).
es_demo() {
  local cadena=",${1//;/,},"
  shopt -s nocasematch
  local r=1
  [[ "$cadena" =~ ,[[:space:]]*demo[[:space:]]*=[[:space:]]*(s|si)[[:space:]]*, ]] && r=0
  shopt -u nocasematch
  return "$r"
}
demo=1
if [ -n "${KD_CONEXION:-}" ]; then
  demo=0
  es_demo "$KD_CONEXION" && demo=1
fi
siguiente_conexion=0
for a in "$@"; do
  if [ "$siguiente_conexion" -eq 1 ]; then
    siguiente_conexion=0
    demo=0
    es_demo "$a" && demo=1
    continue
  fi
  case "$a" in
    --conexion) siguiente_conexion=1 ;;
    --conexion=*)
      demo=0
      es_demo "${a#--conexion=}" && demo=1
      ;;
    *@Server=*|*@server=*|*@SERVER=*)
      demo=0
      es_demo "$a" && demo=1
      ;;
  esac
done

# Waits until the line that starts with $1 is in the file $2, or the process $3 ends (at most $4 tenths
# of a second); true when the line came.
esperar_linea() {
  for _ in $(seq 1 "$4"); do
    grep -q "^$1" "$2" && return 0
    kill -0 "$3" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "^$1" "$2"
}

# shellcheck source=scripts/puerto_libre.sh
. scripts/puerto_libre.sh
agencia=
if [ "$demo" -eq 1 ] && [ -z "${KD_SIN_AGENCIA:-}" ]; then
  registro=$(mktemp "${TMPDIR:-/tmp}/agencia-simulada.XXXXXX")
  # Until it listens (its certificates are made at its first start), or it ends.
  escuchar_en 44380 Escuchando "$registro" build/app/agencia-simulada || true
  agencia=$servidor
  cat "$registro" >&2
  if [ -n "$agencia" ]; then
    export KD_AGENCIA_PUERTO="$puerto"
  else
    echo "La agencia simulada no se inició: las facturas electrónicas de la demostración no se podrán autorizar." >&2
    agencia=
  fi
fi
correo=
if [ "$demo" -eq 1 ] && [ -z "${KD_SIN_CORREO:-}" ]; then
  puerto_correo=$(puerto_libre 2525)
  buzon="${XDG_DATA_HOME:-$HOME/.local/share}/Gestion/gestion/correo-prueba"
  install -d -m 700 "$buzon"
  registro_correo=$(mktemp "${TMPDIR:-/tmp}/correo-prueba.XXXXXX")
  # Its standard input stays open until the program ends (the server stops when it closes).
  exec 4> >(exec /usr/bin/python3 tests/support/servidor_smtp_prueba.py "$buzon" starttls \
    ventas@empresademo.com.ar demo "$puerto_correo" >"$registro_correo" 2>&1)
  correo=$!
  if esperar_linea PUERTO "$registro_correo" "$correo" 100; then
    export KD_CORREO_PUERTO="$puerto_correo"
    echo "Servidor de correo de prueba en 127.0.0.1:$puerto_correo; los mensajes quedan en $buzon" >&2
  else
    cat "$registro_correo" >&2
    echo "El servidor de correo de prueba no se inició: el correo de la demostración no se podrá enviar." >&2
    correo=
  fi
  rm -f "$registro_correo"
fi
terminar() {
  [ -n "$correo" ] && { exec 4>&-; wait "$correo" 2>/dev/null || true; }
  [ -n "$agencia" ] && { kill "$agencia" 2>/dev/null || true; wait "$agencia" 2>/dev/null || true; rm -f "$registro"; }
  return 0
}
trap terminar EXIT
status=0
build/app/gestion "$@" || status=$?
exit "$status"
