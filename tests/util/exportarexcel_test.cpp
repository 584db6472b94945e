// The spreadsheet export: the workbook written is read back from its zip (unzip -p) and XML parts.
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "support/dialogos_prueba.h"
#include "support/entorno_prueba.h"
#include "util/avisoprogreso.h"
#include "util/exportarexcel.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryFile>
#include <QXmlStreamReader>

using namespace ModExportarExcel;

namespace {

// One cell as the sheet keeps it: the value (shared strings resolved), and its style's number
// format, boldness, fill colour and border.
struct Celda {
    // Raw text of the value for a number, the resolved shared string for a text. It stays empty
    // for a cell that has a style but no value, as C1 in the header does.
    QString valor;
    // Decides how the value is read: a text cell keeps an index into the shared strings, any other
    // cell its literal value.
    bool esTexto = false;
    QString formato;
    bool negrita = false;
    // The fill's foreground colour as eight hex digits, alpha first: FF0000FF is opaque blue.
    // Empty when the fill has no rgb colour.
    QString relleno;
    bool borde = false;
};

struct HojaLeida {
    // A cell has an entry only if the sheet has an element for it, so contains() tells a cell that
    // was never written from one written blank, while value() gives an empty Celda for both.
    QMap<QString, Celda> celdas; // by reference: "A1"
    QMap<int, double> anchos;    // by 1-based column, in characters
    // Filled only for the columns that carry a style of their own, which is how a format shows on
    // a column without rows.
    QMap<int, QString> formatoColumna;
    bool apaisada = false;
};

// Returns the bytes of one part of the workbook by running unzip, which must be on the path; -p
// sends the part to standard output with no file names around it. The call blocks for up to 30
// seconds. A part that gives no output comes back empty, and the readers below then find no
// elements in it.
QByteArray parteDelZip(const QString &zip, const QString &parte)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, parte});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// The workbook's first sheet, read back.
HojaLeida leerHoja(const QString &xlsx)
{
    HojaLeida hoja;
    // Kept in file order, because a text cell refers to its string by position: each t element
    // must add exactly one entry, an empty string included.
    QStringList compartidos;
    {
        QXmlStreamReader x(parteDelZip(xlsx, QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"t")
                compartidos << x.readElementText();
    }
    // Styles: number formats (4 is the built-in "#,##0.00"), fonts, fills, borders and the cell formats.
    QMap<int, QString> formatos{{0, QStringLiteral("General")}, {4, QStringLiteral("#,##0.00")}};
    // Fonts, fills and borders have no ids in the file. A cell format names them by position, so
    // these lists must get one entry per element, in order, even when the element says nothing of
    // interest.
    QList<bool> fuentesNegritas;
    QStringList rellenos;
    QList<bool> bordes;
    struct Xf {
        int formato, fuente, relleno, borde;
    };
    QList<Xf> xfs;
    {
        QXmlStreamReader x(parteDelZip(xlsx, QStringLiteral("xl/styles.xml")));
        // The last collection entered. It is needed because the same element names turn up in
        // several places: an xf under cellStyleXfs, for example, must not be counted among the
        // cellXfs, or every style index after it would be shifted.
        QString seccion;
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto a = x.attributes();
            const auto n = x.name();
            if (n == u"fonts" || n == u"fills" || n == u"borders" || n == u"cellXfs" || n == u"cellStyleXfs")
                seccion = n.toString();
            else if (n == u"numFmt")
                formatos[a.value(QLatin1String("numFmtId")).toInt()] =
                    a.value(QLatin1String("formatCode")).toString();
            else if (n == u"font")
                fuentesNegritas << false;
            else if (n == u"b" && seccion == u"fonts")
                fuentesNegritas.last() = true;
            else if (n == u"fill")
                rellenos << QString();
            else if (n == u"fgColor" && seccion == u"fills")
                rellenos.last() = a.value(QLatin1String("rgb")).toString();
            else if (n == u"border")
                bordes << false;
            else if (seccion == u"borders" && (n == u"left" || n == u"top") &&
                     a.hasAttribute(QLatin1String("style")))
                bordes.last() = true;
            else if (n == u"xf" && seccion == u"cellXfs")
                xfs << Xf{a.value(QLatin1String("numFmtId")).toInt(),
                          a.value(QLatin1String("fontId")).toInt(), a.value(QLatin1String("fillId")).toInt(),
                          a.value(QLatin1String("borderId")).toInt()};
        }
    }
    // Follows the two steps from a cell to its look: the style number picks a cell format, whose
    // ids pick the number format, font, fill and border. A cell without a style attribute arrives
    // here as 0, the first format. An index past the end yields zeros and empty values instead of
    // an out-of-range access.
    auto aplicarEstilo = [&](Celda &c, int s) {
        const Xf xf = xfs.value(s);
        c.formato = formatos.value(xf.formato);
        c.negrita = fuentesNegritas.value(xf.fuente);
        c.relleno = rellenos.value(xf.relleno);
        c.borde = bordes.value(xf.borde);
    };
    // The sheet comes last because its cells are resolved while they are read, against the strings
    // and styles gathered above.
    QXmlStreamReader x(parteDelZip(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    // The value element is a child of the cell element and does not repeat the reference, so the
    // last one seen is remembered here.
    QString ref;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = x.attributes();
        if (x.name() == u"col") {
            // One col element can cover a run of columns: min 2 and max 4 become three entries,
            // for columns 2, 3 and 4.
            for (int i = a.value(QLatin1String("min")).toInt(); i <= a.value(QLatin1String("max")).toInt();
                 ++i) {
                // The file keeps the width with the cell padding of 5 pixels (7 pixels a character).
                hoja.anchos[i] = a.value(QLatin1String("width")).toDouble() - 5.0 / 7;
                if (a.hasAttribute(QLatin1String("style"))) {
                    Celda c;
                    aplicarEstilo(c, a.value(QLatin1String("style")).toInt());
                    hoja.formatoColumna[i] = c.formato;
                }
            }
        } else if (x.name() == u"c") {
            ref = a.value(QLatin1String("r")).toString();
            // The subscript creates the entry even if no value follows, which is what makes a
            // blank but styled cell visible to the tests.
            Celda &c = hoja.celdas[ref];
            c.esTexto = a.value(QLatin1String("t")) == u"s";
            aplicarEstilo(c, a.value(QLatin1String("s")).toInt());
        } else if (x.name() == u"v") {
            Celda &c = hoja.celdas[ref];
            const QString v = x.readElementText();
            // For a text cell holding 3, the result is the fourth shared string; for a number, the
            // text is kept as the file has it.
            c.valor = c.esTexto ? compartidos.value(v.toInt()) : v;
        } else if (x.name() == u"pageSetup") {
            hoja.apaisada = a.value(QLatin1String("orientation")) == u"landscape";
        }
    }
    return hoja;
}

// The notice, recorded.
struct AvisoGrabado : AvisoProgreso {
    // One entry per call, in order, so that the tests can check the count and the sequence as well
    // as the texts.
    QStringList llamadas;
    void CartelInicio(const QString &Titulo, bool PermiteCancelar) override
    {
        llamadas << QStringLiteral("Inicio %1 %2").arg(Titulo).arg(PermiteCancelar);
    }
    void CartelMostrar(bool &Cancelado, const std::optional<Valor> &Linea1,
                       const std::optional<Valor> &Linea2, const std::optional<Valor> &Linea3) override
    {
        // The flag is an output of the call; answering false each time lets the export run to its
        // end.
        Cancelado = false;
        // The three lines are dereferenced without a test, so this recorder needs a caller that
        // gives all of them.
        llamadas << QStringLiteral("Mostrar %1|%2|%3")
                        .arg(Linea1->textoNoNulo(), Linea2->textoNoNulo(), Linea3->textoNoNulo());
    }
    void CartelCerrar() override { llamadas << QStringLiteral("Cerrar"); }
};

// Paths handed to the opener. It lives outside the fixture because the opener is a plain function
// pointer and cannot capture anything.
QStringList g_abiertos;

class ExportaExcel : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_abiertos.clear();
        // The plus sign turns the captureless lambda into a function pointer. Returning true
        // reports the file as opened, so no spreadsheet program is started during the tests.
        ToziJix2::fijarAbridorShell(+[](const QString &ruta, int) {
            g_abiertos << ruta;
            return true;
        });
        auto a = std::make_unique<AvisoGrabado>();
        // The raw pointer must be taken before the next line gives the object away; the tests read
        // the recording through it.
        aviso = a.get();
        AvisosProgreso::instalar(std::move(a));
    }
    void TearDown() override
    {
        // Both replacements are global state, so they are removed here and do not reach tests
        // outside this fixture.
        ToziJix2::fijarAbridorShell(nullptr);
        AvisosProgreso::instalar(nullptr);
        for (const QString &r : g_abiertos)
            QFile::remove(r);
    }
    // Exports and reads back what was opened.
    HojaLeida exportar(const Lista &l, bool vistaPrevia, bool soloTildados, std::int16_t fecha1 = -1)
    {
        const QString ruta = ExportaListViewAExcel(l, vistaPrevia, soloTildados, fecha1, -1, -1);
        // Exactly one file must have been opened, the one returned. As the list is cleared only in
        // SetUp, this helper can be used once per test.
        EXPECT_EQ(g_abiertos, QStringList{ruta});
        return leerHoja(ruta);
    }
    AvisoGrabado *aviso = nullptr;
};

// Three rows chosen for their edge cases: a code with blanks around it, an amount with separators,
// a negative one and a zero. Only the second row is ticked, and the last one has no text for the
// third column.
Lista listaDeTres()
{
    Lista l;
    // The second figure is the column's width; the 0 of the third column is what hides it.
    l.ColumnHeaders = {{QStringLiteral("Código"), 1200, 1},
                       {QStringLiteral("Importe"), 1500, 2},
                       {QStringLiteral("Oculta"), 0, 3}};
    l.ListItems = {{QStringLiteral("  A1  "), false, {QStringLiteral("1.500,00"), QStringLiteral("x")}},
                   {QStringLiteral("A2"), true, {QStringLiteral("-5"), QStringLiteral("y")}},
                   {QStringLiteral("A3"), false, {QStringLiteral("0")}}};
    return l;
}

TEST_F(ExportaExcel, HeaderRowsAndNumbers)
{
    const HojaLeida h = exportar(listaDeTres(), false, false);

    // Header: the shown columns and one more cell, all bordered, blue, white and bold.
    EXPECT_EQ(h.celdas.value(QStringLiteral("A1")).valor, QStringLiteral("Código"));
    EXPECT_EQ(h.celdas.value(QStringLiteral("B1")).valor, QStringLiteral("Importe"));
    // Checked first because value() gives an empty text for a missing cell too, and the next check
    // would then pass without the cell.
    ASSERT_TRUE(h.celdas.contains(QStringLiteral("C1")));
    EXPECT_EQ(h.celdas.value(QStringLiteral("C1")).valor, QString());
    for (const char *ref : {"A1", "B1", "C1"}) {
        EXPECT_TRUE(h.celdas.value(QString::fromUtf8(ref)).negrita) << ref;
        EXPECT_TRUE(h.celdas.value(QString::fromUtf8(ref)).borde) << ref;
        EXPECT_EQ(h.celdas.value(QString::fromUtf8(ref)).relleno, QStringLiteral("FF0000FF")) << ref;
    }
    EXPECT_FALSE(h.celdas.contains(QStringLiteral("D1")));
    // A list width is divided by 90 to get characters: 1200 gives about 13.33 and 1500 about
    // 16.67.
    EXPECT_NEAR(h.anchos.value(1), 1200 / 90.0, 0.1);
    EXPECT_NEAR(h.anchos.value(2), 1500 / 90.0, 0.1);

    // Rows from sheet row 3; the hidden column is not written.
    for (const char *ref : {"A2", "B2", "C2", "C3", "C4", "C5"})
        EXPECT_FALSE(h.celdas.contains(QString::fromUtf8(ref))) << ref;
    // The blanks around the code are gone. Row n of the list, counted from 0, lands on sheet row n
    // + 3, so the third one is in A5.
    EXPECT_EQ(h.celdas.value(QStringLiteral("A3")).valor, QStringLiteral("A1"));
    EXPECT_EQ(h.celdas.value(QStringLiteral("A5")).valor, QStringLiteral("A3"));
    // Only a positive amount is a number; 0 and negative amounts stay text.
    EXPECT_FALSE(h.celdas.value(QStringLiteral("B3")).esTexto);
    // The regional text 1.500,00 is stored as the bare number 1500; the separators come back
    // through the cell's format.
    EXPECT_EQ(h.celdas.value(QStringLiteral("B3")).valor, QStringLiteral("1500"));
    EXPECT_EQ(h.celdas.value(QStringLiteral("B3")).formato, QStringLiteral("#,##0.00"));
    EXPECT_TRUE(h.celdas.value(QStringLiteral("B4")).esTexto);
    EXPECT_EQ(h.celdas.value(QStringLiteral("B4")).valor, QStringLiteral("-5"));
    EXPECT_EQ(h.celdas.value(QStringLiteral("B5")).valor, QStringLiteral("0"));
    EXPECT_FALSE(h.apaisada);

    // The notice: opened without a cancel button, one refresh per list cell (hidden ones too).
    ASSERT_EQ(aviso->llamadas.size(), 1 + 9 + 1);
    EXPECT_EQ(aviso->llamadas.first(), QStringLiteral("Inicio Exportando a Excel 0"));
    EXPECT_EQ(aviso->llamadas[1], QStringLiteral("Mostrar Exportando a Excel|Espere Por Favor|A1"));
    // Each row takes three entries after the opening one, so index 3 is the hidden third column of
    // the first row.
    EXPECT_EQ(aviso->llamadas[3], QStringLiteral("Mostrar Exportando a Excel|Espere Por Favor|x"));
    EXPECT_EQ(aviso->llamadas.last(), QStringLiteral("Cerrar"));
}

TEST_F(ExportaExcel, DatesTickedRowsAndLandscape)
{
    Lista l;
    l.ColumnHeaders = {{QStringLiteral("Nro"), 600, 1}, {QStringLiteral("Fecha"), 1500, 2}};
    // The dates differ in form on purpose: the ticked rows have one with two-digit day and month,
    // which becomes a date, and one without, which stays text.
    l.ListItems = {{QStringLiteral("1"), true, {QStringLiteral("05/03/2024")}},
                   {QStringLiteral("2"), false, {QStringLiteral("06/03/2024")}},
                   {QStringLiteral("3"), true, {QStringLiteral("5/3/2024")}}};
    const HojaLeida h = exportar(l, true, true);

    EXPECT_EQ(h.celdas.value(QStringLiteral("A3")).valor, QStringLiteral("1"));
    EXPECT_EQ(h.celdas.value(QStringLiteral("A4")).valor,
              QStringLiteral("3")); // right below the first ticked row
    EXPECT_FALSE(h.celdas.contains(QStringLiteral("A5")));
    const Celda fecha = h.celdas.value(QStringLiteral("B3"));
    EXPECT_FALSE(fecha.esTexto);
    // Compared as the day number of 5 March, so a reading with day and month swapped would fail
    // here.
    EXPECT_EQ(fecha.valor.toDouble(), Regional::fechaANumero(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    EXPECT_EQ(fecha.formato, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(h.formatoColumna.value(2), QStringLiteral("dd/mm/yyyy"));
    EXPECT_TRUE(h.celdas.value(QStringLiteral("B4")).esTexto);
    EXPECT_EQ(h.celdas.value(QStringLiteral("B4")).valor, QStringLiteral("5/3/2024"));
    // A date cell auto-fits the columns to what they hold, in place of the header widths.
    EXPECT_GE(h.anchos.value(2), 10);
    // The header width would have been about 16.67 characters. Staying under 15.67 shows that it
    // was replaced, while the lower bound of 10 is the length of a full date.
    EXPECT_LT(h.anchos.value(2), 1500 / 90.0 - 1);
    EXPECT_TRUE(h.apaisada);
}

TEST_F(ExportaExcel, EmptyListWithADateColumnGivenBeforehand)
{
    Lista l = listaDeTres();
    l.ListItems.clear();
    // With no rows there is no cell to recognise a date from, so the format of column 2 can come
    // only from the argument, which counts columns from 1.
    const HojaLeida h = exportar(l, false, false, 2);
    EXPECT_EQ(h.celdas.keys(),
              (QStringList{QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("C1")}));
    EXPECT_EQ(h.formatoColumna.value(2), QStringLiteral("dd/mm/yyyy"));
    // The notice is opened and closed even with nothing to refresh in between.
    EXPECT_EQ(aviso->llamadas,
              (QStringList{QStringLiteral("Inicio Exportando a Excel 0"), QStringLiteral("Cerrar")}));
}

TEST_F(ExportaExcel, FailuresAreToldToTheOperator)
{
    {
        // Written, but nothing to open it with.
        ToziJix2::fijarAbridorShell(nullptr);
        DialogosDePrueba dialogos;
        // The answer has to be ready before the export runs, since the message is shown from
        // inside that call.
        dialogos->responder(vbOK);
        const QString ruta = ExportaListViewAExcel(listaDeTres(), false, false, -1, -1, -1);
        g_abiertos << ruta; // removed afterwards
        EXPECT_TRUE(QFile::exists(ruta));
        // The message must name the file, as the operator has to find it by hand.
        EXPECT_TRUE(dialogos->ultimo().texto.contains(ruta)) << dialogos->ultimo().texto.toStdString();
        EXPECT_EQ(dialogos->ultimo().icono, vbExclamation);
    }
    {
        // No folder to write it in: the temporary folder is a file.
        QTemporaryFile noCarpeta;
        // Opening is what creates the file and gives it a name. A path that is a file cannot hold
        // others, so creating the workbook under it fails.
        ASSERT_TRUE(noCarpeta.open());
        prueba::EntornoFijado entorno;
        entorno.fijar("TMPDIR", noCarpeta.fileName().toLocal8Bit());
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        // An empty path is how the caller learns that nothing was written, unlike the case above,
        // where the file exists and its path is returned.
        EXPECT_EQ(ExportaListViewAExcel(listaDeTres(), false, false, -1, -1, -1), QString());
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("No se pudo crear la planilla")));
    }
}

} // namespace
