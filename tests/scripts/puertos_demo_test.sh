#!/usr/bin/env bash
# Two users' demos on one machine (two HOME folders): the second user's mail server does not share
# the port the first user's holds (scripts/puerto_libre.sh, as scripts/run.sh chooses it), so a mail
# sent to each user's port lands in that user's own folder and in no other.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
. "$raiz/scripts/puerto_libre.sh"
trabajo=$(mktemp -d)
pids=()
fin() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$trabajo"
}
trap fin EXIT
falla() { echo "FALLA: $*" >&2; exit 1; }

# The usual port of the demo's server stands for any port: one free now.
usual=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# A user's server as scripts/run.sh starts it, in that user's mail folder: its port in $puerto (its
# standard input, kept open here, stops it when the test ends).
iniciar() {
  local home=$1 buzon
  puerto=$(puerto_libre "$usual")
  buzon="$home/.local/share/Gestion/gestion/correo-prueba"
  install -d -m 700 "$buzon"
  mkfifo "$home/entrada"
  /usr/bin/python3 "$raiz/tests/support/servidor_smtp_prueba.py" "$buzon" starttls \
    ventas@empresademo.com.ar demo "$puerto" <"$home/entrada" >"$home/salida" 2>&1 &
  pids+=($!)
  exec {fd}>"$home/entrada"
  for _ in $(seq 1 100); do grep -q '^PUERTO' "$home/salida" && break; sleep 0.1; done
  grep -q "^PUERTO $puerto\$" "$home/salida" || falla "el servidor de $home no escucha en $puerto: $(cat "$home/salida")"
}

mkdir -p "$trabajo/ana" "$trabajo/beto"
iniciar "$trabajo/ana"
puerto_ana=$puerto
iniciar "$trabajo/beto"
puerto_beto=$puerto
[ "$puerto_ana" = "$usual" ] || falla "el primer usuario no tomó el puerto libre $usual ($puerto_ana)"
[ "$puerto_beto" != "$puerto_ana" ] || falla "el segundo usuario comparte el puerto $puerto_ana"

# A mail to each user's port, trusting that user's certificate.
for usuario in ana beto; do
  puerto_var="puerto_$usuario"
  /usr/bin/python3 - "${!puerto_var}" "$trabajo/$usuario/.local/share/Gestion/gestion/correo-prueba/servidor.crt" "$usuario" <<'PY'
import smtplib, ssl, sys
from email.message import EmailMessage
puerto, crt, usuario = int(sys.argv[1]), sys.argv[2], sys.argv[3]
m = EmailMessage()
m["From"], m["To"], m["Subject"] = "ventas@empresademo.com.ar", "cliente@correo.com", "para " + usuario
m.set_content("hola")
with smtplib.SMTP("127.0.0.1", puerto, timeout=20) as s:
    s.starttls(context=ssl.create_default_context(cafile=crt))
    s.login("ventas@empresademo.com.ar", "demo")
    s.send_message(m)
PY
done
for usuario in ana beto; do
  buzon="$trabajo/$usuario/.local/share/Gestion/gestion/correo-prueba"
  n=$(ls "$buzon"/mensaje-*.json 2>/dev/null | wc -l)
  [ "$n" -eq 1 ] || falla "la carpeta de $usuario tiene $n mensajes"
  grep -q "para $usuario" "$buzon"/mensaje-1.json || falla "a $usuario le llegó el correo de otro"
done
echo "ok"
