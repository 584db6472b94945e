#!/usr/bin/env bash
# The instructions of README.md, of the user's manual under docs/ and of bench/README.md still match
# the repository and the program: every script they run with "bash scripts/..." exists, is executable and parses;
# every option they give starting with "--" is one the program's --help declares, or the --help of
# another program they name (the window names after --ventana among the ones the program lists); every
# repository path they name exists; every link between them leads to a file, and every page of the
# manual is reachable from README.md.
# Usage: readme_test.sh SOURCE_FOLDER PROGRAM [OTHER_PROGRAM...]
set -euo pipefail
raiz="${1:?source folder}"
programa="${2:?program}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fallas=0
falla() {
  echo "FALLA: $*"
  fallas=$((fallas + 1))
}

leeme=("$raiz/README.md" "$raiz/bench/README.md")
for f in "${leeme[@]}"; do
  [ -f "$f" ] || { echo "FALLA: no existe $f"; exit 1; }
done
[ -f "$raiz/docs/README.md" ] || { echo "FALLA: no existe $raiz/docs/README.md (el manual)"; exit 1; }
manual=("$raiz"/docs/*.md)
leeme+=("${manual[@]}")

# The two commands of a fresh machine and the first-window option are named at all.
grep -q 'bash scripts/run.sh' "$raiz/README.md" || falla "README.md no nombra bash scripts/run.sh"
grep -q 'bash scripts/test.sh' "$raiz/README.md" || falla "README.md no nombra bash scripts/test.sh"
grep -q -- '--ventana ventas' "$raiz/README.md" || falla "README.md no nombra --ventana ventas"

# Every script run as "bash scripts/x.sh".
while read -r script; do
  ruta="$raiz/$script"
  if [ ! -f "$ruta" ]; then
    falla "el script $script no existe"
  elif [ ! -x "$ruta" ]; then
    falla "el script $script no es ejecutable"
  elif ! bash -n "$ruta" 2>"$tmp/sintaxis"; then
    falla "el script $script no se puede leer: $(cat "$tmp/sintaxis")"
  fi
done < <(grep -ohE 'bash scripts/[A-Za-z0-9_.-]+\.sh' "${leeme[@]}" | sed 's/^bash //' | sort -u)

# The program's options, from its --help, without a display or a database and in a home of its own.
if ! HOME="$tmp/casa" XDG_CONFIG_HOME="$tmp/casa/config" XDG_DATA_HOME="$tmp/casa/datos" \
  QT_QPA_PLATFORM=offscreen "$programa" --help >"$tmp/ayuda" 2>"$tmp/ayuda.err"; then
  falla "$programa --help terminó con error: $(cat "$tmp/ayuda.err")"
fi
declaradas=" $(grep -oE -- '--[a-z][a-z-]*' "$tmp/ayuda" | sort -u | tr '\n' ' ') "
for otro in "${@:3}"; do
  if ! HOME="$tmp/casa" XDG_CONFIG_HOME="$tmp/casa/config" XDG_DATA_HOME="$tmp/casa/datos" \
    QT_QPA_PLATFORM=offscreen "$otro" --help >"$tmp/ayuda-otro" 2>"$tmp/ayuda.err"; then
    falla "$otro --help terminó con error: $(cat "$tmp/ayuda.err")"
  fi
  declaradas+="$(grep -oE -- '--[a-z][a-z-]*' "$tmp/ayuda-otro" | sort -u | tr '\n' ' ') "
done
# The window names: the --ventana entry of the help, up to the next option, its lines joined.
ventanas=$(awk '/^  --ventana/ {en = 1} en && /^  -/ && !/^  --ventana/ {en = 0} en' "$tmp/ayuda" |
  tr '\n' ' ' | sed -n 's/.*programa: *\(.*\) *(por omisión.*/\1/p' | tr -d ' ' | tr ',' ' ')
[ -n "$ventanas" ] || falla "la ayuda del programa no lista las ventanas de --ventana"

# Options a script takes for itself ("bash scripts/test.sh --sanitizar"): the script's own options
# parser names them as a case ("--sanitizar)"). Others (run.sh passes them on) are the program's.
propias=" "
while read -r script opcion; do
  if [ -f "$raiz/$script" ] && grep -qE -- "(^|[ (|])$opcion\)" "$raiz/$script"; then
    propias+="$opcion "
  fi
done < <(grep -ohE 'bash scripts/[A-Za-z0-9_.-]+\.sh +--[a-z][a-z-]*' "${leeme[@]}" | sed -E 's/^bash //; s/ +/ /' |
  sort -u)
# Every "--option" in the READMEs' text (list markers and table rules are not options).
while read -r opcion; do
  [[ "$declaradas" == *" $opcion "* || "$propias" == *" $opcion "* ]] ||
    falla "la opción $opcion no está en $programa --help"
done < <(grep -ohE -- '(^|[ `(])--[a-z][a-z-]*' "${leeme[@]}" | sed 's/^[ `(]//' | sort -u)
while read -r ventana; do
  [[ " $ventanas " == *" $ventana "* ]] || falla "la ventana «$ventana» (--ventana) no está entre: $ventanas"
done < <(grep -ohE -- '--ventana [a-z]+' "${leeme[@]}" | sed 's/^--ventana //' | sort -u)

# Every repository path: a top-level folder of the repository followed by a path, in code spans,
# code blocks or links. Paths with a placeholder (<nombre>) name a family: their folder must exist.
carpetas=$(cd "$raiz" && find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' -printf '%f\n' |
  paste -sd'|')
while read -r ruta; do
  ruta="${ruta%.}"
  ruta="${ruta%/}"
  if [[ "$ruta" == *"<"* ]]; then
    [ -d "$raiz/${ruta%%/<*}" ] || falla "no existe la carpeta de $ruta"
  elif [ ! -e "$raiz/$ruta" ]; then
    falla "no existe $ruta"
  fi
done < <(grep -ohE "(^|[ \`(\[])($carpetas)/[A-Za-z0-9_.<>/-]*" "${leeme[@]}" | sed -E 's/^[ `([]//' | sort -u)
# Links are relative to the folder of the file that holds them.
enlaces() {
  grep -oE '\]\([^)#:]+\)' "$1" | sed -E 's/^\]\((.*)\)$/\1/' | sort -u
}
for f in "${leeme[@]}"; do
  carpeta="$(dirname "$f")"
  while read -r enlace; do
    [ -e "$carpeta/$enlace" ] || falla "el enlace $enlace de ${f#"$raiz"/} no existe"
  done < <(enlaces "$f")
done
# Every page of the manual is linked from README.md.
for f in "${manual[@]}"; do
  pagina="docs/$(basename "$f")"
  enlaces "$raiz/README.md" | grep -qxF "$pagina" || falla "README.md no enlaza la página $pagina del manual"
done

[ "$fallas" -eq 0 ] && echo "README.md y el manual: bien"
exit "$fallas"
