#!/usr/bin/env python3
"""Refuses a mutable variable with static storage outside the registry of global state.

Every global the program keeps (platform/estado_global.h) is declared through KD_GLOBAL, which
records how reiniciarTodo() puts it back. This check reads the sources with the shared C++ tokenizer
(tokens_cpp.py: comments, string and character literals, raw strings and preprocessor lines never
count as code) and follows the braces, and fails, listing each one as "file:line: error: ...", on:
  - a variable defined at namespace scope (in a named or unnamed namespace, or none) that is not
    const: `int n;`, `static QString s;`, `inline bool b = false;`, `std::vector<X> v{...};`,
    `int Clase::contador = 0;`, `struct { ... } estado;`, a pointer that is not itself const
    (`const char *p`), Q_GLOBAL_STATIC;
  - a static data member of a class that is not const (`static int n;`, `static inline int n = 0;`).
A variable that a KD_REINICIO of the same file names is registered. Constants (const, constexpr),
synchronisation objects (std::mutex, std::once_flag, QMutex...: no state to put back), references,
extern declarations, functions, types, and what a function body holds (its local statics included)
are not refused. KD_GLOBAL, KD_REINICIO and KD_GANCHO are the registry's own forms.

Usage: globales.py [--locales] [--aparte <list>] <stamp> <file>|@<list of files, ";" between>...
The stamp ("-" for none) is written only when the check passes. --locales lists, without failing,
the mutable function-local statics as well. --aparte names a file of variables left apart, one
"path name" a line, each with the reason it is not registered yet.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tokens_cpp import Token, tokenize  # noqa: E402

# ---- Declarations ---------------------------------------------------------------------------------

CLOSE = {"(": ")", "[": "]", "{": "}"}
REGISTRY = {"KD_GLOBAL", "KD_REINICIO", "KD_GANCHO"}
GLOBAL_STATIC = re.compile(r"^Q_GLOBAL_STATIC")
MACRO = re.compile(r"^(Q_|QT_)[A-Z0-9_]*$|^[A-Z][A-Z0-9]*_[A-Z0-9_]+$")
NOT_VARIABLE_START = {
    "using", "typedef", "namespace", "static_assert", "friend", "extern", "asm", "export",
    "concept", "module", "import", "return",
}
TAG = {"class", "struct", "union", "enum"}
SPECIFIERS = {
    "static", "inline", "thread_local", "constinit", "volatile", "mutable", "register",
    "unsigned", "signed", "typename", "virtual", "explicit",
}
# Synchronisation objects hold no state to put back.
SYNC = {"mutex", "recursive_mutex", "shared_mutex", "timed_mutex", "once_flag", "QMutex", "QRecursiveMutex",
        "QReadWriteLock"}
TYPE_GROUPS = {"decltype", "alignas", "__attribute__", "__declspec", "requires", "noexcept", "sizeof"}


def skip_group(tokens, i):
    """Index just past the bracket group that opens at tokens[i]."""
    depth = 0
    while i < len(tokens):
        t = tokens[i].text
        if tokens[i].kind == "op" and t in CLOSE:
            depth += 1
        elif tokens[i].kind == "op" and t in (")", "]", "}"):
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def skip_angles(tokens, i):
    """Index just past the template argument list that opens at tokens[i] ("<")."""
    depth = 0
    while i < len(tokens):
        t = tokens[i]
        if t.kind == "op" and t.text in ("(", "[", "{"):
            i = skip_group(tokens, i)
            continue
        if t.kind == "op" and t.text == "<":
            depth += 1
        elif t.kind == "op" and t.text == ">":
            depth -= 1
        elif t.kind == "op" and t.text == ">>":
            depth -= 2
        elif t.kind == "op" and t.text in (";", "}"):
            return i
        i += 1
        if depth <= 0:
            return i
    return i


def top_level(decl):
    """The items of a declaration outside brackets and template argument lists, as (index, token)."""
    out = []
    i = 0
    while i < len(decl):
        t = decl[i]
        if t.kind == "op" and t.text in CLOSE:
            out.append((i, t))
            i = skip_group(decl, i)
            continue
        if t.kind == "op" and t.text == "<" and i > 0 and decl[i - 1].kind == "id" and decl[i - 1].text != "operator":
            out.append((i, t))
            i = skip_angles(decl, i)
            continue
        out.append((i, t))
        i += 1
    return out


def strip_prefixes(decl):
    """The declaration without attributes, template headers and macro calls before it."""
    changed = True
    while changed and decl:
        changed = False
        t = decl[0]
        if t.kind == "op" and t.text == "[" and len(decl) > 1 and decl[1].text == "[":
            decl = decl[skip_group(decl, 0):]
            changed = True
        elif t.kind == "id" and t.text == "template":
            j = 1
            if j < len(decl) and decl[j].text == "<":
                j = skip_angles(decl, j)
            decl = decl[j:]
            changed = True
        elif t.kind == "id" and t.text in ("alignas", "__attribute__", "__declspec") and len(decl) > 1 and decl[1].text == "(":
            decl = decl[skip_group(decl, 1):]
            changed = True
        elif t.kind == "id" and MACRO.match(t.text) and not GLOBAL_STATIC.match(t.text) and t.text not in REGISTRY:
            if len(decl) > 1 and decl[1].text == "(":
                decl = decl[skip_group(decl, 1):]
            else:
                decl = decl[1:]
            changed = True
        elif t.kind == "id" and t.text == "requires" and len(decl) > 1 and decl[1].text == "(":
            decl = decl[skip_group(decl, 1):]
            changed = True
    return decl


def member_pointer(inner):
    """Whether the tokens open a pointer-to-member declarator: "Clase::*", "a::b::*"."""
    k = 0
    while k + 1 < len(inner) and inner[k].kind == "id" and inner[k + 1].text == "::":
        k += 2
    return k > 0 and k < len(inner) and inner[k].text == "*"


def paren_is_parameters(group):
    """Whether the tokens inside a top-level (...) of a declaration read as a parameter list."""
    inner = group[1:-1]
    if not inner:
        return True
    if len(inner) == 1 and inner[0].text == "void":
        return True
    first = inner[0]
    if first.kind in ("num", "str", "chr") or first.text in ("{", "[", "-", "!", "~", "&", "+", "nullptr", "true", "false", "this"):
        return False
    # Split into items at top-level commas; an item that holds a call, a member access or a literal
    # before any default argument is an expression: the parentheses initialise a variable.
    items, cur, depth = [], [], 0
    # Template argument lists ("std::function<void(int)>") are part of a parameter's type.
    flat, k = [], 0
    while k < len(inner):
        t = inner[k]
        if t.kind == "op" and t.text == "<" and k > 0 and inner[k - 1].kind == "id":
            end = skip_angles(inner, k)
            flat.append(Token("id", "<>", t.line))
            k = end
            continue
        flat.append(t)
        k += 1
    for t in flat:
        if t.kind == "op" and t.text in ("(", "[", "{"):
            depth += 1
        elif t.kind == "op" and t.text in (")", "]", "}"):
            depth -= 1
        if depth == 0 and t.kind == "op" and t.text == ",":
            items.append(cur)
            cur = []
        else:
            cur.append(t)
    items.append(cur)
    for item in items:
        for k, t in enumerate(item):
            if t.kind == "op" and t.text == "=":
                break
            if t.kind in ("num", "str", "chr"):
                return False
            if t.kind == "op" and t.text in (".", "->", "+", "-", "/", "%", "?", "||", "&&", "==", "!="):
                return False
            if t.kind == "op" and t.text == "(" and k > 0 and item[k - 1].kind == "id" and item[k - 1].text not in TYPE_GROUPS:
                return False
    return True


def classify(decl, in_class):
    """None when the declaration defines no mutable variable; else (name, line)."""
    decl = strip_prefixes(decl)
    if not decl:
        return None
    first = decl[0]
    if first.kind == "id" and GLOBAL_STATIC.match(first.text):
        if in_class:
            return None
        inner = decl[2:] if len(decl) > 2 else []
        name = inner[2].text if len(inner) > 2 else first.text
        return (name, first.line)
    if first.kind == "id" and (first.text in NOT_VARIABLE_START or first.text in REGISTRY):
        return None
    if first.kind == "op" and first.text in ("~",):
        return None
    if first.kind == "id" and first.text == "operator":
        return None
    # Drop the initializer: from the first top-level "=" on (default member initialisers too).
    items = top_level(decl)
    cut = len(decl)
    for k, (idx, t) in enumerate(items):
        if t.kind == "op" and t.text == "=" and not (k > 0 and items[k - 1][1].text == "operator"):
            cut = idx
            break
    head = decl[:cut]
    items = [(i, t) for (i, t) in top_level(head)]
    words = {t.text for _, t in items if t.kind == "id"}
    if words & SYNC and not any(t.text in ("*", "&") for _, t in items):
        return None
    if "constexpr" in words or "consteval" in words or "operator" in words:
        return None
    if in_class and "static" not in words:
        return None
    # A type definition or declaration with no declarator: "struct X;", "enum class E : int".
    if items and items[0][1].text in TAG and not any(t.text == "{" for _, t in items):
        ids = [t for _, t in items if t.kind == "id" and t.text not in TAG and t.text not in SPECIFIERS]
        ops = [t for _, t in items if t.kind == "op" and t.text not in ("::", ":")]
        if len(ids) <= 2 and not ops:
            return None
    # A brace group at top level is a class body ("struct { ... } x") or a brace initializer (x{...}).
    brace = [k for k, (_, t) in enumerate(items) if t.text == "{"]
    if brace:
        k = brace[0]
        before = [t for _, t in items[:k]]
        if any(t.text in TAG for t in before):
            # struct X { ... } declarators: what follows the body declares the variables.
            rest = head[skip_group(head, items[k][0]):]
            if not rest:
                return None
            spec = [t for t in before if t.text in ("const",)]
            return judge(rest, top_level(rest), bool(spec), typed=True)
        head = head[: items[k][0]]
        items = top_level(head)
    return judge(head, items, False)


def judge(head, items, const_specified, typed=False):
    """Decides on the specifiers and first declarator of a declaration with its initializer cut off."""
    if not items:
        return None
    # Only the first declarator: cut at the first top-level comma.
    for k, (_, t) in enumerate(items):
        if t.kind == "op" and t.text == ",":
            items = items[:k]
            break
    # Parentheses at top level: parameters (a function) or a parenthesised initializer / declarator.
    parens = [(k, i) for k, (i, t) in enumerate(items) if t.text == "("]
    name_tok = None
    for k, i in parens:
        prev = items[k - 1][1] if k > 0 else None
        if prev is not None and prev.kind == "id" and prev.text in TYPE_GROUPS:
            continue
        group = head[i: skip_group(head, i)]
        inner = group[1:-1]
        if inner and inner[0].text in ("*", "&", "&&", "^") or member_pointer(inner):
            # A declarator in parentheses: pointer to function or to array.
            stars = [j for j, t in enumerate(inner) if t.text in ("*", "&", "&&")]
            last = stars[-1]
            if inner[last].text in ("&", "&&"):
                return None
            after = inner[last + 1:]
            if any(t.text == "const" for t in after):
                return None
            ids = [t for t in after if t.kind == "id"]
            if not ids:
                return None
            # A function returning a pointer to function: "(*f(int))(double)".
            if any(t.text == "(" for t in after):
                return None
            return (ids[-1].text, ids[-1].line)
        if prev is None or (prev.kind != "id" and prev.text not in (">", "]")):
            return None
        if paren_is_parameters(group):
            return None
        name_tok = prev
        items = items[:k]
        break
    toks = [t for _, t in items]
    # Arrays: "name[...]" — the name is what stands before the first top-level "[".
    for k, t in enumerate(toks):
        if t.text == "[":
            toks = toks[:k]
            break
    if not toks:
        return None
    if name_tok is None:
        name_tok = toks[-1]
        if name_tok.kind != "id":
            return None
        toks = toks[:-1]
    else:
        toks = toks[:-1]
    # Qualified name (Clase::miembro): the declarator is the whole qualified id.
    while len(toks) >= 2 and toks[-1].text == "::" and toks[-2].kind == "id":
        toks = toks[:-2]
    while toks and toks[-1].text == "::":
        toks = toks[:-1]
    if not toks and not typed:
        return None  # no type: a call or a constructor's declaration
    if name_tok.text in SPECIFIERS or name_tok.text in ("const", "void", "auto") or name_tok.text in TAG:
        return None
    ptr = [j for j, t in enumerate(toks) if t.text in ("*", "&", "&&")]
    if ptr:
        last = ptr[-1]
        if toks[last].text in ("&", "&&"):
            return None
        if any(t.text == "const" for t in toks[last + 1:]):
            return None
        return (name_tok.text, name_tok.line)
    if const_specified or any(t.text == "const" for t in toks):
        return None
    if not typed and not any(t.kind == "id" and t.text not in SPECIFIERS for t in toks):
        return None
    return (name_tok.text, name_tok.line)


# ---- Scopes ---------------------------------------------------------------------------------------


def scan(tokens, locales=False):
    """The mutable variables with static storage: a list of (name, line, kind)."""
    found = []
    reinicios = set()  # names that a KD_REINICIO of the file puts back
    pos = [0]

    def block(closing, in_class):
        decl = []
        i = pos[0]
        while i < len(tokens):
            t = tokens[i]
            if t.kind == "op" and t.text == "}" and closing:
                pos[0] = i + 1
                return
            if t.kind == "op" and t.text == ";":
                r = classify(decl, in_class)
                if r:
                    found.append((r[0], r[1], "clase" if in_class else "espacio"))
                decl = []
                i += 1
                continue
            if in_class and t.kind == "id" and t.text in ("public", "private", "protected", "signals", "slots", "Q_SIGNALS", "Q_SLOTS") and not decl:
                # Access labels.
                j = i + 1
                while j < len(tokens) and tokens[j].kind == "id" and tokens[j].text in ("slots", "Q_SLOTS"):
                    j += 1
                if j < len(tokens) and tokens[j].text == ":":
                    i = j + 1
                    continue
            if t.kind == "id" and GLOBAL_STATIC.match(t.text) and not decl and not in_class:
                j = i + 1
                if j < len(tokens) and tokens[j].text == "(":
                    args = tokens[j + 1: skip_group(tokens, j) - 1]
                    names = [args[k + 1] for k, a in enumerate(args[:-1]) if a.text == "," and args[k + 1].kind == "id"]
                    found.append((names[0].text if names else t.text, t.line, "espacio"))
                    j = skip_group(tokens, j)
                if j < len(tokens) and tokens[j].text == ";":
                    j += 1
                i = j
                continue
            if t.kind == "id" and (MACRO.match(t.text) or t.text in REGISTRY) and not GLOBAL_STATIC.match(t.text) and not decl:
                # A macro call standing as a declaration, with or without its semicolon.
                j = i + 1
                if j < len(tokens) and tokens[j].text == "(":
                    j = skip_group(tokens, j)
                if t.text == "KD_REINICIO" and i + 2 < len(tokens) and tokens[i + 2].kind == "id":
                    reinicios.add(tokens[i + 2].text)
                if t.text in REGISTRY or (j < len(tokens) and tokens[j].text == ";"):
                    if j < len(tokens) and tokens[j].text == ";":
                        j += 1
                    i = j
                    continue
                if j < len(tokens) and (tokens[j].kind == "id" and tokens[j].text in ("class", "struct", "namespace", "enum", "union", "template", "extern", "inline", "static", "using", "typedef") or tokens[j].text in ("}", "#")):
                    i = j
                    continue
            if t.kind == "op" and t.text in ("(", "["):
                end = skip_group(tokens, i)
                decl.extend(tokens[i:end])
                i = end
                continue
            if t.kind == "op" and t.text == "{":
                kind = brace_kind(decl)
                if kind == "namespace":
                    pos[0] = i + 1
                    block(True, False)
                    i = pos[0]
                    decl = []
                    continue
                if kind == "class":
                    pos[0] = i + 1
                    block(True, True)
                    end = pos[0]
                    # Keep the body as a placeholder so that declarators after it are judged.
                    decl.append(Token("op", "{", t.line))
                    decl.append(Token("op", "}", tokens[end - 1].line))
                    i = end
                    continue
                if kind == "enum":
                    end = skip_group(tokens, i)
                    decl.append(Token("op", "{", t.line))
                    decl.append(Token("op", "}", t.line))
                    i = end
                    continue
                if kind == "function":
                    end = skip_group(tokens, i)
                    if locales:
                        for name, line in local_statics(tokens[i + 1: end - 1]):
                            found.append((name, line, "local"))
                    decl = []
                    i = end
                    # A function body ends the declaration; a stray ";" after it is harmless.
                    continue
                # An initializer: part of the declaration. Anything but the rest of an expression or
                # the end of the declaration after it means it was a function body after all.
                end = skip_group(tokens, i)
                decl.extend(tokens[i:end])
                if end < len(tokens) and tokens[end].text not in (";", ",", "(", ")", ".", "->", "}", "[", "+", "-"):
                    decl = []
                i = end
                continue
            decl.append(t)
            i += 1
        pos[0] = i

    block(False, False)
    return [f for f in found if f[2] == "local" or f[0] not in reinicios]


def brace_kind(decl):
    """What a "{" after the declaration so far opens: namespace, class, enum, function or init."""
    d = strip_prefixes(decl)
    if not d:
        return "init" if decl else "function"  # a bare block (never at namespace scope in practice)
    words = [t.text for t in d]
    if words[0] == "namespace" or words[:2] == ["inline", "namespace"]:
        return "namespace"
    if words[0] == "extern" and len(d) > 1 and d[1].kind == "str" and len(d) == 2:
        return "namespace"
    items = top_level(d)
    if "=" in [t.text for _, t in items if t.kind == "op"]:
        return "init"
    tags = [t.text for _, t in items if t.text in TAG]
    if tags and not any(t.text == "(" for _, t in items):
        return "enum" if tags[0] == "enum" else "class"
    # A parameter list followed by qualifiers, a trailing return type or a member initialiser list.
    last = d[-1]
    paren_seen = False
    for k, (i, t) in enumerate(items):
        if t.text == "(":
            prev = items[k - 1][1] if k > 0 else None
            if prev is not None and prev.kind == "id" and prev.text in TYPE_GROUPS:
                continue
            group = d[i: skip_group(d, i)]
            if paren_is_parameters(group) or (prev is not None and prev.text in (">", "operator")):
                paren_seen = True
            elif prev is not None and prev.kind == "id":
                # "T x(args) {" cannot be; "Foo::Foo() : a(1), b{2} {" has ":" before.
                paren_seen = paren_seen or any(tt.text == ":" for _, tt in items[:k])
        if t.text == ":" and paren_seen:
            # Member initialiser list: "{" after an identifier (or ">") initialises a member.
            return "init" if last.kind == "id" or last.text == ">" else "function"
    if paren_seen or last.text == ")":
        return "function"
    return "init"


def local_statics(body):
    """Mutable statics declared in a function body (lambdas and nested blocks included)."""
    out = []
    k = 0
    while k < len(body):
        t = body[k]
        if t.kind == "id" and t.text in ("static", "thread_local") and (k == 0 or body[k - 1].text in (";", "{", "}", ")", ":")):
            j = k
            decl = []
            depth = 0
            while j < len(body):
                tt = body[j]
                if tt.text in ("(", "[", "{"):
                    depth += 1
                elif tt.text in (")", "]", "}"):
                    depth -= 1
                if depth == 0 and tt.text == ";":
                    break
                if depth < 0:
                    break
                decl.append(tt)
                j += 1
            words = {tt.text for tt in decl}
            if not ({"constexpr", "const"} & words) or "*" in words:
                r = classify(decl, False)
                if r:
                    out.append(r)
            k = j
        k += 1
    return out


def check_text(text, locales=False):
    return scan(tokenize(text), locales)


def read_apart(path):
    """The variables left apart: "path name" per line, "#" to the end of a line a comment."""
    apart = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if len(line) == 2:
                apart.add((line[0], line[1]))
    return apart


def main(argv):
    locales = False
    apart = set()
    while argv and argv[0].startswith("--"):
        if argv[0] == "--locales":
            locales = True
            argv = argv[1:]
        elif argv[0] == "--aparte" and len(argv) > 1:
            apart = read_apart(argv[1])
            argv = argv[2:]
        else:
            break
    if len(argv) < 1:
        print(__doc__, file=sys.stderr)
        return 2
    stamp, files = argv[0], []
    for a in argv[1:]:
        if a.startswith("@"):
            with open(a[1:], encoding="utf-8") as f:
                files.extend(x for x in f.read().split(";") if x.strip())
        else:
            files.append(a)
    errors, notes = [], []
    for path in files:
        path = path.strip()
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for name, line, kind in check_text(text, locales):
            if any(path.replace("\\", "/").endswith("/" + a) or path == a for a, n in apart if n == name):
                continue
            if kind == "local":
                notes.append(f"{path}:{line}: note: function-local static '{name}' holds state")
            elif kind == "clase":
                errors.append(f"{path}:{line}: error: static data member '{name}' is mutable state outside "
                              "the registry: make it const, or a namespace-scope KD_GLOBAL")
            else:
                errors.append(f"{path}:{line}: error: mutable global '{name}' outside the registry: "
                              "declare it with KD_GLOBAL (platform/estado_global.h) or make it const")
    for n in notes:
        print(n)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"globales: {len(errors)} mutable variable(s) outside the registry", file=sys.stderr)
        return 1
    if stamp != "-":
        with open(stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
