#!/usr/bin/env python3
"""Sums the time of each step of the last build from ninja's log, by kind and by target.

Usage: ninja_tiempos.py [build folder] [--top N]

Reads <build>/.ninja_log (the last entry of each output wins, as ninja keeps it) and prints the
seconds spent per kind of step (precompiled headers, compilations, Qt's moc, links, layering
checks, other), the slowest steps, compilations and links (ten of each unless --top says) and the
targets whose steps took longest. The times are the
steps' own wall times: on a loaded machine compare them between builds of the same folder, or look
at their sums rather than at the build's wall clock.
"""

import os
import re
import sys
from collections import defaultdict


def entradas(carpeta):
    log = os.path.join(carpeta, ".ninja_log")
    ultimas = {}
    with open(log, encoding="utf-8", errors="replace") as f:
        for linea in f:
            if linea.startswith("#"):
                continue
            partes = linea.rstrip("\n").split("\t")
            if len(partes) < 5:
                continue
            inicio, fin, salida, huella = int(partes[0]), int(partes[1]), partes[3], partes[4]
            ultimas[salida] = (inicio, fin, huella)
    # A step with several outputs is logged once per output: it counts once, under its first one.
    pasos = {}
    for salida, (inicio, fin, huella) in ultimas.items():
        pasos.setdefault((inicio, fin, huella), (salida, inicio, fin))
    return {salida: (inicio, fin) for salida, inicio, fin in pasos.values()}


def clase(salida):
    if salida.endswith((".gch", ".pch")) or "cmake_pch" in salida and salida.endswith(".o"):
        return "cabeceras precompiladas"
    if "mocs_compilation" in salida and salida.endswith(".o"):
        return "compilación de moc"
    if salida.endswith(".o"):
        return "compilación"
    if "_autogen" in salida or salida.endswith("timestamp"):
        return "moc (autogen)"
    if salida.endswith(".a"):
        return "archivo estático"
    if salida.endswith(".so") or "/capas/" in salida and ".so" in salida:
        return "enlace de comprobación de capas"
    if salida.endswith(".ok"):
        return "comprobación de inclusiones"
    if "." not in os.path.basename(salida):
        return "enlace de ejecutable"
    return "otros"


def objetivo(salida):
    m = re.search(r"CMakeFiles/([^/]+)\.dir/", salida)
    if m:
        return m.group(1)
    m = re.search(r"([^/]+)_autogen", salida)
    if m:
        return m.group(1)
    return os.path.basename(salida)


def main():
    args = [a for a in sys.argv[1:]]
    top = 10
    if "--top" in args:
        i = args.index("--top")
        top = int(args[i + 1])
        del args[i : i + 2]
    carpeta = args[0] if args else "build"
    ultimas = entradas(carpeta)
    if not ultimas:
        print("El registro de ninja está vacío.")
        return 1
    por_clase = defaultdict(lambda: [0.0, 0])
    por_objetivo = defaultdict(float)
    pasos = []
    for salida, (inicio, fin) in ultimas.items():
        s = (fin - inicio) / 1000.0
        c = clase(salida)
        por_clase[c][0] += s
        por_clase[c][1] += 1
        por_objetivo[objetivo(salida)] += s
        pasos.append((s, salida))
    total = sum(v[0] for v in por_clase.values())
    muro = (max(f for _, f in ultimas.values()) - min(i for i, _ in ultimas.values())) / 1000.0
    print(f"{len(ultimas)} pasos, {total:.1f} s sumados, {muro:.1f} s de principio a fin")
    for c, (s, n) in sorted(por_clase.items(), key=lambda kv: -kv[1][0]):
        print(f"  {c:32s} {n:5d} pasos {s:8.1f} s {100 * s / total:5.1f} %")
    print(f"Los {top} pasos más largos:")
    for s, salida in sorted(pasos, reverse=True)[:top]:
        print(f"  {s:7.1f} s  {salida}")
    for titulo, clases in (("Las {} compilaciones más largas", ("compilación", "compilación de moc")),
                           ("Los {} enlaces más largos", ("enlace de ejecutable", "enlace de comprobación de capas"))):
        elegidos = sorted(((s, salida) for s, salida in pasos if clase(salida) in clases), reverse=True)
        print(titulo.format(top) + ":")
        for s, salida in elegidos[:top]:
            print(f"  {s:7.1f} s  {salida}")
    print(f"Los {top} objetivos más largos:")
    for o, s in sorted(por_objetivo.items(), key=lambda kv: -kv[1])[:top]:
        print(f"  {s:7.1f} s  {o}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
