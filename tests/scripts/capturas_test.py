#!/usr/bin/env python3
"""The check of silent catch blocks (cmake/capturas.py) on a table of snippets: what it must refuse,
and what only looks like an empty catch (in a comment, a string, a macro) or says why it is empty."""

import os
import subprocess
import sys
import tempfile
import unittest

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(RAIZ, "cmake"))
import capturas  # noqa: E402

# (snippet, lines of the empty catch blocks it must refuse)
CASOS = [
    # Refused: nothing between the braces.
    ("void f() { try { g(); } catch (...) {} }\n", [1]),
    ("void f()\n{\n    try {\n        g();\n    } catch (const ErrorVB &) {\n    }\n}\n", [5]),
    ("try { g(); } catch (const ErrorVB &) { \t\n\n } catch (...) { h(); }\n", [1]),
    ("try { g(); } catch (const A &) { h(); } catch (const B &) {}\n", [1]),
    ("auto l = [] { try { g(); } catch (...) {} };\n", [1]),
    ("X::X() try : a(1) {\n} catch (...) {\n}\n", [2]),
    ('try { g("}"); } catch (const E &e) {\n}\n', [1]),
    ("try {} catch (const std::exception &) {}\ntry {} catch (...) {}\n", [1, 2]),
    # Not refused: a statement, a comment, or no catch block at all.
    ("try { g(); } catch (...) { throw; }\n", []),
    ("try { g(); } catch (const ErrorVB &e) { log(e); }\n", []),
    ("try { g(); } catch (const ErrorVB &) {\n    // A missing table: the default stays.\n}\n", []),
    ("try { g(); } catch (...) { /* the log itself cannot fail louder */ }\n", []),
    ("try { g(); } catch (...) // nothing to lose: a best-effort close\n{\n}\n", []),
    ("// try { g(); } catch (...) {}\n", []),
    ('const char *t = "try { g(); } catch (...) {}";\n', []),
    ('const char *r = R"x(catch (...) {})x";\n', []),
    ("#define SILENCIO try { g(); } catch (...) {}\n", []),
    ("void catcher() {}\nint catch_count = 0;\n", []),
]


class Capturas(unittest.TestCase):
    def test_casos(self):
        for texto, esperadas in CASOS:
            with self.subTest(texto=texto):
                self.assertEqual(capturas.empty_catches(texto), esperadas)

    def test_opcion_en_lugar_del_sello(self):
        script = os.path.join(RAIZ, "cmake", "capturas.py")
        with tempfile.TemporaryDirectory() as d:
            r = subprocess.run([sys.executable, script, "--help"], capture_output=True, text=True, cwd=d)
            self.assertEqual(r.returncode, 2)
            self.assertEqual(os.listdir(d), [])

    def test_programa(self):
        with tempfile.TemporaryDirectory() as d:
            fuente = os.path.join(d, "lectura.cpp")
            with open(fuente, "w", encoding="utf-8") as f:
                f.write("void leer()\n{\n    try {\n        abrir();\n    } catch (...) {\n    }\n}\n")
            sello = os.path.join(d, "ok")
            script = os.path.join(RAIZ, "cmake", "capturas.py")
            r = subprocess.run([sys.executable, script, sello, fuente], capture_output=True, text=True)
            self.assertEqual(r.returncode, 1)
            self.assertIn(f"{fuente}:5: error: empty catch block", r.stderr)
            self.assertFalse(os.path.exists(sello))
            # Left apart with a count: as many pass, one more fails.
            aparte = os.path.join(d, "aparte.txt")
            with open(aparte, "w", encoding="utf-8") as f:
                f.write("# waiting\nlectura.cpp  1  pendiente de su motivo\n")
            r = subprocess.run([sys.executable, script, "--aparte", aparte, sello, fuente], capture_output=True,
                               text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            os.remove(sello)
            with open(fuente, "a", encoding="utf-8") as f:
                f.write("void otra() { try { abrir(); } catch (...) {} }\n")
            r = subprocess.run([sys.executable, script, "--aparte", aparte, sello, fuente], capture_output=True,
                               text=True)
            self.assertEqual(r.returncode, 1)
            self.assertIn(f"{fuente}:8: error: empty catch block", r.stderr)
            self.assertFalse(os.path.exists(sello))
            with open(fuente, "w", encoding="utf-8") as f:
                f.write("void leer()\n{\n    try {\n        abrir();\n    } catch (...) {\n"
                        "        // An optional file: without it the defaults stand.\n    }\n}\n")
            lista = os.path.join(d, "lista.txt")
            with open(lista, "w", encoding="utf-8") as f:
                f.write(fuente + ";")
            r = subprocess.run([sys.executable, script, sello, "@" + lista], capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertTrue(os.path.exists(sello))


if __name__ == "__main__":
    unittest.main()
