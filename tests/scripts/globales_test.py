#!/usr/bin/env python3
"""The check of registered globals (cmake/globales.py) on a table of hostile snippets: what it must
refuse, and what only looks like a global (in a comment, a string, a function body, a constant)."""

import os
import subprocess
import sys
import tempfile
import unittest

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(RAIZ, "cmake"))
import globales  # noqa: E402

# (snippet, names it must refuse)
CASOS = [
    # Only looks like a global.
    ("// int gComentario = 0;\n", []),
    ("/* static int x;\n int y; */ const int z = 1;\n", []),
    ('const char *const t = "int gTexto = 0;";\n', []),
    ('const QString s = QStringLiteral(R"x(int g = 0; }{)x");\n', []),
    ("const char c = '{';\nconst char d = '\\'';\n", []),
    ("#define X int gMacro = 0;\\\n  int gOtro;\nconst int n = 1'000'000;\n", []),
    ("static const QStringList tabla = {QStringLiteral(\"a\"), QStringLiteral(\"b\")};\n", []),
    ("static const char *const nombres[] = {\"a\", \"b\"};\n", []),
    ("constexpr int kMax = 3;\ninline constexpr const char *Clave = \"x\";\n", []),
    ("const auto f = [] { static int n = 0; return ++n; };\n", []),
    ("void f() { static int n; int m; }\n", []),
    ("auto f() -> int { static int x; return x; }\n", []),
    ("Foo::Foo() : a(1), b{2} { static int q; }\n", []),
    ("template <typename T> T cero() { static T t{}; return t; }\n", []),
    ("extern int gExterna;\nextern QString gOtra;\n", []),
    ("int &ref = otra;\n", []),
    ("int f(int a, const QString &b = QString());\nvoid g(QString);\nstatic QString nombre();\n", []),
    ("void f(const std::function<void(int)> &g = {});\nX h(Ventas::Estado &e, QLabel *l);\n", []),
    ("bool operator==(const A &, const A &);\n", []),
    ("class QWidget;\nstruct Z { int a = 0; };\nenum class E { A, B };\nusing T = int;\n", []),
    ("struct Y { static const int k = 1; static inline const QString c = {}; static void f(); };\n", []),
    ("class A { Q_OBJECT public: A(); signals: void x(); private slots: void y(); };\n", []),
    ("std::mutex g_mutex;\n", []),
    ("KD_GLOBAL(bool, gMaderera, false);\nKD_GLOBAL(QString, gTop);\n", []),
    ("QWidget *g_w = nullptr;\nKD_REINICIO(g_w, [] { g_w = nullptr; });\n", []),
    ("static const bool registrado = ::EstadoGlobal::registrar(\"x\", [] { x = 1; });\n", []),
    # Real mutable globals.
    ("int gReal = 0;\n", ["gReal"]),
    ("namespace { QString gOculta; }\n", ["gOculta"]),
    ("namespace a::b { inline bool gB = false; }\n", ["gB"]),
    ("static std::vector<int> gV{1, 2};\nstd::vector<int> gW(3, 0);\n", ["gV", "gW"]),
    ("std::function<void(int)> gHook;\n", ["gHook"]),
    ("QString s(QStringLiteral(\"x\"));\n", ["s"]),
    ("auto f = [] { return 1; };\n", ["f"]),
    ("template <typename T> struct X { static int n; };\n", ["n"]),
    ("struct Y { int a = 0; static inline int b = 0; void f() { static int z; } };\n", ["b"]),
    ("int Clase::contador = 0;\n", ["contador"]),
    ("struct { int a; } gEstado;\n", ["gEstado"]),
    ("const char *gPuntero = \"x\";\nstatic const char *nombres[] = {\"a\"};\n", ["gPuntero", "nombres"]),
    ("void (*gFn)(int) = nullptr;\nint (Clase::*gMiembro)(int) = nullptr;\n", ["gFn", "gMiembro"]),
    ("Q_DECLARE_METATYPE(Foo)\nint gTrasMacro;\n", ["gTrasMacro"]),
    ("Q_GLOBAL_STATIC(QString, gQt)\n", ["gQt"]),
    ("std::atomic<int> gContador{0};\nthread_local int gHilo;\n", ["gContador", "gHilo"]),
    ("extern \"C\" { int gC; }\n", ["gC"]),
    ("std::map<QString, int> gMapa = {{\"a\", 1}};\n", ["gMapa"]),
    ("QWidget *g_w = nullptr;\nKD_REINICIO(g_otro, [] {});\n", ["g_w"]),
    ("static int gTras; // KD_GLOBAL(int, gTras)\n", ["gTras"]),
    ("auto f(int a[3]) -> int { return a[0]; }\nint gDespues;\n", ["gDespues"]),
    ("void g() {}\nQString gTrasFuncion;\n", ["gTrasFuncion"]),
]


class Globales(unittest.TestCase):
    def test_casos(self):
        for texto, esperados in CASOS:
            with self.subTest(texto=texto):
                self.assertEqual([n for n, _, _ in globales.check_text(texto)], esperados)

    def test_linea_del_aviso(self):
        self.assertEqual(globales.check_text("// a\n/* b\n c */\nint gTercera;\n"), [("gTercera", 4, "espacio")])

    def test_locales_solo_se_listan(self):
        texto = "int cuenta() { static int n = 0; static const int k = 2; return ++n + k; }\n"
        self.assertEqual(globales.check_text(texto), [])
        self.assertEqual([n for n, _, k in globales.check_text(texto, True)], ["n"])

    def test_programa(self):
        with tempfile.TemporaryDirectory() as d:
            fuente = os.path.join(d, "estado.cpp")
            with open(fuente, "w", encoding="utf-8") as f:
                f.write("namespace {\nint gCuenta = 0;\n}\n")
            sello = os.path.join(d, "ok")
            script = os.path.join(RAIZ, "cmake", "globales.py")
            r = subprocess.run([sys.executable, script, sello, fuente], capture_output=True, text=True)
            self.assertEqual(r.returncode, 1)
            self.assertIn(f"{fuente}:2: error: mutable global 'gCuenta'", r.stderr)
            self.assertFalse(os.path.exists(sello))
            aparte = os.path.join(d, "aparte.txt")
            with open(aparte, "w", encoding="utf-8") as f:
                f.write("# left apart\nestado.cpp gCuenta  # its owner registers it\n")
            r = subprocess.run([sys.executable, script, "--aparte", aparte, sello, fuente], capture_output=True,
                               text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertTrue(os.path.exists(sello))


if __name__ == "__main__":
    unittest.main()
