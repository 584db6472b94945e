// Office templates filled in their own format (word-processor runs, spreadsheet cells, hostile
// packages), and a reception's analyses on the engine of this run: the state, the generation, the
// record, the deletion and the template rows.
#include "visor_prueba.h"

#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "support/fecha_servidor_prueba.h"
#include "util/archivos_base.h"
#include "viewer/analisis.h"
#include "viewer/plantilla_ooxml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

using namespace Visor;

// Writes a zip package of the given parts.
void escribirZipAnalisis(const QString &ruta, const QList<QPair<QString, QByteArray>> &partes)
{
    // Together with ZIP_TRUNCATE this starts each package empty, so a path used again, as the
    // encoding test does with m.xlsx, holds no part of the earlier package.
    QFile::remove(ruta);
    int err = 0;
    // The function returns void because the ASSERT macros leave it with a plain return. A failed
    // assertion therefore ends only this helper, and the calling test goes on.
    zip_t *z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto &[nombre, datos] : partes) {
        // The last argument, 0, leaves the buffer with the caller: libzip neither copies nor frees
        // it. The bytes are read as late as zip_close, so `partes` has to live, unchanged, until
        // the end of this function; the loop binds by reference for the same reason.
        zip_source_t *s = zip_source_buffer(z, datos.constData(), zip_uint64_t(datos.size()), 0);
        ASSERT_GE(zip_file_add(z, nombre.toUtf8().constData(), s, ZIP_FL_OVERWRITE), 0);
    }
    // The package reaches the disk here, so a part that cannot be written shows up as a failed
    // close and not in the loop.
    ASSERT_EQ(zip_close(z), 0);
}

// The root relationship names the main document part. The sinparte.docx package carries only this
// part, so its relationship points at a document that is not there.
const QByteArray RelsRaizWord =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";

// The body is pasted in as it comes: callers pass finished markup, with the angle brackets of a
// placeholder already escaped (&lt;REC&gt;). The w14 declaration and mc:Ignorable are not used by
// any body here; they are there so that a test can check that filling keeps them to the letter.
QByteArray documentoWord(const QByteArray &cuerpo)
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml" mc:Ignorable="w14"><w:body>)" +
           cuerpo + "</w:body></w:document>";
}

void plantillaWord(const QString &ruta, const QByteArray &cuerpo)
{
    // "<Types/>" is no real content-type list. It is enough for the filling and gives a short
    // value to compare when a test checks that other parts are copied unchanged.
    escribirZipAnalisis(ruta, {{QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")},
                               {QStringLiteral("_rels/.rels"), RelsRaizWord},
                               {QStringLiteral("word/document.xml"), documentoWord(cuerpo)}});
}

// The text of each paragraph of a main document part, and whether the first run of the paragraph
// that holds `buscado` is bold.
struct LecturaWord {
    // One entry for each paragraph element in document order, an empty string for a paragraph
    // without text, so the position in the list is the position in the document.
    QStringList parrafos;
    // Stays false when the part cannot be read or its XML is malformed; `parrafos` may then hold
    // the paragraphs met before the error.
    bool valida = false;
};
// Joins the text of all the runs of a paragraph, so a test can compare what a reader would see
// without regard to how the text is cut into runs. How the runs themselves look is checked on the
// raw XML instead.
LecturaWord leerWord(const QString &ruta)
{
    LecturaWord l;
    bool ok = false;
    const QByteArray xml = LeerParteOoxml(ruta, QStringLiteral("word/document.xml"), &ok);
    if (!ok)
        return l;
    QXmlStreamReader r(xml);
    // True only between the start and the end of a text element, which keeps stray whitespace
    // between other elements out of the result. Text is added to the last paragraph, so this
    // relies on each text element standing inside a paragraph.
    bool enT = false;
    while (!r.atEnd()) {
        r.readNext();
        // name() is the local name without its prefix, so "p" matches w:p. The run properties used
        // in these templates have no local name "p" or "t" and cannot be taken for a paragraph or
        // a text.
        if (r.isStartElement() && r.name() == QLatin1String("p"))
            l.parrafos << QString();
        else if (r.isStartElement() && r.name() == QLatin1String("t"))
            enT = true;
        else if (r.isEndElement() && r.name() == QLatin1String("t"))
            enT = false;
        else if (r.isCharacters() && enT)
            l.parrafos.last() += r.text();
    }
    l.valida = !r.hasError();
    return l;
}

// Two sheets, so that a test can tell the first one, which is filled, from the second, which must
// stay. The order here and the r:id values decide which is first: "Uno" has rId1, which the
// workbook relationships resolve to worksheets/sheet1.xml.
const QByteArray LibroExcel =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Uno" sheetId="1" r:id="rId1"/><sheet name="Dos" sheetId="2" r:id="rId2"/></sheets></workbook>)";
// Targets are relative to the xl folder, where the workbook part lies. One of the bad packages is
// made by replacing the text "worksheets/sheet1.xml" in this constant, so that text has to stay as
// it is for the case to mean anything.
const QByteArray RelsLibro =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";
const QByteArray RelsRaizExcel =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
// The cells refer to these texts by position, from 0: 0 is a placeholder alone, 1 is the same
// placeholder after other text and in another case, 2 is a second placeholder alone. Changing the
// order changes the meaning of every sheet below.
const QByteArray TextosExcel =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3"><si><t>&lt;a.nombre&gt;</t></si><si><t>Cliente: &lt;a.NOMBRE&gt;</t></si><si><t>&lt;b.modelo&gt;</t></si></sst>)";

// Must be defined before Hoja1 and Hoja2, which call it while the constants of this file are being
// initialised.
QByteArray hojaExcel(const QByteArray &filas)
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           filas + "</sheetData></worksheet>";
}

// A1 and B2 hold text 0, B1 and A2 text 1 and C1 text 2, while D1 is the plain number 12 with no
// type. A1 also has style 2, to show that a filled cell keeps its style. The second row repeats
// texts of the first, in the other order.
const QByteArray Hoja1 = hojaExcel(
    R"(<row r="1"><c r="A1" s="2" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1"><v>12</v></c></row>)"
    R"(<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2" t="s"><v>0</v></c></row>)");
// Its only cell points at text 0, the same placeholder as A1 of the first sheet, so a filling that
// went on to the second sheet would be seen at once.
const QByteArray Hoja2 = hojaExcel(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)");

// Only the first sheet can be changed by the caller; the second is always Hoja2. A sheet passed
// here may be in any encoding, because it goes into the package as bytes.
void plantillaExcel(const QString &ruta, const QByteArray &hoja1 = Hoja1)
{
    escribirZipAnalisis(ruta, {{QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")},
                               {QStringLiteral("_rels/.rels"), RelsRaizExcel},
                               {QStringLiteral("xl/workbook.xml"), LibroExcel},
                               {QStringLiteral("xl/_rels/workbook.xml.rels"), RelsLibro},
                               {QStringLiteral("xl/sharedStrings.xml"), TextosExcel},
                               {QStringLiteral("xl/worksheets/sheet1.xml"), hoja1},
                               {QStringLiteral("xl/worksheets/sheet2.xml"), Hoja2}});
}

// The cells of a sheet: reference -> (type, shown text).
QHash<QString, QPair<QString, QString>> celdas(const QString &ruta, const QString &hoja)
{
    // The second member gathers all the text inside a cell, whether it stands in a value or in an
    // inline text. For a cell of type "s" that is the index of the shared text and not the text
    // itself: an untouched B1 reads ("s", "1").
    QHash<QString, QPair<QString, QString>> r;
    QXmlStreamReader x(LeerParteOoxml(ruta, hoja));
    // Holds the reference of the cell being read and is empty between cells, which is how text
    // outside a cell is left out.
    QString ref;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            // The entry is made at the start tag, so an empty cell is present with an empty text.
            // A cell without a type gets an empty type, as D1 does.
            ref = x.attributes().value(QLatin1String("r")).toString();
            r[ref].first = x.attributes().value(QLatin1String("t")).toString();
        } else if (x.isCharacters() && !ref.isEmpty()) {
            r[ref].second += x.text();
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            ref.clear();
        }
    }
    // A malformed sheet fails the calling test here, instead of passing for a sheet with fewer
    // cells.
    EXPECT_FALSE(x.hasError());
    return r;
}

// Each test gets its own folder, removed with the fixture, so the short file names can be repeated
// from test to test.
class PlantillaOoxml : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ruta(const char *n) const { return dir.filePath(QString::fromLatin1(n)); }
};

TEST_F(PlantillaOoxml, WordPlaceholdersSplitOverRunsTakeTheFirstRunsFormatting)
{
    // The first paragraph cuts one placeholder over three runs: "<NOM_", "Equi" and "PO> fin" read
    // together as "<NOM_EquiPO> fin", which matches <NOM_EQUIPO> without regard to case. The
    // second holds one name twice in a single run. The last two paragraphs split "<REC" and ">"
    // between them, and a placeholder must not be joined across paragraphs.
    plantillaWord(
        ruta("m.docx"),
        R"(<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>&lt;NOM_</w:t></w:r><w:r><w:t>Equi</w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t>PO&gt; fin</w:t></w:r></w:p>)"
        R"(<w:p><w:r><w:t xml:space="preserve">Cliente: &lt;nombre&gt; y &lt;NOMBRE&gt;</w:t></w:r></w:p>)"
        R"(<w:p><w:r><w:t>&lt;REC</w:t></w:r></w:p><w:p><w:r><w:t>&gt;</w:t></w:r></w:p>)");
    // The second value has an apostrophe, an ampersand and angle brackets. It has to be escaped
    // when written, or the result would not parse and `valida` would be false.
    const QList<ParPlantilla> pares = {{QStringLiteral("<NOM_EQUIPO>"), QStringLiteral("Torno CNC")},
                                       {QStringLiteral("<NOMBRE>"), QStringLiteral("O'Hara & Hijos <SA>")},
                                       {QStringLiteral("<REC>"), QStringLiteral("X")}};
    QString error;
    ASSERT_TRUE(RellenarWord(ruta("m.docx"), ruta("D1.docx"), pares, &error)) << error.toStdString();
    const LecturaWord l = leerWord(ruta("D1.docx"));
    ASSERT_TRUE(l.valida);
    EXPECT_EQ(l.parrafos, (QStringList{QStringLiteral("Torno CNC fin"),
                                       QStringLiteral("Cliente: O'Hara & Hijos <SA> y O'Hara & Hijos <SA>"),
                                       QStringLiteral("<REC"), QStringLiteral(">")}));
    // The value stands in the bold run; the other runs keep only what followed the placeholder.
    const QByteArray xml = LeerParteOoxml(ruta("D1.docx"), QStringLiteral("word/document.xml"));
    // The raw XML shows where the value went, which the joined paragraph text cannot.
    // xml:space="preserve" matters in the last run: its text now starts with a blank, " fin",
    // which could otherwise be lost.
    EXPECT_TRUE(xml.contains("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Torno CNC</w:t></w:r>"))
        << xml.constData();
    EXPECT_TRUE(xml.contains("<w:i/></w:rPr><w:t xml:space=\"preserve\"> fin</w:t>"));
    // Prefixes and declarations stand as they were; the template is untouched.
    EXPECT_TRUE(xml.contains(
        "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" mc:Ignorable=\"w14\""));
    EXPECT_TRUE(LeerParteOoxml(ruta("m.docx"), QStringLiteral("word/document.xml")).contains("&lt;NOM_"));
    EXPECT_EQ(LeerParteOoxml(ruta("D1.docx"), QStringLiteral("[Content_Types].xml")), QByteArray("<Types/>"));
}

TEST_F(PlantillaOoxml, SpreadsheetWholeCellsOfTheFirstSheetOnly)
{
    plantillaExcel(ruta("m.xlsx"));
    // The case differs from the stored "<a.nombre>" on purpose. The empty value of the second pair
    // must empty its cell, which is not the same as leaving the placeholder in place.
    const QList<ParPlantilla> pares = {{QStringLiteral("<a.Nombre>"), QStringLiteral("O'Hara & Hijos")},
                                       {QStringLiteral("<b.modelo>"), QString()}};
    ASSERT_TRUE(RellenarExcel(ruta("m.xlsx"), ruta("D1.xlsx"), pares));
    const auto c = celdas(ruta("D1.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"));
    // A filled cell turns from a shared text into an inline one. Writing into the shared text
    // instead would change every cell that refers to it, the one in the second sheet included.
    EXPECT_EQ(c[QStringLiteral("A1")],
              qMakePair(QStringLiteral("inlineStr"), QStringLiteral("O'Hara & Hijos")));
    // B1 contains the placeholder but also "Cliente: ", so it is not a whole-cell placeholder and
    // keeps its type and its index.
    EXPECT_EQ(c[QStringLiteral("B1")], qMakePair(QStringLiteral("s"), QStringLiteral("1")));
    EXPECT_EQ(c[QStringLiteral("C1")], qMakePair(QStringLiteral("inlineStr"), QString()));
    EXPECT_EQ(c[QStringLiteral("D1")], qMakePair(QString(), QStringLiteral("12")));
    // A shared text met again in a later row is told the same way.
    EXPECT_EQ(c[QStringLiteral("A2")], qMakePair(QStringLiteral("s"), QStringLiteral("1")));
    EXPECT_EQ(c[QStringLiteral("B2")],
              qMakePair(QStringLiteral("inlineStr"), QStringLiteral("O'Hara & Hijos")));
    EXPECT_TRUE(LeerParteOoxml(ruta("D1.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"))
                    .contains("<c r=\"A1\" s=\"2\" t=\"inlineStr\">"));
    // Compared byte for byte: the second sheet still refers to text 0, so the shared texts checked
    // next must keep that entry too.
    EXPECT_EQ(LeerParteOoxml(ruta("D1.xlsx"), QStringLiteral("xl/worksheets/sheet2.xml")), Hoja2);
    EXPECT_EQ(LeerParteOoxml(ruta("D1.xlsx"), QStringLiteral("xl/sharedStrings.xml")), TextosExcel);
}

// Only the placeholder cells are written anew: every other character of the sheet stays as the
// template had it (quotes, spaces, an inline text), whatever encoding the sheet was written in; a sheet
// not in UTF-8 comes back in UTF-8 and says so.
TEST_F(PlantillaOoxml, SpreadsheetKeepsEveryOtherCharacterInAnyEncoding)
{
    // The details are there to be lost by a careless rewrite: single and double quotes mixed, two
    // blanks before t, a line break and indentation, an inline text with accents and an empty cell
    // closed in its own tag.
    const QString filas = QStringLiteral("<sheetData>\n  <row r='1'><c r='A1'  t=\"s\"><v>0</v></c> <c "
                                         "r='B1' t='inlineStr'><is><t>Año Ñandú</t>"
                                         "</is></c><c r=\"C1\"/></row></sheetData></worksheet>");
    const QString raiz = QStringLiteral("<worksheet xmlns=\"http://schemas.openxmlformats.org/"
                                        "spreadsheetml/2006/main\">");
    const QString lleno = QStringLiteral("<c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                                         "Peña &amp; Cía</t></is></c>");
    // The same sheet with just the placeholder cell exchanged. The new cell is written with double
    // quotes, while the r='B1' next to it keeps its single ones.
    const QString esperadoSinDeclaracion =
        raiz + QString(filas).replace(QStringLiteral("<c r='A1'  t=\"s\"><v>0</v></c>"), lleno);
    struct Caso {
        const char *nombre;
        QByteArray hoja;
        QString esperado;
    };
    const QString utf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
    const QString latin1 = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n");
    const QString utf16 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\n");
    // The length is given because these bytes are data and not text: FF FE marks UTF-16 with the
    // low byte first, the order in which the loop below writes each unit. For "ñ", U+00F1, it adds
    // F1 and then 00.
    QByteArray enUtf16("\xFF\xFE", 2);
    for (const QChar c : utf16 + raiz + filas) {
        enUtf16 += char(c.unicode() & 0xFF);
        enUtf16 += char(c.unicode() >> 8);
    }
    // The input changes its encoding but the cells do not. Only the declaration may differ on the
    // way out: ISO-8859-1 and UTF-16 become UTF-8, standalone="yes" stays where the input had it
    // and is not added where it was missing, and a sheet without a declaration gets none.
    const Caso casos[] = {
        {"sin declaración", (raiz + filas).toUtf8(), esperadoSinDeclaracion},
        {"UTF-8", (utf8 + raiz + filas).toUtf8(), utf8 + esperadoSinDeclaracion},
        {"UTF-8 con marca", "\xEF\xBB\xBF" + (utf8 + raiz + filas).toUtf8(), utf8 + esperadoSinDeclaracion},
        {"ISO-8859-1", (latin1 + raiz + filas).toLatin1(),
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + esperadoSinDeclaracion},
        {"UTF-16", enUtf16, utf8 + esperadoSinDeclaracion},
    };
    const QList<ParPlantilla> pares = {{QStringLiteral("<A.NOMBRE>"), QStringLiteral("Peña & Cía")}};
    for (const Caso &c : casos) {
        plantillaExcel(ruta("m.xlsx"), c.hoja);
        QString error;
        ASSERT_TRUE(RellenarExcel(ruta("m.xlsx"), ruta("D.xlsx"), pares, &error))
            << c.nombre << error.toStdString();
        EXPECT_EQ(
            QString::fromUtf8(LeerParteOoxml(ruta("D.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"))),
            c.esperado)
            << c.nombre;
    }
}

// Each package is tried twice, over an existing output and without one, because a failure has to
// leave the folder exactly as it was in both situations.
TEST_F(PlantillaOoxml, HostilePackagesLeaveNoFile)
{
    QFile basura(ruta("basura.docx"));
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    basura.write("no soy un zip");
    basura.close();
    escribirZipAnalisis(ruta("sinparte.docx"), {{QStringLiteral("_rels/.rels"), RelsRaizWord}});
    escribirZipAnalisis(ruta("roto.docx"),
                        {{QStringLiteral("word/document.xml"), QByteArray("<w:document><w:p>")}});
    escribirZipAnalisis(
        ruta("entidades.docx"),
        {{QStringLiteral("word/document.xml"),
          QByteArray("<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaa\">]>") + documentoWord("")}});
    // The body alone is ten bytes over the limit for a part, so the size is exceeded whatever the
    // wrapping adds. Blanks compress well and keep the package itself small.
    escribirZipAnalisis(ruta("enorme.docx"), {{QStringLiteral("word/document.xml"),
                                               documentoWord(QByteArray(int(LimiteParteOoxml) + 10, ' '))}});
    // The relationship of the first sheet climbs out of the package folder. It must be refused,
    // not resolved to some path or skipped in favour of the second sheet.
    escribirZipAnalisis(ruta("fuera.xlsx"),
                        {{QStringLiteral("xl/workbook.xml"), LibroExcel},
                         {QStringLiteral("xl/_rels/workbook.xml.rels"),
                          QByteArray(RelsLibro).replace("worksheets/sheet1.xml", "../../../etc/passwd")}});
    // "falta.docx" is never created, so the list also covers a template that does not exist.
    const char *casos[] = {"basura.docx", "sinparte.docx", "roto.docx", "entidades.docx",
                           "enorme.docx", "fuera.xlsx",    "falta.docx"};
    for (const char *c : casos) {
        // An earlier filling of the same name stays as it was.
        QFile previo(ruta("salida"));
        ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
        previo.write("anterior");
        previo.close();
        QString error;
        const QString origen = ruta(c);
        // The function is chosen by the ending of the source; the output is called plain "salida"
        // in both cases. The pairs are empty, so the refusal cannot come from a value.
        const bool hecho = origen.endsWith(QLatin1String("xlsx"))
                               ? RellenarExcel(origen, ruta("salida"), {}, &error)
                               : RellenarWord(origen, ruta("salida"), {}, &error);
        EXPECT_FALSE(hecho) << c;
        EXPECT_FALSE(error.isEmpty()) << c;
        ASSERT_TRUE(previo.open(QIODevice::ReadOnly)) << c;
        EXPECT_EQ(previo.readAll(), "anterior") << c;
        previo.close();
        // The name of the intermediate file beside the output. It has to be gone after a failure
        // as well, not only after a success.
        EXPECT_FALSE(QFile::exists(ruta("salida.kdtmp"))) << c;
        // Without an earlier one, a failed filling leaves no file.
        ASSERT_TRUE(QFile::remove(ruta("salida")));
        const bool otra = origen.endsWith(QLatin1String("xlsx"))
                              ? RellenarExcel(origen, ruta("salida"), {}, &error)
                              : RellenarWord(origen, ruta("salida"), {}, &error);
        EXPECT_FALSE(otra) << c;
        EXPECT_FALSE(QFile::exists(ruta("salida"))) << c;
    }
}

// ---- The analyses of a reception, on this run's engine ------------------------------------------

const QString RecAnalisis = QStringLiteral("000300000456A");
// Paths passed to the shell opener, in order. It is a global because the opener is a plain
// function pointer: a lambda that captured the fixture could not be converted to one. SetUp has to
// clear it, or paths from an earlier test would remain.
QStringList g_abiertosAnalisis;

// Gives each test one reception with its equipment, a program folder of its own, a fixed server
// date and an opener that only notes what it is asked to open, so no document is launched.
class AnalisisRecepcion : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        ASSERT_TRUE(programa.isValid());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        g_abiertosAnalisis.clear();
        ToziJix2::fijarAbridorShell(+[](const QString &r, int) {
            g_abiertosAnalisis << r;
            return true;
        });
        // Fixes the server clock at 5 March 2024, 10:15:30, which lets a test compare the recorded
        // date exactly. It is built on the database connection of the base fixture, so it comes
        // after the base SetUp.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30)));
        prueba::Documento d;
        d.id = RecAnalisis;
        d.nombre = QStringLiteral("O'HARA & HIJOS");
        alta(d);
        // The code is padded with three blanks here and has none in the equipment row below. The
        // generation must join the two all the same, or the model and the equipment placeholders
        // would come out wrong.
        ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET CODIGOMANT = '   EQ-7' WHERE IDCOMPROBANTE = ") +
                 v(RecAnalisis));
        ejecutar(QStringLiteral("INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION, serie, modelo) VALUES "
                                "('EQ-7', 'Torno CNC', 'S-1', 'M-200')"));
    }
    void TearDown() override
    {
        // Released before the base TearDown because it was built on that fixture's database; the
        // opener and the program folder are global and are reset so that the next test does not
        // inherit them.
        servidor.reset();
        ToziJix2::fijarAbridorShell(nullptr);
        ModGlobal::FijarCarpetaPrograma(QString());
        ConVisor::TearDown();
    }
    // Adds a template row and returns its id. MAX(ID) is the new row as long as ids grow and
    // nothing else inserts in between, which holds inside one test. Calling it again with the same
    // key adds another row.
    int plantilla(const QString &clave, const QString &ruta)
    {
        ejecutar(QStringLiteral(
                     "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX) VALUES ('DATOS', %1, "
                     "'Modelo', %2)")
                     .arg(v(clave), vn(ruta)));
        return filas(QStringLiteral("SELECT MAX(ID) AS ID FROM TA_CONFIGURACION"))
            .first()[QStringLiteral("ID")]
            .CLng();
    }
    // Gives an empty hash when the reception has no record, which is how the tests tell "never
    // recorded" from a record with empty columns. More than one row is a failure.
    QHash<QString, Valor> registro()
    {
        const auto f = filas(QStringLiteral("SELECT * FROM V_MV_CPTE_ANALISIS WHERE TC = 'REC'"));
        EXPECT_LE(f.size(), 1);
        return f.value(0);
    }
    QTemporaryDir programa;
    // Kept apart from the program folder, so that counting the files here shows whether a
    // generation wrote anything beside the templates.
    QTemporaryDir modelos;
    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
};

TEST_F(AnalisisRecepcion, StateFollowsTheRecord)
{
    EXPECT_EQ(EstadoDeAnalisis(RecAnalisis).texto, QStringLiteral("La REC no tiene análisis relacionados."));
    EXPECT_EQ(EstadoDeAnalisis(RecAnalisis).posicion, 1);
    // Only the damage analysis is set, with id 5. That moves the position from 1 to 2, the place
    // of the technical one.
    analisis(RecAnalisis, QStringLiteral("5"), QString());
    EXPECT_TRUE(EstadoDeAnalisis(RecAnalisis)
                    .texto.startsWith(QStringLiteral("La REC tiene análisis de daño relacionado. ")));
    EXPECT_EQ(EstadoDeAnalisis(RecAnalisis).posicion, 2);
    // An id of 0 counts as no analysis, yet the state is complete: the technical analysis alone
    // closes the reception, whether or not a damage one is on record.
    ejecutar(QStringLiteral("UPDATE V_MV_CPTE_ANALISIS SET id_analisisdanos = 0, id_analisistecnico = 6"));
    EXPECT_TRUE(EstadoDeAnalisis(RecAnalisis).completo());
    EXPECT_TRUE(
        EstadoDeAnalisis(RecAnalisis).texto.endsWith(QStringLiteral(" No pueden cargarse más análisis.")));
}

TEST_F(AnalisisRecepcion, GenerationFillsOpensAndRecordsInOrder)
{
    // The ending is in upper case on purpose: it must be accepted as a spreadsheet and carried
    // over as it is to the generated file.
    plantillaExcel(modelos.filePath(QStringLiteral("danos.XLSX")));
    plantillaWord(
        modelos.filePath(QStringLiteral("tec.docx")),
        R"(<w:p><w:r><w:t>&lt;NOMBRE&gt; &lt;MODELO&gt; &lt;REC&gt; &lt;EQUIPO&gt;</w:t></w:r></w:p>)");
    const int danos = plantilla(QStringLiteral("TEMPLATE_ANALISIS_1_DANOS"),
                                modelos.filePath(QStringLiteral("danos.XLSX")));
    const int tec =
        plantilla(QStringLiteral("TEMPLATE_ANALISIS_2_TEC"), modelos.filePath(QStringLiteral("tec.docx")));

    ASSERT_TRUE(ImprimirReporteDeAnalisis(QString::number(danos), RecAnalisis, QStringLiteral("D")));
    // The name is the kind letter, the reception and the ending of the template: "D" +
    // "000300000456A" + ".XLSX".
    const QString archivoD = CarpetaRec() + QStringLiteral("D") + RecAnalisis + QStringLiteral(".XLSX");
    EXPECT_EQ(g_abiertosAnalisis, QStringList{archivoD});
    EXPECT_TRUE(CarpetaRec().startsWith(programa.path()));
    const auto c = celdas(archivoD, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(c[QStringLiteral("A1")].second, QStringLiteral("O'HARA & HIJOS"));
    EXPECT_EQ(c[QStringLiteral("C1")].second, QStringLiteral("M-200"));
    EXPECT_EQ(QDir(modelos.path()).entryList(QDir::Files).size(), 2); // nothing beside the templates
    EXPECT_TRUE(registro().isEmpty()); // the generation records nothing by itself

    // Recording is a separate call that comes after a successful generation. It takes the kind and
    // the template id, and the date comes from the fixed server clock.
    RegistrarAnalisis(RecAnalisis, QString::fromLatin1(TipoAnalisisDanos), danos);
    auto r = registro();
    EXPECT_EQ(r[QStringLiteral("ID_ANALISISDANOS")].CLng(), danos);
    EXPECT_EQ(r[QStringLiteral("FECHA_ANALISISDANOS")].CDate(),
              QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30)));
    EXPECT_EQ(EstadoDeAnalisis(RecAnalisis).posicion, 2);

    ASSERT_TRUE(ImprimirReporteDeAnalisis(QString::number(tec), RecAnalisis, QStringLiteral("T")));
    // The second kind goes into the same row. `registro` accepts one row at most, and the damage
    // id checked below must survive this call.
    RegistrarAnalisis(RecAnalisis, QString::fromLatin1(TipoAnalisisTecnico), tec);
    r = registro();
    EXPECT_EQ(r[QStringLiteral("ID_ANALISISDANOS")].CLng(), danos);
    EXPECT_EQ(r[QStringLiteral("ID_ANALISISTECNICO")].CLng(), tec);
    EXPECT_TRUE(EstadoDeAnalisis(RecAnalisis).completo());
    // The placeholders come out in the order of the template: name, model, reception, equipment.
    // The equipment reads "EQ-7" after a single blank, so the padding stored in the reception is
    // gone.
    EXPECT_EQ(leerWord(CarpetaRec() + QStringLiteral("T") + RecAnalisis + QStringLiteral(".docx")).parrafos,
              QStringList{QStringLiteral("O'HARA & HIJOS M-200 ") + RecAnalisis + QStringLiteral(" EQ-7")});
    EXPECT_EQ(ArchivosDeAnalisis(RecAnalisis).size(), 2);
    EXPECT_TRUE(dialogos->inesperados().isEmpty());
}

TEST_F(AnalisisRecepcion, RefusalsTellTheOperatorAndLeaveNoFile)
{
    // A folder with a valid ending: a test for existence alone would accept it, so the check has
    // to ask for a file.
    QDir(modelos.path()).mkdir(QStringLiteral("carpeta.docx"));
    QFile guion(modelos.filePath(QStringLiteral("x.sh")));
    ASSERT_TRUE(guion.open(QIODevice::WriteOnly));
    guion.close();
    QFile binario(modelos.filePath(QStringLiteral("viejo.doc")));
    ASSERT_TRUE(binario.open(QIODevice::WriteOnly));
    binario.close();
    // Starts with the letters "PK" like a real package but is none. It passes the checks on name
    // and ending and fails only while being filled, hence a different message from the others.
    QFile roto(modelos.filePath(QStringLiteral("roto.docx")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("PK no");
    roto.close();
    struct Caso {
        QString ruta;
        QString comienzo;
    };
    const QString falta = modelos.filePath(QStringLiteral("falta.docx"));
    const Caso casos[] = {
        {QString(), QStringLiteral("El análisis seleccionado no tiene un documento modelo")},
        {falta, QStringLiteral("No se encuentra el archivo \r\n") + falta},
        {modelos.filePath(QStringLiteral("carpeta.docx")), QStringLiteral("No se encuentra el archivo ")},
        {modelos.filePath(QStringLiteral("x.sh")), QStringLiteral("Solo puede usar como modelo")},
        {modelos.filePath(QStringLiteral("viejo.doc")), QStringLiteral("El modelo ")},
        {modelos.filePath(QStringLiteral("roto.docx")), QStringLiteral("No se pudo generar el archivo")},
    };
    // Every round adds a row under the same key, and the id just returned picks the right one. The
    // answer is queued before the call because the refusal shows a dialog during it.
    for (const Caso &c : casos) {
        const int id = plantilla(QStringLiteral("TEMPLATE_ANALISIS_1_X"), c.ruta);
        dialogos->responder(vbOK);
        EXPECT_FALSE(ImprimirReporteDeAnalisis(QString::number(id), RecAnalisis, QStringLiteral("D")))
            << c.ruta.toStdString();
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(c.comienzo))
            << dialogos->ultimo().texto.toStdString();
        EXPECT_TRUE(ArchivosDeAnalisis(RecAnalisis).isEmpty());
    }
    EXPECT_TRUE(g_abiertosAnalisis.isEmpty());
    EXPECT_TRUE(dialogos->inesperados().isEmpty());
}

TEST_F(AnalisisRecepcion, HostileReceptionIdentifiersTouchNoFile)
{
    plantillaWord(modelos.filePath(QStringLiteral("m.docx")), "<w:p/>");
    const int id =
        plantilla(QStringLiteral("TEMPLATE_ANALISIS_1_X"), modelos.filePath(QStringLiteral("m.docx")));
    // A file outside the folder of the reception whose name starts with the kind letter. It must
    // still be there after all the identifiers have been tried.
    QFile fuera(programa.filePath(QStringLiteral("Dx.docx")));
    ASSERT_TRUE(fuera.open(QIODevice::WriteOnly));
    fuera.close();
    // Separators of both styles and parent folders could lead to another folder, "*" and "?" could
    // match other files if used as a pattern, and an empty identifier would leave just "D.docx".
    // Generating, listing and deleting must each refuse them.
    for (const char *rec : {"../x", "..", "a/b", "a\\b", "*", "?", ""}) {
        const QString r = QString::fromLatin1(rec);
        EXPECT_FALSE(ImprimirReporteDeAnalisis(QString::number(id), r, QStringLiteral("D"))) << rec;
        EXPECT_TRUE(ArchivosDeAnalisis(r).isEmpty()) << rec;
        EXPECT_FALSE(EliminarAnalisis(QStringLiteral("D") + r + QStringLiteral(".docx"))) << rec;
    }
    EXPECT_TRUE(QFile::exists(programa.filePath(QStringLiteral("Dx.docx"))));
    EXPECT_TRUE(g_abiertosAnalisis.isEmpty());
}

TEST_F(AnalisisRecepcion, DeletingClearsTheKindsColumnsAndFile)
{
    plantillaWord(modelos.filePath(QStringLiteral("m.docx")), "<w:p/>");
    const int id =
        plantilla(QStringLiteral("TEMPLATE_ANALISIS_1_X"), modelos.filePath(QStringLiteral("m.docx")));
    ASSERT_TRUE(ImprimirReporteDeAnalisis(QString::number(id), RecAnalisis, QStringLiteral("D")));
    const QString archivo = QStringLiteral("D") + RecAnalisis + QStringLiteral(".docx");
    // Without a record row the file stays.
    dialogos->responder(vbYes);
    // Even with a yes from the operator nothing is deleted, because there is no record row to
    // clear. The false result and the file still in place go together.
    EXPECT_FALSE(EliminarAnalisis(archivo));
    EXPECT_TRUE(QFile::exists(CarpetaRec() + archivo));
    // Both kinds are recorded, with the same template id, so that the checks below can tell
    // clearing one kind from clearing the whole row.
    RegistrarAnalisis(RecAnalisis, QString::fromLatin1(TipoAnalisisDanos), id);
    RegistrarAnalisis(RecAnalisis, QString::fromLatin1(TipoAnalisisTecnico), id);
    dialogos->responder(vbNo);
    EXPECT_FALSE(EliminarAnalisis(archivo));
    dialogos->responder(vbYes);
    EXPECT_TRUE(EliminarAnalisis(archivo));
    // The kind and the number in the question are taken from the file name: "D" gives "daños" and
    // the rest, without the ending, is the reception.
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Esta seguro de eliminar el informe de daños Nro ") + RecAnalisis);
    EXPECT_FALSE(QFile::exists(CarpetaRec() + archivo));
    const auto r = registro();
    // Only the damage columns are cleared. The technical id is still there, so the reception stays
    // complete, and the state text still opens with the damage sentence.
    EXPECT_EQ(r[QStringLiteral("ID_ANALISISDANOS")].CLng(), 0);
    EXPECT_TRUE(r[QStringLiteral("FECHA_ANALISISDANOS")].esNull());
    EXPECT_EQ(r[QStringLiteral("ID_ANALISISTECNICO")].CLng(), id);
    EXPECT_TRUE(EstadoDeAnalisis(RecAnalisis).completo());
    EXPECT_TRUE(EstadoDeAnalisis(RecAnalisis)
                    .texto.startsWith(QStringLiteral("La REC tiene análisis de daño relacionado. \r\n")));
}

TEST_F(AnalisisRecepcion, TemplateKeysAndRows)
{
    // In the second name the outer blanks go, inner blanks become "_", the quotes and "%" are
    // dropped and "_" stays, so " %_" at the end gives "__". In the third, 40 digits are cut to
    // 32. The prefix is not part of that limit.
    const std::pair<const char *, const char *> claves[] = {
        {"Informe taller", "TEMPLATE_ANALISIS_1_Informe_taller"},
        {"  Daño 'grave' %_ ", "TEMPLATE_ANALISIS_1_Daño_grave__"},
        {"1234567890123456789012345678901234567890", "TEMPLATE_ANALISIS_1_12345678901234567890123456789012"},
    };
    for (const auto &[nombre, clave] : claves)
        EXPECT_EQ(ClaveTemplateAnalisis(QString::fromUtf8(nombre), true), QString::fromUtf8(clave)) << nombre;

    // With an empty id the row is looked up by its key, so saving the same name twice leaves one
    // row with the later path. The key is stored in upper case here, unlike the value
    // ClaveTemplateAnalisis returns.
    ASSERT_TRUE(GrabarTemplateAnalisis(QString(), QStringLiteral("Informe taller"),
                                       QStringLiteral("/m/a.docx"), true));
    ASSERT_TRUE(GrabarTemplateAnalisis(QString(), QStringLiteral("Informe taller"),
                                       QStringLiteral("/m/b.docx"), true));
    auto f = filas(QStringLiteral(
        "SELECT ID, CLAVE, VALOR, VALORAUX FROM TA_CONFIGURACION WHERE CLAVE LIKE 'TEMPLATE%'"));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0][QStringLiteral("CLAVE")].textoNoNulo(),
              QStringLiteral("TEMPLATE_ANALISIS_1_INFORME_TALLER"));
    EXPECT_EQ(f[0][QStringLiteral("VALORAUX")].textoNoNulo(), QStringLiteral("/m/b.docx"));
    const QString id = f[0][QStringLiteral("ID")].textoNoNulo();
    const QString largo = QString(40, QLatin1Char('n'));
    // With an id the row itself is changed: kind 1 becomes 2 and the key is built anew from the
    // name. The key takes 32 of the 40 letters, while VALOR keeps the full name.
    ASSERT_TRUE(GrabarTemplateAnalisis(id, largo, QStringLiteral("/m/c.xlsx"), false));
    f = filas(QStringLiteral("SELECT CLAVE, VALOR FROM TA_CONFIGURACION WHERE CLAVE LIKE 'TEMPLATE%'"));
    EXPECT_EQ(f[0][QStringLiteral("CLAVE")].textoNoNulo(),
              QStringLiteral("TEMPLATE_ANALISIS_2_") + QString(32, QLatin1Char('n')));
    EXPECT_EQ(f[0][QStringLiteral("VALOR")].textoNoNulo(), largo);
    EXPECT_EQ(TipoDeClave(f[0][QStringLiteral("CLAVE")].textoNoNulo()), QStringLiteral("Tec."));
    EXPECT_EQ(TipoDeClave(QStringLiteral("template_analisis_1_x")), QStringLiteral("Daño"));

    dialogos->responder(vbOK);
    EXPECT_FALSE(GrabarTemplateAnalisis(QString(), QStringLiteral("  "), QStringLiteral("/m/a.docx"), true));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe informar el nombre del análisis!"));

    // The key prefix is matched literally: "_" is no wildcard.
    plantilla(QStringLiteral("TEMPLATEXANALISIS_1_OTRO"), QStringLiteral("/m/o.docx"));
    plantilla(QStringLiteral("TEMPLATE_ANALISIS_1_DANOS"), QStringLiteral("/m/d.docx"));
    // One damage template is left, the one just added, because the edit above turned the first row
    // into a technical one. That row is the single technical template counted at the end.
    const auto danos = PlantillasDeAnalisis(QString::fromLatin1(TipoAnalisisDanos));
    ASSERT_EQ(danos.size(), 1);
    EXPECT_EQ(danos[0].ruta, QStringLiteral("/m/d.docx"));
    EXPECT_EQ(PlantillasDeAnalisis(QString::fromLatin1(TipoAnalisisTecnico)).size(), 1);
}

TEST_F(AnalisisRecepcion, SamplesMatchTheTypedTextLiterally)
{
    // Returns "(falta)" when the marker is not in the list, so a marker that is present with an
    // empty value can be told from one that is missing.
    auto ejemplo = [](const QList<ParMarcador> &pares, const QString &marcador) {
        for (const ParMarcador &p : pares)
            if (p.marcador.compare(marcador, Qt::CaseInsensitive) == 0)
                return p.valor;
        return QStringLiteral("(falta)");
    };
    // "0456" stands in the middle of 000300000456A, so the typed text is looked for anywhere in
    // the identifier. An empty text finds the only reception there is.
    EXPECT_EQ(ejemplo(EjemplosDeMarcadores(QStringLiteral("0456")), QStringLiteral("<a.NOMBRE>")),
              QStringLiteral("O'HARA & HIJOS"));
    EXPECT_EQ(ejemplo(EjemplosDeMarcadores(QString()), QStringLiteral("<a.IDCOMPROBANTE>")), RecAnalisis);
    // Read as wildcards, "%", "_" and "0003_" would all match the reception, and an apostrophe put
    // unquoted into the statement would break it. Taken literally none matches, and the marker
    // comes back with an empty value.
    for (const char *t : {"%", "_", "0'4", "0003_"})
        EXPECT_EQ(ejemplo(EjemplosDeMarcadores(QString::fromLatin1(t)), QStringLiteral("<a.NOMBRE>")),
                  QString())
            << t;
    EXPECT_EQ(ejemplo(EjemplosDeMarcadores(QString()), QStringLiteral("<b.modelo>")),
              QStringLiteral("M-200"));
}

} // namespace
