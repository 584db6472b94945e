#!/usr/bin/env python3
"""Checks the layering of the libraries from what their files include.

Reads the manifest that cmake/Kd.cmake writes (kd_layer_checks) and fails, listing every offence as
"file:line: error: ...", when
  - a widget-free library (its sources and the headers that go with them) includes a header of the
    Qt widget modules (<QWidget>, <QtWidgets/QDialog>, <QtGui/QColor>, <qwidget.h>, ...) or a header of
    a `_ui` library;
  - any library includes a header of a folder above its own in the folder order;
  - a file of a folder with an order of its subfolders ("suborden") includes a header of a subfolder
    above its own in that order (a file outside the listed subfolders is not checked this way).
A forward declaration (class QWidget;) is no include and stays allowed.

Headers, in the library's folder or any subfolder of it, go with the library whose sources hold a file
of the same path and stem (x.h with x.cpp); a header without one belongs to the folder's widget-free
library unless the folder's `_ui` library lists it (by its path in the folder) among its HEADERS.

Usage: capas.py <manifest> <stamp>; the stamp is written only when the check passes.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.M)
BLOCK_COMMENT = re.compile(r"/\*.*?\*/", re.S)
LINE_COMMENT = re.compile(r"//[^\n]*")


class Library:
    def __init__(self, name, ui, folder, capa):
        self.name = name
        self.ui = ui
        self.folder = folder  # absolute path of the folder
        self.capa = capa  # the folder's name in the order
        self.sources = []
        self.ui_headers = set()  # names of headers listed as this library's (UI libraries)


def read_manifest(path):
    order, allowed_dirs, forbidden_dirs, roots, libraries, suborders = [], [], [], [], {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            kind, rest = parts[0], parts[1:]
            if kind == "orden":
                order = rest
            elif kind == "suborden":
                suborders[rest[0]] = rest[1:]
            elif kind == "raiz":
                roots.extend(rest)
            elif kind == "qt_permitido":
                allowed_dirs.extend(rest)
            elif kind == "qt_prohibido":
                forbidden_dirs.extend(rest)
            elif kind == "biblioteca":
                name, ui, folder, capa = rest
                libraries[name] = Library(name, ui == "1", folder, capa)
            elif kind == "fuente":
                libraries[rest[0]].sources.extend(s for s in rest[1:] if s)
            elif kind == "cabecera_ui":
                libraries[rest[0]].ui_headers.update(h for h in rest[1:] if h)
    return order, roots, allowed_dirs, forbidden_dirs, libraries, suborders


def qt_headers(include_dirs):
    """The module names and the header names of the Qt modules whose include folders are given."""
    modules, names = set(), set()
    for d in include_dirs:
        d = d.rstrip("/")
        module = os.path.basename(d)
        if not module.startswith("Qt") or not os.path.isdir(d):
            continue
        modules.add(module)
        names.update(os.listdir(d))
    return modules, names


def header_owners(libraries):
    """Maps every header (absolute path) of the libraries' folders to the library it goes with."""
    owners = {}
    by_folder = {}
    for lib in libraries.values():
        by_folder.setdefault(lib.folder, []).append(lib)
    for folder, libs in by_folder.items():
        # Stems and listed headers are paths relative to the folder: its subfolders count too.
        stems = {}
        for lib in libs:
            for s in lib.sources:
                stems[os.path.splitext(os.path.relpath(s, folder))[0]] = lib
        plain = next((lib for lib in libs if not lib.ui), None)
        listed = {os.path.normpath(h): lib for lib in libs for h in lib.ui_headers}
        for dirpath, dirs, entries in os.walk(folder):
            dirs.sort()
            for entry in sorted(entries):
                rel = os.path.relpath(os.path.join(dirpath, entry), folder)
                stem, ext = os.path.splitext(rel)
                if ext not in (".h", ".hpp"):
                    continue
                owner = stems.get(stem) or listed.get(rel) or plain
                if owner:
                    owners[os.path.join(dirpath, entry)] = owner
    return owners


def subfolder(path, lib, suborders):
    """The subfolder of the library's folder that holds the file, with its rank; None outside them."""
    order = suborders.get(lib.capa)
    if not order:
        return None
    first = os.path.relpath(path, lib.folder).split(os.sep, 1)[0]
    return (first, order.index(first), order) if first in order else None


def strip_comments(text):
    # Comments become blanks of the same line count, so the line numbers stay right.
    text = BLOCK_COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    return LINE_COMMENT.sub("", text)


def resolve(name, including, roots):
    for base in [os.path.dirname(including)] + roots:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def main():
    manifest, stamp = sys.argv[1], sys.argv[2]
    order, roots, allowed_dirs, forbidden_dirs, libraries, suborders = read_manifest(manifest)
    rank = {capa: i for i, capa in enumerate(order)}
    allowed_modules, allowed_names = qt_headers(allowed_dirs)
    forbidden_modules, forbidden_names = qt_headers(forbidden_dirs)
    forbidden_names -= allowed_names
    owners = header_owners(libraries)

    files = {}  # file -> library whose layering it must keep
    for lib in libraries.values():
        for s in lib.sources:
            files[os.path.normpath(s)] = lib
    for header, lib in owners.items():
        files.setdefault(header, lib)

    errors = []
    for path in sorted(files):
        lib = files[path]
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = strip_comments(f.read())
        except FileNotFoundError:
            continue
        for m in INCLUDE.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            where = f"{os.path.relpath(path)}:{line}: error: {lib.name}"
            delimiter, name = m.group(1), m.group(2).strip()
            if delimiter == "<":
                module = name.split("/", 1)[0] if "/" in name else None
                if lib.ui:
                    continue
                if (module in forbidden_modules) or (module is None and name in forbidden_names):
                    errors.append(f"{where} is widget-free and includes <{name}> (Qt Core, Sql and Network only)")
                continue
            target = resolve(name, path, roots)
            owner = owners.get(target) if target else None
            if owner is None:
                continue
            if not lib.ui and owner.ui:
                errors.append(f'{where} is widget-free and includes "{name}" of {owner.name}')
            elif rank.get(owner.capa, -1) > rank.get(lib.capa, len(order)):
                errors.append(
                    f'{where} includes "{name}" of folder {owner.capa}, above its own folder {lib.capa} '
                    f"(order: {', '.join(order)})"
                )
            elif owner.capa == lib.capa:
                own, theirs = subfolder(path, lib, suborders), subfolder(target, owner, suborders)
                if own and theirs and theirs[1] > own[1]:
                    errors.append(
                        f'{where} includes "{name}" of subfolder {lib.capa}/{theirs[0]}, above its own '
                        f"subfolder {lib.capa}/{own[0]} (order: {', '.join(own[2])})"
                    )

    if errors:
        print("\n".join(errors), file=sys.stderr)
        print(f"capas: {len(errors)} include(s) break the layering", file=sys.stderr)
        if os.path.exists(stamp):
            os.remove(stamp)
        return 1
    with open(stamp, "w", encoding="utf-8") as f:
        f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
