"""The C++ tokenizer of the build checks that read sources (globales.py, capturas.py,
valores_ligados.py): one reading of comments, string and character literals (prefixed and raw) and
preprocessor lines, so that the checks agree on what is code.

    for t in tokenize(texto, comentarios=True):
        t.kind, t.text, t.line   # "com", "str", "chr", "id", "num" or "op"; the line it starts on

Preprocessor directives (with their continuations and comments) are dropped; comments are kept as
"com" tokens only when asked. An operator of more characters ("::", "->", "<<=") is one token.
"""

import re

PUNCT = [
    "<=>", "...", "->*", "<<=", ">>=",
    "::", "->", "++", "--", "<<", "==", "!=", "<=", ">=", "&&", "||", "+=", "-=", "*=", "/=",
    "%=", "&=", "|=", "^=", ".*", "##",
]
IDENT = re.compile(r"[A-Za-z_$][A-Za-z0-9_$]*")
NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*")
STRING_PREFIX = re.compile(r'(u8|u|U|L)?(R)?"')
CHAR_PREFIX = re.compile(r"(u8|u|U|L)?'")


class Token:
    __slots__ = ("kind", "text", "line")

    def __init__(self, kind, text, line):
        self.kind = kind  # "com", "str", "chr", "id", "num", "op"
        self.text = text
        self.line = line

    def __repr__(self):
        return f"{self.kind}:{self.text}@{self.line}"


def quoted_end(src, i, quote):
    """Index just past the closing quote of a literal whose text starts at i (escapes skipped; an
    unclosed one ends at the line's end)."""
    n = len(src)
    while i < n and src[i] != quote:
        if src[i] == "\\":
            i += 1
        elif src[i] == "\n":
            break
        i += 1
    return i + 1


def comment_end(src, i):
    """Index just past the block comment that opens at i (the text's end when unclosed)."""
    j = src.find("*/", i + 2)
    return len(src) if j < 0 else j + 2


def directive_end(src, i):
    """Index of the newline that ends the directive starting at i, and the newlines it spans: the
    directive runs to the end of its line, backslash continuations and comments included."""
    n, lines = len(src), 0
    while i < n and src[i] != "\n":
        if src[i] == "\\" and i + 1 < n and src[i + 1] == "\n":
            i += 2
            lines += 1
            continue
        if src.startswith("/*", i):
            j = comment_end(src, i)
            lines += src.count("\n", i, j)
            i = j
            continue
        if src.startswith("//", i):
            j = src.find("\n", i)
            return (n if j < 0 else j), lines
        i += 1
    return i, lines


def string_end(src, m):
    """Index just past the string literal matched by STRING_PREFIX at m: R"delim( ... )delim" for a
    raw one."""
    if not m.group(2):
        return quoted_end(src, m.end(), '"')
    k = m.end()
    p = src.find("(", k)
    delim = src[k:p]
    end = src.find(")" + delim + '"', p)
    return len(src) if end < 0 else end + len(delim) + 2


def tokenize(src, comentarios=False):
    """The tokens of a C++ source; comments are kept ("com") only when `comentarios` is true."""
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
            if comentarios:
                tokens.append(Token("com", src[i:j], line))
            i = j
            continue
        if src.startswith("/*", i):
            j = comment_end(src, i)
            if comentarios:
                tokens.append(Token("com", src[i:j], line))
            line += src.count("\n", i, j)
            i = j
            continue
        if c == "#" and at_line_start:
            i, lineas = directive_end(src, i)
            line += lineas
            continue
        at_line_start = False
        m = STRING_PREFIX.match(src, i)
        if m:
            end = string_end(src, m)
            tokens.append(Token("str", src[i:end], line))
            line += src.count("\n", i, end)
            i = end
            continue
        m = CHAR_PREFIX.match(src, i)
        if m:
            end = quoted_end(src, m.end(), "'")
            tokens.append(Token("chr", src[i:end], line))
            i = end
            continue
        m = NUMBER.match(src, i)
        if m:
            tokens.append(Token("num", m.group(0), line))
            i = m.end()
            continue
        m = IDENT.match(src, i)
        if m:
            tokens.append(Token("id", m.group(0), line))
            i = m.end()
            continue
        for p in PUNCT:
            if src.startswith(p, i):
                tokens.append(Token("op", p, line))
                i += len(p)
                break
        else:
            tokens.append(Token("op", c, line))
            i += 1
    return tokens
