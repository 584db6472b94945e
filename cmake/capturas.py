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

import re
import sys

IDENT = re.compile(r"[A-Za-z_$][A-Za-z0-9_$]*")
NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*")
STRING_PREFIX = re.compile(r'(u8|u|U|L)?(R)?"')
CHAR_PREFIX = re.compile(r"(u8|u|U|L)?'")


def quoted_end(src, i, quote):
    """Index just past the closing quote of a literal whose text starts at i."""
    n = len(src)
    while i < n and src[i] != quote:
        if src[i] == "\\":
            i += 1
        elif src[i] == "\n":
            break
        i += 1
    return i + 1


def tokenize(src):
    """The tokens of a C++ source as (kind, text, line); kind is "com" for a comment, "lit" for a
    string or character literal, "id", "num" or "op". Preprocessor lines are dropped."""
    tokens = []
    i, n, line = 0, len(src), 1
    at_line_start = True
    while i < n:
        c = src[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if c == "\\" and i + 1 < n and src[i + 1] == "\n":
            i += 2
            line += 1
            continue
        if src.startswith("//", i):
            j = src.find("\n", i)
            j = n if j < 0 else j
            tokens.append(("com", src[i:j], line))
            i = j
            continue
        if src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            tokens.append(("com", src[i:j], line))
            line += src.count("\n", i, j)
            i = j
            continue
        if c == "#" and at_line_start:
            while i < n and src[i] != "\n":
                if src[i] == "\\" and i + 1 < n and src[i + 1] == "\n":
                    i += 2
                    line += 1
                    continue
                if src.startswith("/*", i):
                    j = src.find("*/", i + 2)
                    j = n if j < 0 else j + 2
                    line += src.count("\n", i, j)
                    i = j
                    continue
                if src.startswith("//", i):
                    while i < n and src[i] != "\n":
                        i += 1
                    break
                i += 1
            continue
        at_line_start = False
        m = STRING_PREFIX.match(src, i)
        if m:
            if m.group(2):
                k = m.end()
                p = src.find("(", k)
                delim = src[k:p]
                end = src.find(")" + delim + '"', p)
                end = n if end < 0 else end + len(delim) + 2
            else:
                end = quoted_end(src, m.end(), '"')
            tokens.append(("lit", src[i:end], line))
            line += src.count("\n", i, end)
            i = end
            continue
        m = CHAR_PREFIX.match(src, i)
        if m:
            end = quoted_end(src, m.end(), "'")
            tokens.append(("lit", src[i:end], line))
            i = end
            continue
        m = NUMBER.match(src, i)
        if m:
            tokens.append(("num", m.group(0), line))
            i = m.end()
            continue
        m = IDENT.match(src, i)
        if m:
            tokens.append(("id", m.group(0), line))
            i = m.end()
            continue
        tokens.append(("op", c, line))
        i += 1
    return tokens


def group_end(tokens, i, opening, closing):
    """Index just past the group that opens at tokens[i]; comments and literals never count."""
    depth = 0
    while i < len(tokens):
        kind, text, _ = tokens[i]
        if kind == "op" and text == opening:
            depth += 1
        elif kind == "op" and text == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def empty_catches(text):
    """The lines of the catch blocks that hold neither code nor a comment."""
    tokens = tokenize(text)
    found = []
    i = 0
    while i < len(tokens):
        kind, word, line = tokens[i]
        if kind == "id" and word == "catch" and i + 1 < len(tokens) and tokens[i + 1][1] == "(":
            j = group_end(tokens, i + 1, "(", ")")
            # Comments between the parameter and the brace belong to the block as well.
            k = j
            while k < len(tokens) and tokens[k][0] == "com":
                k += 1
            if k < len(tokens) and tokens[k][1] == "{":
                end = group_end(tokens, k, "{", "}")
                inside = tokens[j:k] + tokens[k + 1:end - 1]
                if not inside:
                    found.append(line)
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
    if len(argv) < 1:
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
