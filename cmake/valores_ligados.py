#!/usr/bin/env python3
"""Refuses a value spliced into a statement's text outside the data layer.

A value reaches a statement bound (a "?" marker and its Valor, as ADODB::Sentencia and the
recordset and command calls that take values do), never written into the text. The escapers that
write a value as a literal into a text (DB_Dll::SQLValue, SQLValue2 and TextoEntreApostrofes) are
the data layer's own: this check reads the sources (comments, string and character literals and
preprocessor lines never count as code) and fails, listing each one as "file:line: error: ...", on
a use of one of them in a file outside src/db/.

A file may be left apart in a list (--aparte), one "path reason" a line ("#" to the end of a line a
comment): a report's selection formula or another text that is not SQL, with its reason. An entry
for a file that no longer uses them is ignored.

Usage: valores_ligados.py [--aparte <list>] <stamp> <file>|@<list of files, ";" between>...
The stamp ("-" for none) is written only when the check passes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from capturas import argumentos, terminar  # noqa: E402
from tokens_cpp import tokenize  # noqa: E402

ESCAPADORES = {"SQLValue", "SQLValue2", "TextoEntreApostrofes"}


def spliced(text):
    """The uses of the escapers in a source, as (name, line)."""
    return [(t.text, t.line) for t in tokenize(text) if t.kind == "id" and t.text in ESCAPADORES]


def in_data_layer(path):
    p = path.replace("\\", "/")
    return p.startswith("src/db/") or "/src/db/" in p


def read_apart(path):
    """The files left apart: "path reason" per line; a line without a reason does not count."""
    apart = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            parts = line.split(None, 1)
            if len(parts) == 2:
                apart[parts[0]] = parts[1]
    return apart


def is_apart(path, apart):
    p = path.replace("\\", "/")
    return any(p == a or p.endswith("/" + a) for a in apart)


def main(argv):
    leidos = argumentos(argv, read_apart)
    if leidos is None:
        print(__doc__, file=sys.stderr)
        return 2
    apart, stamp, files = leidos
    errors = []
    for path in files:
        if in_data_layer(path) or is_apart(path, apart):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for name, line in spliced(text):
            errors.append(f"{path}:{line}: error: '{name}' writes a value into a statement's text outside "
                          "the data layer: bind it (a \"?\" marker and its Valor) instead")
    return terminar(errors, "valores_ligados: {} value(s) spliced into statement texts", stamp)

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
