#!/usr/bin/env python3
"""The check of values spliced into statement texts (cmake/valores_ligados.py) on a table of
snippets: the escapers it must refuse outside the data layer, what only names them (a comment, a
string, another word), and the data layer and the list of files left apart."""

import os
import subprocess
import sys
import tempfile
import unittest

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(RAIZ, "cmake"))
import valores_ligados  # noqa: E402

# (snippet, names it must refuse)
CASOS = [
    ('sql = QStringLiteral("SELECT * FROM T WHERE A = ") + DB_Dll::SQLValue(a);\n', ["SQLValue"]),
    ("q += gDB_Dll().SQLValue2(v, QStringLiteral(\"'\"));\n", ["SQLValue2"]),
    ("const QString t = DB_Dll::TextoEntreApostrofes(texto);\n", ["TextoEntreApostrofes"]),
    ("auto f = &DB_Dll::SQLValue;\nusing DB_Dll::SQLValue2;\n", ["SQLValue", "SQLValue2"]),
    ("x = SQLValue(a) +\n    SQLValue(b);\n", ["SQLValue", "SQLValue"]),
    # Only names them.
    ("// DB_Dll::SQLValue(a) is the data layer's own\n", []),
    ("/* SQLValue2(v) */ int n = 0;\n", []),
    ('const char *ayuda = "use SQLValue(x)";\n', []),
    ("#define CITA(x) DB_Dll::SQLValue(x)\n", []),
    ("QString SQLValueDeTexto(); int TextoEntreApostrofesN = 0; x.SQLValues();\n", []),
    ("rs.Open(QStringLiteral(\"SELECT * FROM T WHERE A = ?\"), cn, {Valor(a)});\n", []),
]


class ValoresLigados(unittest.TestCase):
    def test_casos(self):
        for texto, esperados in CASOS:
            with self.subTest(texto=texto):
                self.assertEqual([n for n, _ in valores_ligados.spliced(texto)], esperados)

    def test_linea_del_aviso(self):
        self.assertEqual(valores_ligados.spliced("// a\n/* b\n c */\nx = SQLValue(v);\n"), [("SQLValue", 4)])

    def test_programa(self):
        with tempfile.TemporaryDirectory() as d:
            def fuente(ruta):
                p = os.path.join(d, ruta)
                os.makedirs(os.path.dirname(p), exist_ok=True)
                with open(p, "w", encoding="utf-8") as f:
                    f.write("QString s()\n{\n    return DB_Dll::SQLValue(a);\n}\n")
                return p

            capa = fuente("src/db/db_dll.cpp")
            visor = fuente("src/viewer/filtros.cpp")
            informe = fuente("src/accounting/informe.cpp")
            sello = os.path.join(d, "ok")
            script = os.path.join(RAIZ, "cmake", "valores_ligados.py")
            r = subprocess.run([sys.executable, script, sello, capa, visor, informe], capture_output=True,
                               text=True)
            self.assertEqual(r.returncode, 1)
            self.assertIn(f"{visor}:3: error: 'SQLValue' writes a value", r.stderr)
            self.assertIn(f"{informe}:3: error:", r.stderr)
            self.assertNotIn(capa, r.stderr)  # the data layer's own
            self.assertFalse(os.path.exists(sello))
            aparte = os.path.join(d, "aparte.txt")
            with open(aparte, "w", encoding="utf-8") as f:
                f.write("# left apart\nsrc/accounting/informe.cpp  selección del informe, no SQL\n"
                        "src/viewer/filtros.cpp\n"  # no reason: does not count
                        "src/ya/ligado.cpp  pendiente de ligar\n")  # no longer uses them: ignored
            r = subprocess.run([sys.executable, script, "--aparte", aparte, sello, capa, visor, informe],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 1)
            self.assertIn(visor, r.stderr)
            self.assertNotIn(informe, r.stderr)
            with open(aparte, "a", encoding="utf-8") as f:
                f.write("src/viewer/filtros.cpp  pendiente de ligar\n")
            r = subprocess.run([sys.executable, script, "--aparte", aparte, sello, capa, visor, informe],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertTrue(os.path.exists(sello))


if __name__ == "__main__":
    unittest.main()
