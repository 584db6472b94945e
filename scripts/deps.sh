#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need. Idempotent: it only calls
# apt-get when something is missing. Runs as root, or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git ccache clang-format mold
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6sql6-sqlite libqt6sql6-psql libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libpq-dev libssl-dev openssl libboost-dev libcurl4-openssl-dev
  libqrencode-dev libxlsxwriter-dev libcpp-httplib-dev unzip libzbar-dev libzip-dev
  libhunspell-dev hunspell-es
  python3 python3-aiosmtpd python3-pyftpdlib python3-openssl
  fonts-dejavu-core poppler-utils qt6-translations-l10n
)
# Extra groups: "pg" for the PostgreSQL server the suite can run against, "x" for a virtual display.
for extra in "$@"; do
  case "$extra" in
    pg) PACKAGES+=(postgresql postgresql-contrib) ;;
    x) PACKAGES+=(xvfb xauth x11-utils imagemagick) ;;
  esac
done

# One query for all the packages (one per package costs seconds at every start): dpkg-query lists
# the ones it knows, with their state, and complains on stderr about the others.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Faltan paquetes (${missing[*]}) y no hay sudo: instálelos como root." >&2; exit 1; }
  SUDO=sudo
fi
echo "Instalando: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
