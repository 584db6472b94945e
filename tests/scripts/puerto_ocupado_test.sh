#!/usr/bin/env bash
# A demo peer whose usual port nobody listens on but that cannot be bound (a connection of this machine
# holds it as its local port) is started again on a port from the system (scripts/puerto_libre.sh,
# escuchar_en, as scripts/run.sh starts the simulated agency).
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

# A connection whose local port is $usual: nobody listens there, and a plain bind of it fails.
/usr/bin/python3 - "$trabajo/usual" <<'PY' &
import socket, sys, time
l = socket.socket(); l.bind(("127.0.0.1", 0)); l.listen(1)
c = socket.socket(); c.bind(("127.0.0.1", 0)); c.connect(l.getsockname())
a, _ = l.accept(); l.close()
open(sys.argv[1] + ".tmp", "w").write(str(c.getsockname()[1]))
import os; os.rename(sys.argv[1] + ".tmp", sys.argv[1])
time.sleep(120)
PY
pids+=($!)
for _ in $(seq 1 100); do [ -s "$trabajo/usual" ] && break; sleep 0.1; done
usual=$(cat "$trabajo/usual")

# A server that binds its port as a plain socket does and says so.
cat >"$trabajo/servidor.py" <<'PY'
import socket, sys, time
s = socket.socket()
try:
    s.bind(("127.0.0.1", int(sys.argv[2]))); s.listen(1)
except OSError as e:
    print("no se pudo escuchar:", e, flush=True); sys.exit(1)
print("Escuchando en", sys.argv[2], flush=True)
time.sleep(120)
PY
[ "$(puerto_libre "$usual")" = "$usual" ] || falla "el puerto $usual no parece libre de oyentes"
escuchar_en "$usual" Escuchando "$trabajo/registro" /usr/bin/python3 "$trabajo/servidor.py" ||
  falla "el servidor no se inició: $(cat "$trabajo/registro")"
pids+=("$servidor")
[ "$puerto" != "$usual" ] || falla "quedó en el puerto ocupado $usual"
(exec 3<>"/dev/tcp/127.0.0.1/$puerto") 2>/dev/null || falla "nadie escucha en el puerto $puerto"
grep -q "^Escuchando en $puerto\$" "$trabajo/registro" || falla "el registro no es el del servidor: $(cat "$trabajo/registro")"
echo "ok"
