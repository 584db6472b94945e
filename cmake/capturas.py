#!/usr/bin/env python3
"""Refuses an empty catch block that does not say why nothing is lost.

A failure caught and dropped in silence is a failure nobody sees. Every catch block either does
something with what it caught (shows it to the operator, logs it, turns it into a result, rethrows)
or holds a comment that says why dropping it loses nothing:

    } catch (const ErrorVB &) {
        // A missing optional table: the default stays.
    }

This check reads the sources (comments kept; string and character literals, raw strings and
preprocessor lines never count as code) and fails, listing each one as "file:line: error: ...", on
a catch block with neither a statement nor a comment between its braces: `catch (...) {}`, or braces
with only blank space inside.

A file whose empty catch blocks are still to be given their reason may be left apart in a list
(--aparte), one "path count reason" a line ("#" to the end of a line a comment): up to that many
pass in that file, one more fails, so no new one comes in while the known ones wait.

Usage: capturas.py [--aparte <list>] <stamp> <file>|@<list of files, ";" between>...
The stamp ("-" for none) is written only when the check passes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tokens_cpp import tokenize  # noqa: E402


def group_end(tokens, i, opening, closing):
    """Index just past the group that opens at tokens[i]; comments and literals never count."""
    depth = 0
    while i < len(tokens):
        t = tokens[i]
        if t.kind == "op" and t.text == opening:
            depth += 1
        elif t.kind == "op" and t.text == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def empty_catches(text):
    """The lines of the catch blocks that hold neither code nor a comment."""
    tokens = tokenize(text, comentarios=True)
    found = []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if t.kind == "id" and t.text == "catch" and i + 1 < len(tokens) and tokens[i + 1].text == "(":
            j = group_end(tokens, i + 1, "(", ")")
            # Comments between the parameter and the brace belong to the block as well.
            k = j
            while k < len(tokens) and tokens[k].kind == "com":
                k += 1
            if k < len(tokens) and tokens[k].text == "{":
                end = group_end(tokens, k, "{", "}")
                inside = tokens[j:k] + tokens[k + 1:end - 1]
                if not inside:
                    found.append(t.line)
                i = k + 1
                continue
            i = j
            continue
        i += 1
    return found


def read_apart(path):
    """The files left apart: {path: count} from "path count reason" lines."""
    apart = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split("#", 1)[0].split(None, 2)
            if len(parts) == 3 and parts[1].isdigit():
                apart[parts[0]] = int(parts[1])
    return apart


def allowed(path, apart):
    p = path.replace("\\", "/")
    for a, n in apart.items():
        if p == a or p.endswith("/" + a):
            return n
    return 0


def argumentos(argv, leer_aparte):
    """The list left apart (read by leer_aparte), the stamp and the files of a check's command line:
    [--aparte <list>] <stamp> <file>|@<list of files, ";" between>...; None when it is incomplete."""
    apart = {}
    if len(argv) > 1 and argv[0] == "--aparte":
        apart = leer_aparte(argv[1])
        argv = argv[2:]
    # An option in the stamp's place (--help, a misspelt --aparte) is no stamp: writing it would leave a
    # file of that name.
    if len(argv) < 1 or (argv[0].startswith("-") and argv[0] != "-"):
        return None
    stamp, files = argv[0], []
    for a in argv[1:]:
        if a.startswith("@"):
            with open(a[1:], encoding="utf-8") as f:
                files.extend(x for x in f.read().split(";") if x.strip())
        else:
            files.append(a)
    return apart, stamp, [f.strip() for f in files]


def terminar(errors, resumen, stamp):
    """Prints the errors and the summary and fails, or writes the stamp ("-" for none) and passes."""
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(resumen.format(len(errors)), file=sys.stderr)
        return 1
    if stamp != "-":
        with open(stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    return 0


def main(argv):
    leidos = argumentos(argv, read_apart)
    if leidos is None:
        print(__doc__, file=sys.stderr)
        return 2
    apart, stamp, files = leidos
    errors = []
    for path in files:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        found = empty_catches(text)
        if len(found) <= allowed(path, apart):
            continue
        for line in found:
            errors.append(f"{path}:{line}: error: empty catch block: show or log the failure, or say in a "
                          "one-line comment inside why nothing is lost")
    return terminar(errors, "capturas: {} empty catch block(s) without a reason", stamp)

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
