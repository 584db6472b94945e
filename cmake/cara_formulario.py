#!/usr/bin/env python3
"""Keeps the sales form's full declaration inside the form.

The form's own files (src/sales/formulario/) and the program (app/) may include
"sales/formulario/frmmvvadoza_interno.h"; everything else reaches the form through its narrow face
(frmmvvadoza.h) and its parts (frmmvvadoza_encabezado.h, _lineas.h, _totales.h,
_grabacion.h, _menus.h, _marco.h). Fails, listing every offence as "file:line: error: ...", when a
file of src/, app/, tests/, bench/ or tools/ outside those two folders includes the full header.

Usage: cara_formulario.py <source root> <stamp>; the stamp is written only when the check passes.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]+)[>"]', re.M)
BLOCK_COMMENT = re.compile(r"/\*.*?\*/", re.S)
LINE_COMMENT = re.compile(r"//[^\n]*")
INTERNA = "sales/formulario/frmmvvadoza_interno.h"
CARPETAS = ("src", "app", "tests", "bench", "tools")
PERMITIDAS = ("src/sales/formulario/", "app/")


def strip_comments(text):
    text = BLOCK_COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    return LINE_COMMENT.sub("", text)


def incluye_interna(name, including, root):
    """True when the include names the full header (by its path from src/ or from the file's folder)."""
    candidates = [os.path.join(root, "src", name), os.path.join(os.path.dirname(including), name)]
    target = os.path.join(root, "src", INTERNA)
    return any(os.path.normpath(c) == os.path.normpath(target) for c in candidates)


def main():
    root, stamp = sys.argv[1], sys.argv[2]
    errors = []
    for carpeta in CARPETAS:
        for dirpath, dirs, entries in os.walk(os.path.join(root, carpeta)):
            dirs.sort()
            for entry in sorted(entries):
                if os.path.splitext(entry)[1] not in (".h", ".hpp", ".cpp", ".cc"):
                    continue
                path = os.path.join(dirpath, entry)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if rel.startswith(PERMITIDAS):
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = strip_comments(f.read())
                for m in INCLUDE.finditer(text):
                    if incluye_interna(m.group(1).strip(), path, root):
                        line = text.count("\n", 0, m.start()) + 1
                        errors.append(
                            f'{rel}:{line}: error: includes "{m.group(1)}", the sales form\'s full header '
                            "(only src/sales/formulario/ and app/ may; use frmmvvadoza.h and the part headers)"
                        )
    if errors:
        print("\n".join(errors), file=sys.stderr)
        print(f"cara_formulario: {len(errors)} include(s) of the sales form's full header", file=sys.stderr)
        if os.path.exists(stamp):
            os.remove(stamp)
        return 1
    with open(stamp, "w", encoding="utf-8") as f:
        f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
