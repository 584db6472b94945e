#!/usr/bin/env bash
# Builds the program and starts it. Without arguments it opens the embedded demo database, which it
# creates on first start in the user's data folder. Installs what it needs (Debian packages).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh gestion
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  cat >&2 <<'MSG'
No hay una pantalla disponible (DISPLAY vacío). Para iniciar el programa en una pantalla virtual:
  bash scripts/deps.sh x
  xvfb-run -a -s "-screen 0 1366x768x24" bash scripts/run.sh
MSG
  exit 1
fi
exec build/app/gestion "$@"
