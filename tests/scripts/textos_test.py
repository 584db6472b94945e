#!/usr/bin/env python3
"""The program's texts read as written: no text in src/ or app/ shows the marks of a text converted
twice or read in the wrong encoding ("Ã³" for "ó", "Â" before a sign, the replacement character), no
Latin-1 conversion takes a literal holding accents (UTF-8 bytes read one by one), and no upper-case
word carries a lower-case accented letter inside it, except the few the program shows that way."""

import os
import re
import sys
import unittest

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXTENSIONES = (".cpp", ".h", ".json", ".ui", ".ini", ".txt", ".sql")

# Mojibake: the UTF-8 bytes of "á".."ñ", "¿", "°"... read as Latin-1 or Windows-1252, and the
# replacement character of bytes that were no UTF-8.
DOBLE = re.compile("[ÃÂ][\u0080-\u00bf]|â€|\ufffd")
LATIN1 = re.compile(r'(fromLatin1|QLatin1String|QLatin1StringView)\s*\(\s*"[^"\n]*[^\x00-\x7f][^"\n]*"')
MEZCLA = re.compile(r"\b[A-ZÁÉÍÓÚÑ]{2,}[áéíóúñ][A-ZÁÉÍÓÚÑ]+\b")
# Upper-case words the program shows with a lower-case accented letter, as its messages are written.
COMO_SE_ESCRIBEN = {"ATENCIóN"}


def faltas(texto):
    r = [m.group(0) for m in DOBLE.finditer(texto)]
    r += [m.group(0) for m in LATIN1.finditer(texto)]
    r += [m.group(0) for m in MEZCLA.finditer(texto) if m.group(0) not in COMO_SE_ESCRIBEN]
    return r


class Textos(unittest.TestCase):
    def test_el_revisor_reconoce_cada_falta(self):
        casos = [
            ('QStringLiteral("ATENCIÃ³N")', 1),
            ('QStringLiteral("NÂ° de comprobante")', 1),
            ('QStringLiteral("Descripci\ufffdn")', 1),
            ('QString::fromLatin1("Descripción")', 1),
            ('QLatin1String("Año")', 1),
            ('QStringLiteral("DESCRIPCIóN")', 1),
            ('QStringLiteral("ATENCIÓN"), QStringLiteral("Descripción"), QLatin1String("DATOS")', 0),
            ('QStringLiteral("ATENCIóN: Este proceso renumerará")', 0),
            ('QString::fromLatin1(texto) // "ñ" typed apart', 0),
        ]
        for texto, cuantas in casos:
            with self.subTest(texto=texto):
                self.assertEqual(len(faltas(texto)), cuantas, faltas(texto))

    def test_los_textos_del_programa(self):
        encontradas = []
        for carpeta in ("src", "app"):
            for base, _, archivos in os.walk(os.path.join(RAIZ, carpeta)):
                for nombre in archivos:
                    if not nombre.endswith(EXTENSIONES):
                        continue
                    ruta = os.path.join(base, nombre)
                    with open(ruta, encoding="utf-8", errors="replace") as f:
                        for n, linea in enumerate(f, 1):
                            for falta in faltas(linea):
                                encontradas.append(f"{os.path.relpath(ruta, RAIZ)}:{n}: {falta}")
        self.assertEqual(encontradas, [], "\n".join(encontradas))


if __name__ == "__main__":
    sys.exit(unittest.main())
