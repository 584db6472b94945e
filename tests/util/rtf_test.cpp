// The RTF reader and writer of rich-text notes.
#include "util/rtf.h"

#include <gtest/gtest.h>

namespace {

using Rtf::Alineacion;
using Rtf::Documento;
using Rtf::Parrafo;
using Rtf::Tramo;

// Leaves all formatting at its defaults, so each test sets only what it needs to differ.
Tramo tramoRtf(const char *texto)
{
    Tramo t;
    t.texto = QString::fromUtf8(texto);
    return t;
}

TEST(RtfLectura, FormatoDeLoQueEscribeUnProcesadorDeTexto)
{
    const Documento d = Rtf::Leer(QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil Courier "
        "New;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0;}\\viewkind4\\uc1 \\pard\\f0\\fs20 Cambio de \\b aceite\\b0  y "
        "\\cf1\\f1\\fs24 filtro\\cf0\\f0\\fs20\\par\r\n"
        "\\pard\\qc\\i centrado\\i0\\par\r\n"
        "{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 \\ul "
        "uno\\ulnone\\par\r\n"
        "{\\pntext\\f0\\'B7\\tab}dos\\par\r\n"
        "\\pard\\qr n\\'ba 2 \\u8364? fin\\par\r\n}"));
    // Five \par give five paragraphs; the last one does not open an empty sixth.
    ASSERT_EQ(d.parrafos.size(), 5);
    EXPECT_EQ(d.texto(), QString::fromUtf8("Cambio de aceite y filtro\ncentrado\nuno\ndos\nnº 2 € fin"));
    const Parrafo &p0 = d.parrafos[0];
    // A new run begins where the formatting changes: "Cambio de ", "aceite", " y " and "filtro".
    ASSERT_EQ(p0.tramos.size(), 4);
    EXPECT_FALSE(p0.tramos[0].negrita);
    EXPECT_EQ(p0.tramos[0].fuente, QStringLiteral("Arial"));
    // \fs counts half points, so \fs20 is 10 points and \fs24 is 12.
    EXPECT_EQ(p0.tramos[0].tamano, 10);
    EXPECT_TRUE(p0.tramos[1].negrita);
    EXPECT_EQ(p0.tramos[1].texto, QStringLiteral("aceite"));
    EXPECT_EQ(p0.tramos[3].texto, QStringLiteral("filtro"));
    EXPECT_EQ(p0.tramos[3].fuente, QStringLiteral("Courier New"));
    EXPECT_EQ(p0.tramos[3].tamano, 12);
    // The first entry of the colour table is empty and has number 0, so \cf1 is the red one.
    EXPECT_EQ(p0.tramos[3].color, 0xFF0000u);
    EXPECT_EQ(p0.alineacion, Alineacion::Izquierda);
    EXPECT_EQ(d.parrafos[1].alineacion, Alineacion::Centro);
    EXPECT_TRUE(d.parrafos[1].tramos[0].cursiva);
    EXPECT_FALSE(d.parrafos[1].vineta);
    EXPECT_TRUE(d.parrafos[2].vineta);
    EXPECT_TRUE(d.parrafos[2].tramos[0].subrayado);
    // This paragraph has no \pard before it, so it keeps the bullet of the one above; the \pard of
    // the next paragraph removes it.
    EXPECT_TRUE(d.parrafos[3].vineta);
    EXPECT_FALSE(d.parrafos[4].vineta);
    EXPECT_EQ(d.parrafos[4].alineacion, Alineacion::Derecha);
}

TEST(RtfLectura, TextoQueNoEsRtfYFuentesDaniadas)
{
    // Text without the RTF header is returned as plain text, braces included. Damaged RTF must
    // still give up its text: groups left open, even a font table, are read as text up to the end,
    // and extra closing braces are ignored.
    struct CasoRtf {
        const char *nombre;
        const char *fuente;
        const char *texto;
    } casos[] = {
        {"texto llano", "texto {llano}\r\nsegunda 'línea'", "texto {llano}\nsegunda 'línea'"},
        {"vacío", "", ""},
        {"grupos sin cerrar", "{\\rtf1 Hola {\\b mundo", "Hola mundo"},
        {"llaves de más", "{\\rtf1 Hola}} y más}", "Hola y más"},
        {"barra al final", "{\\rtf1 Hola\\", "Hola"},
        {"escape cortado", "{\\rtf1 Hola \\'e", "Hola e"},
        {"tabla de fuentes sin cerrar", "{\\rtf1{\\fonttbl{\\f0 Arial;}Texto perdido", "Arial;Texto perdido"},
        {"grupo omitido sin cerrar", "{\\rtf1{\\*\\algo Nota", "Nota"},
    };
    for (const CasoRtf &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Rtf::Leer(QString::fromUtf8(c.fuente)).texto(), QString::fromUtf8(c.texto));
    }
}

TEST(RtfEscritura, IdaYVueltaConCaracteresEspeciales)
{
    Documento d;
    Parrafo a;
    a.tramos << tramoRtf("L'Amour {llaves} \\barra\\ ");
    Tramo negrita = tramoRtf("año Ñandú €\tñ");
    negrita.negrita = true;
    negrita.fuente = QStringLiteral("Times New Roman");
    // Half a point can be stored, since sizes are written in half points: 13.5 becomes 27.
    negrita.tamano = 13.5;
    negrita.color = 0x0080FF;
    a.tramos << negrita;
    Tramo linea = tramoRtf("antes");
    // A line separator inside the run must come back as that character and not as a new paragraph.
    linea.texto += QChar(0x2028);
    linea.texto += QStringLiteral("después 😀 '");
    linea.cursiva = true;
    linea.subrayado = true;
    a.tramos << linea;
    Parrafo b;
    b.alineacion = Alineacion::Centro;
    b.vineta = true;
    b.tramos << tramoRtf("viñeta");
    // Used twice: after a centred bullet, whose formatting it must not take over, and at the end,
    // where an empty paragraph is easily lost.
    Parrafo vacio;
    Parrafo c;
    c.alineacion = Alineacion::Justificada;
    // Consists only of characters with a meaning in RTF, so one that is written without an escape
    // would damage the groups around it.
    c.tramos << tramoRtf("}{\\'");
    d.parrafos << a << b << vacio << c << vacio;

    const QString fuente = Rtf::Escribir(d);
    EXPECT_TRUE(Rtf::EsRtf(fuente));
    // Whole documents are compared, so the formatting and the division into runs must survive as
    // well as the text.
    EXPECT_EQ(Rtf::Leer(fuente), d) << fuente.toStdString();
}

} // namespace
