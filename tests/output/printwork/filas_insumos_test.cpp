// The article rows the fill run writes for a document (amounts, lots, import dispatches, the lot
// summary row) and the pending lines of the order note a delivery note was made from, on the engine
// of this run.
#include "output/printwork/aux_mv_cpte.h"
#include "output/printwork/genera_auxiliar.h"
#include "output/printwork/lectura_anticipada.h"
#include "support/impresion_prueba.h"

#include "document/servicios/impresora_comprobante.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"
#include "util/formato.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using PrintWork::GeneracionAuxiliar;
using PrintWork::PedidoImpresion;
using Fila = QHash<QString, Valor>;

const QString Y = QString(QChar(0xFF));
// These titles are compared whole with the SECCION of the 'M' rows, accents and parentheses
// included, so a change of wording in the fill run has to be repeated here.
const QString Utilizados = QStringLiteral("Insumos - Materiales Utilizados - Productos");
const QString AUtilizar = QStringLiteral("Insumos - Materiales a Utilizar - Productos");
const QString SinPreparar = QStringLiteral("Insumos - Materiales Utilizados - Productos (Sin Preparación)");

// "|" lists written with "~" for CHR(255).
QString ListaLotes(const char *texto)
{
    // "|L1~|" becomes a bar, L1, the character 255 and a bar. Text without "~" comes out
    // unchanged, so the same helper also serves the quantity lists and the expected column texts.
    return QString::fromUtf8(texto).replace(u'~', QChar(0xFF));
}

QString dinero(double v)
{
    // Expected amounts go through the program's own formatter, so they follow the same decimals
    // setting as the rows under test. SetUp fixes that setting at "2".
    return ModGlobal::FmtMoneda(Valor(Moneda::desdeDouble(v)), -1);
}

// The columns of one article line; those left unset stay NULL.
struct Linea {
    // The defaults describe a consistent line: 3 units at 100 make the total of 300. The amount
    // with VAT and the one without are equal, which is how a line whose stored amounts exclude VAT
    // looks, and the tests change only the columns they are about.
    QString articulo = QStringLiteral("ART1");
    QString descripcion = QStringLiteral("Tornillo");
    Valor cantidad = Valor(3.0);
    Valor importe = Valor(Moneda::desdeDouble(100));
    Valor sinIva = Valor(Moneda::desdeDouble(100));
    Valor total = Valor(Moneda::desdeDouble(300));
    Valor alicuota = Valor(21.0);
    // The two lists are read in parallel, the first entry of one belonging to the first of the
    // other. NULL means the line has no list at all, which the tests keep apart from an empty
    // text.
    Valor lotes = Valor::Null(), cantidades = Valor::Null();
    Valor controlado = Valor::Null(), entregado = Valor::Null(), origen = Valor::Null();
    Valor udPr = Valor::Null(), importeUd = Valor::Null(), preparada = Valor::Null();
};

// Each test inserts documents and lines, calls correr() and reads the work table back with
// filasDe(). The fixture changes process-wide settings, so it saves them in SetUp and puts them
// back in TearDown; otherwise one test's lumber-yard mode or decimals would leak into the next.
class FilasInsumos : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // Installing an empty reader hands back the one in place, which is kept for TearDown. This
        // has to come before InstalaLectorAjustes(), or the reader saved would no longer be the
        // earlier one.
        m_lector = Ajustes::instalar({});
        ModGlobal::InstalaLectorAjustes();
        m_decimales = ModGlobal::gCantidadDecimales;
        m_maderera = ModGlobal::gMaderera;
        // The old values are saved just above, before these assignments. Fixed decimals and the
        // lumber-yard mode turned off give every test the same start whatever ran before it.
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        ModGlobal::gMaderera = false;
    }
    void TearDown() override
    {
        ModGlobal::gCantidadDecimales = m_decimales;
        ModGlobal::gMaderera = m_maderera;
        // The saved reader is moved back, so m_lector holds nothing useful afterwards. The base
        // class tears down last, once no global depends on this test any more.
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        // A database error becomes a test failure that names the statement, and the test goes on
        // instead of ending in an exception. Values are bound to the "?" marks, so texts such as
        // "O'Higgins" need no quoting.
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    void ajuste(const QString &clave, const QString &valor)
    {
        // The setting is a row of the test's own database, so it has to be inserted before the run
        // that should see it.
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(clave), Valor(valor)});
    }
    void documento(const QString &tc, const QString &id, const Valor &condicionIva = Valor::Null(),
                   const Valor &tcOrigen = Valor::Null(), const Valor &origen = Valor::Null())
    {
        // The complement is fixed at 0 here and in linea(), which keeps header and lines on the
        // same key. The last two values name the document this one was made from and stay NULL for
        // a document with no origin.
        sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, CondicionIva, "
                           "TCORIGEN, COMPROBANTEORIGEN) VALUES (?, ?, 0, ?, ?, ?, ?)"),
            {Valor(tc), Valor(id), Valor(Moneda::desdeDouble(100)), condicionIva, tcOrigen, origen});
    }
    void linea(const QString &tc, const QString &id, const Linea &l)
    {
        // Nineteen columns take seventeen bound values, because the complement 0 and the unit 'UN'
        // are written in the statement. The order of the list must follow the columns: the lots go
        // to Nro_Lote and their quantities to Nro_Serie.
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, "
                "IdUnidad, Cantidad, Importe, Importe_S_IVA, Total, AlicIVA, Nro_Lote, Nro_Serie, "
                "ControladoPor, "
                "EntregadoMOstrador, CANTIDAD_ORIGEN, Ud_Pr, Importe_Ud, Cantidadpreparada) "
                "VALUES (?, ?, 0, ?, ?, 'UN', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {Valor(tc), Valor(id), Valor(l.articulo), Valor(l.descripcion), l.cantidad, l.importe, l.sinIva,
             l.total, l.alicuota, l.lotes, l.cantidades, l.controlado, l.entregado, l.origen, l.udPr,
             l.importeUd, l.preparada});
    }
    // Refuses, on the test's database, any work row whose Columna1 is "RECHAZADO".
    void rechazarFila()
    {
        // The refusal is built by engine: a trigger on SQLite, a CHECK constraint elsewhere. Both
        // let rows with a NULL Columna1 through, so the title and header rows are not affected by
        // them.
        if (base->motor() == SqlDialecto::Motor::SQLite) {
            const QString nombre = QStringLiteral("rechazo_aux");
            {
                // The trigger is created over a second connection to the same database and is not
                // temporary, so the fixture's connection meets it too. The inner block destroys
                // the query and the connection object before removeDatabase(), since Qt warns
                // about a connection still in use when its name is removed.
                QSqlDatabase q = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
                q.setDatabaseName(base->nombre());
                ASSERT_TRUE(q.open());
                QSqlQuery s(q);
                ASSERT_TRUE(s.exec(QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON AUX_MV_CPTE WHEN "
                                                  "NEW.Columna1 = 'RECHAZADO' BEGIN SELECT RAISE(ABORT, "
                                                  "'fila rechazo'); END")))
                    << s.lastError().text().toStdString();
            }
            QSqlDatabase::removeDatabase(nombre);
            return;
        }
        // The constraint's name contains "rechazo", as does the trigger's message, so the test can
        // look for that word in the error text on either engine.
        sql(QStringLiteral("ALTER TABLE AUX_MV_CPTE ADD CONSTRAINT CK_RECHAZO CHECK "
                           "(Columna1 IS NULL OR Columna1 <> 'RECHAZADO')"));
    }
    bool correr(const QString &tc, const QString &id, const QString &idtarea = {})
    {
        // Each call uses a new GeneracionAuxiliar, so nothing is carried over in the object
        // between runs. An empty idtarea asks for the whole document; a filled one makes it a
        // single-task run. The result is false when a row could not be written.
        PedidoImpresion p = ImpresionPrueba::unDocumento(tc, id);
        p.LineasSeccion = 1;
        p.idtarea = idtarea;
        GeneracionAuxiliar run(*db);
        return run.Correr(p);
    }
    QList<Fila> filasDe(const QString &id)
    {
        // The order by ID is what lets the tests check sequences, such as a dispatch row right
        // after its line or the summary at the end. The document number is put into the text
        // directly, which works because the test numbers are only digits and a letter.
        return prueba::filasDe(
            db->gCnn(),
            QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE IDCOMPROBANTE = '%1' ORDER BY ID").arg(id));
    }
    static QString texto(const Fila &f, const char *columna) { return ImpresionPrueba::textoDe(f, columna); }
    // The kinds of the rows, with the title of an 'M' row and the text of 'XX' and 'ZZ' rows.
    static QString tipos(const QList<Fila> &filas)
    {
        QStringList r;
        for (const Fila &f : filas) {
            const QString t = texto(f, "Tipo");
            // A row with an empty type is written as two apostrophes so that it stays visible in
            // the joined text. A document with one plain line gives "''|M:title|IN": the first
            // row, the section title and the article row.
            r << (t.isEmpty()                             ? QStringLiteral("''")
                  : t == u"M" || t == u"XX" || t == u"ZZ" ? t + u':' + texto(f, "SECCION")
                                                          : t);
        }
        return r.join(u'|');
    }
    static QList<Fila> deTipo(const QList<Fila> &filas, const char *tipo)
    {
        return ImpresionPrueba::filasDeTipo(filas, tipo);
    }

    const QString A1 = QStringLiteral("000100000001A"), B1 = QStringLiteral("000100000001B"),
                  B2 = QStringLiteral("000100000002B"), X1 = QStringLiteral("000100000001X"),
                  X2 = QStringLiteral("000100000002X"), X3 = QStringLiteral("000100000003X");

private:
    Ajustes::Lector m_lector;
    QString m_decimales;
    bool m_maderera = false;
};

// The section title follows the type; a document without lines and a single-task run get no
// article rows, no title and no lot summary.
TEST_F(FilasInsumos, TituloSegunTipoYSinLineasNada)
{
    struct Caso {
        // tcRun is the type the run is asked for and tc the one stored with the document. They
        // differ in the first case, where the request has a trailing blank.
        const char *tcRun, *tc;
        bool conLineas;
        const char *idtarea;
        QString filas;
    };
    // The lower case "ot " with its blank still finds the document and gets the title for
    // materials to use. The invoice without lines keeps just its first row, and the last case has
    // a line but runs for one task, so its article rows must be missing.
    const Caso casos[] = {
        {"ot ", "ot", true, "", QStringLiteral("''|M:") + AUtilizar + QStringLiteral("|IN")},
        {"PR", "PR", true, "", QStringLiteral("''|M:") + AUtilizar + QStringLiteral("|IN")},
        {"RM", "RM", true, "", QStringLiteral("''|M:") + Utilizados + QStringLiteral("|IN")},
        {"FC", "FC", false, "", QStringLiteral("''")},
        {"OT", "OT", true, "T1", QStringLiteral("sin insumos")},
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tcRun);
        // All cases share one database, so each takes its own number: the first is 000100000001X,
        // the second 000100000002X.
        const QString id = QStringLiteral("00010000%1X").arg(++n, 4, 10, QChar(u'0'));
        const QString tc = QString::fromLatin1(c.tc);
        documento(tc, id);
        if (c.conLineas) {
            Linea l;
            // The only lot has quantity 0, so it gives no printed lot and no summary row. That is
            // why the expected sequences stop at IN with no ZZ after it.
            l.lotes = Valor(ListaLotes("|L1~|"));
            l.cantidades = Valor(QStringLiteral("|0|"));
            linea(tc, id, l);
        }
        ASSERT_TRUE(correr(QString::fromLatin1(c.tcRun), id, QString::fromLatin1(c.idtarea)));
        const QList<Fila> filas = filasDe(id);
        // This text is a marker, not a sequence of types. For the single-task run only the absence
        // of the section title and of article rows is checked, leaving other rows free.
        if (c.filas == u"sin insumos") {
            EXPECT_FALSE(tipos(filas).contains(QStringLiteral("Insumos"))) << tipos(filas).toStdString();
            EXPECT_TRUE(deTipo(filas, "IN").isEmpty());
        } else {
            EXPECT_EQ(tipos(filas), c.filas);
        }
        // The rows carry the type as stored, without the blank of the request.
        for (const Fila &f : filas)
            EXPECT_EQ(texto(f, "TC"), tc);
    }
}

// VAT is added to the unit amount and total of lines whose stored amounts exclude it: proformas when
// "RobaIvaProforma" is on and the customer is registered, invoices and credit notes of letter B.
TEST_F(FilasInsumos, ImportesConIvaSumadoSegunTipoYLetra)
{
    ajuste(QStringLiteral("RobaIvaProforma"), QStringLiteral("si"));
    struct Caso {
        const char *tc, *letra, *condicion;
        double importe, sinIva, alicuota, columna5, columna6;
    };
    // Each line keeps the default total of 300. With 10.5 % the first case gives 200 × 1.105 = 221
    // and 300 × 1.105 = 331.5, and " 1 " counts as condition 1 despite its blanks. Condition 5
    // leaves a proforma as it is. In the last case 121 against 100 shows that the amount already
    // includes VAT, so nothing is added to it or to the total.
    const Caso casos[] = {
        {"FP", "X", " 1 ", 200, 200, 10.5, 221, 331.5}, {"FP", "X", "5", 200, 200, 10.5, 200, 300},
        {"NCFP", "X", "1", 200, 200, 21, 242, 363},     {"FC", "A", "1", 100, 100, 21, 100, 300},
        {"FC", "B", "5", 100, 100, 21, 121, 363},       {"NC", "B", "5", 100, 100, 21, 121, 363},
        {"FC", "B", "5", 100, 100, 0, 100, 300},        {"FC", "B", "5", 121, 100, 21, 121, 300},
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + c.letra + std::to_string(c.importe) + "/" +
                     std::to_string(c.alicuota));
        // The letter is the last character of the document number, so the fifth case is
        // 000100000005B. It decides between cases that are otherwise alike, such as invoices A and
        // B with 100 at 21 %.
        const QString id =
            QStringLiteral("00010000%1").arg(++n, 4, 10, QChar(u'0')) + QString::fromLatin1(c.letra);
        const QString tc = QString::fromLatin1(c.tc);
        documento(tc, id, Valor(QString::fromLatin1(c.condicion)));
        Linea l;
        l.importe = Valor(Moneda::desdeDouble(c.importe));
        l.sinIva = Valor(Moneda::desdeDouble(c.sinIva));
        l.alicuota = Valor(c.alicuota);
        linea(tc, id, l);
        ASSERT_TRUE(correr(tc, id));
        const QList<Fila> in = deTipo(filasDe(id), "IN");
        ASSERT_EQ(in.size(), 1);
        EXPECT_EQ(texto(in[0], "Columna5"), dinero(c.columna5));
        EXPECT_EQ(texto(in[0], "Columna6"), dinero(c.columna6));
        // The amount without VAT is printed as stored in every case, whether or not VAT was added
        // to the other two columns.
        EXPECT_EQ(texto(in[0], "Columna7"), dinero(c.sinIva));
    }
}

// Outside the lumber-yard mode the VAT rate, the description cut to 50 characters and the article's
// supplier code; in it the price unit and the amount per price unit. Descriptions keep their
// apostrophes; the delivered-at-counter mark when the setting is on.
TEST_F(FilasInsumos, ColumnasDeLaLineaSegunModo)
{
    ajuste(QStringLiteral("entregado_mostrador"), QStringLiteral("SI"));
    // The fixed part has 13 characters and the filler 67, which makes 80. The length has to exceed
    // 50 for the cut in Columna16 to show, and the assertion below keeps it so if the text is
    // edited.
    const QString descripcion = QStringLiteral("Caño O'Brien ") + QString(67, u'x');
    ASSERT_EQ(descripcion.size(), 80);
    sql(QStringLiteral(
            "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, CodigoArtProveedor) VALUES (?, ?, ?)"),
        {Valor(QStringLiteral("AR'T1")), Valor(QStringLiteral("x")), Valor(QStringLiteral(" PROV-9 "))});
    Linea l;
    l.articulo = QStringLiteral("AR'T1");
    l.descripcion = descripcion;
    l.alicuota = Valor(10.5);
    l.entregado = Valor(1.5);
    l.controlado = Valor(QStringLiteral("abc"));
    l.udPr = Valor(QStringLiteral("M2"));
    l.importeUd = Valor(Moneda::desdeDouble(12.5));
    // The counterpart line: its article is not in the article table, nothing was delivered at the
    // counter and it has no price unit. It shows the values that stand in when there is no data.
    Linea sinNada;
    sinNada.articulo = QStringLiteral("NOESTA");
    sinNada.entregado = Valor(0.0);
    sinNada.controlado = Valor(QStringLiteral("7"));
    sinNada.origen = Valor(4.25);
    // Both modes run over the same two lines, each under its own document number, so the
    // differences in the columns come from the mode alone. TearDown restores the global.
    for (bool maderera : {false, true}) {
        SCOPED_TRACE(maderera);
        ModGlobal::gMaderera = maderera;
        const QString id = maderera ? X2 : X1;
        documento(QStringLiteral("FC"), id);
        linea(QStringLiteral("FC"), id, l);
        linea(QStringLiteral("FC"), id, sinNada);
        ASSERT_TRUE(correr(QStringLiteral("FC"), id));
        const QList<Fila> in = deTipo(filasDe(id), "IN");
        ASSERT_EQ(in.size(), 2);
        EXPECT_EQ(texto(in[0], "Columna1"), QStringLiteral("AR'T1"));
        // The description is kept whole here and the delivered quantity follows it. Columna16
        // below is cut from the description alone, without this mark. The second line delivered 0
        // and gets no mark.
        EXPECT_EQ(texto(in[0], "Columna2"), descripcion + QStringLiteral(" *** ENTREGADO : 1.5 ***"));
        EXPECT_EQ(texto(in[1], "Columna2"), QStringLiteral("Tornillo"));
        EXPECT_EQ(texto(in[0], "Columna3"), QStringLiteral("UN"));
        // "abc" is not a number and prints as "0", while the "7" of the other line is kept.
        EXPECT_EQ(texto(in[0], "Columna12"), QStringLiteral("0"));
        EXPECT_EQ(texto(in[1], "Columna12"), QStringLiteral("7"));
        EXPECT_DOUBLE_EQ(in[0].value(QStringLiteral("CANTIDAD_ORIGEN")).CDbl(), 0);
        EXPECT_DOUBLE_EQ(in[1].value(QStringLiteral("CANTIDAD_ORIGEN")).CDbl(), 4.25);
        if (maderera) {
            EXPECT_EQ(texto(in[0], "Columna16"), QStringLiteral("M2"));
            EXPECT_EQ(texto(in[0], "COLUMNA17"), QStringLiteral("12.5"));
            EXPECT_EQ(texto(in[1], "Columna16"), QString());
            EXPECT_EQ(texto(in[1], "COLUMNA17"), QStringLiteral("0"));
            EXPECT_EQ(texto(in[0], "PieDePagina"), QString());
        } else {
            EXPECT_EQ(texto(in[0], "Columna16"), descripcion.left(50));
            EXPECT_EQ(texto(in[0], "COLUMNA17"), QStringLiteral("10.5"));
            EXPECT_EQ(texto(in[1], "COLUMNA17"), QStringLiteral("21"));
            // The code is stored as " PROV-9 " and printed without its blanks. It is found through
            // an article code with an apostrophe, and the article that does not exist leaves the
            // column empty.
            EXPECT_EQ(texto(in[0], "PieDePagina"), QStringLiteral("PROV-9"));
            EXPECT_EQ(texto(in[1], "PieDePagina"), QString());
        }
    }
}

// The lots with a quantity print; a list without quantities prints as stored; the summary row holds
// every line's piece after a blank, a credit note's pieces being its whole lists.
TEST_F(FilasInsumos, LotesDeLasLineasYFilaDeResumen)
{
    struct LoteLinea {
        const char *lotes, *cantidades, *columna8;
    };
    struct Caso {
        const char *tc;
        QList<LoteLinea> lineas;
        const char *resumen; // nullptr: no summary row
    };
    // In the first case the middle line has no lots but still adds its blank, hence the two blanks
    // between L1 and L7. Lists without quantities appear in Columna8 as stored and give no
    // summary. The credit note prints only L2, the lot with a quantity, yet its summary is "L1L2"
    // because it takes the whole list.
    const Caso casos[] = {
        {"FC",
         {{"|L1~|", "|1|", "L1"}, {nullptr, nullptr, ""}, {"|L7~|L8~|", "|1|2|", "L7 L8"}},
         "L1  L7 L8"},
        {"FC", {{"|A17~|B02~|", "|3|2|-|", "A17 B02"}}, "A17 B02"},
        {"RM", {{"|A17|A17|", "", "|A17|A17|"}}, nullptr},
        {"FC", {{nullptr, nullptr, ""}, {"|", nullptr, "|"}}, nullptr},
        {"NC", {{"|L1~|L2~|", "|0|1|", "L2"}}, "L1L2"},
    };
    int n = 0;
    for (const Caso &c : casos) {
        const QString id = QStringLiteral("00020000%1X").arg(++n, 4, 10, QChar(u'0'));
        SCOPED_TRACE(id.toStdString());
        const QString tc = QString::fromLatin1(c.tc);
        documento(tc, id);
        for (const LoteLinea &ll : c.lineas) {
            Linea l;
            // A null pointer is stored as NULL and "" as an empty text, so the cases cover both
            // ways in which a line can lack quantities.
            l.lotes = ll.lotes ? Valor(ListaLotes(ll.lotes)) : Valor::Null();
            l.cantidades = ll.cantidades ? Valor(ListaLotes(ll.cantidades)) : Valor::Null();
            linea(tc, id, l);
        }
        ASSERT_TRUE(correr(tc, id));
        const QList<Fila> filas = filasDe(id);
        const QList<Fila> in = deTipo(filas, "IN");
        // Checked with ASSERT because the loop below uses the same index for the rows and for the
        // lines of the case.
        ASSERT_EQ(in.size(), c.lineas.size());
        for (qsizetype i = 0; i < in.size(); ++i)
            EXPECT_EQ(texto(in[i], "Columna8"), ListaLotes(c.lineas[i].columna8)) << i;
        const QList<Fila> zz = deTipo(filas, "ZZ");
        if (c.resumen) {
            ASSERT_EQ(zz.size(), 1);
            EXPECT_EQ(texto(zz[0], "SECCION"), QString::fromLatin1(c.resumen));
            // The summary comes after all the article rows of the document, so it has to be the
            // last one by ID.
            EXPECT_EQ(filas.last(), zz[0]);
        } else {
            EXPECT_TRUE(zz.isEmpty());
        }
    }
}

// A lot with a quantity that is a dispatch number prints with the dispatch's data and adds no row;
// a line whose stored list is itself a dispatch number is followed by one dispatch row per
// document. Lots and dispatch texts with apostrophes are looked up and stored as they are.
TEST_F(FilasInsumos, DespachosDeImportacion)
{
    // The number is stored with blanks around it and is still found as "D123". The three
    // dispatches cover full data, an empty controller with an apostrophe in the description, and a
    // row with nothing but its number.
    sql(QStringLiteral("INSERT INTO STK_DESPACHOS (NROLOTE, CONTROLADOPOR, DESCRIPCION) VALUES (?, ?, ?)"),
        {Valor(QStringLiteral(" D123 ")), Valor(QStringLiteral(" C1 ")), Valor(QStringLiteral("X"))});
    sql(QStringLiteral("INSERT INTO STK_DESPACHOS (NROLOTE, CONTROLADOPOR, DESCRIPCION) VALUES (?, ?, ?)"),
        {Valor(QStringLiteral("D'9")), Valor(QStringLiteral("")), Valor(QStringLiteral("O'Higgins"))});
    sql(QStringLiteral("INSERT INTO STK_DESPACHOS (NROLOTE) VALUES (?)"), {Valor(QStringLiteral("D5"))});
    documento(QStringLiteral("FC"), X1);
    const auto conLote = [&](const QString &id, const char *lotes, const char *cantidades) {
        Linea l;
        l.lotes = Valor(ListaLotes(lotes));
        l.cantidades = cantidades ? Valor(ListaLotes(cantidades)) : Valor::Null();
        linea(QStringLiteral("FC"), id, l);
    };
    // The order of the lines matters. The first prints the dispatch's data in its own column and
    // adds no row. The second stores the bare number and brings the dispatch row. The third
    // repeats it and brings none, since that dispatch already has its row in this document.
    conLote(X1, "|D123~|", "|1|");
    conLote(X1, "D123", nullptr);
    conLote(X1, "D123", nullptr);
    conLote(X1, "|D'9~|", "|2|");
    conLote(X1, "D'9", "");
    conLote(X1, "|D5~|", "|1|");
    conLote(X1, "|D123~|L2~|", "|1|1|");
    ASSERT_TRUE(correr(QStringLiteral("FC"), X1));
    const QList<Fila> filas = filasDe(X1);
    // D5 has no data to add, so its line prints just the number and is followed by a dispatch row.
    // In the summary, lines without quantities leave only their blank: two of them make three
    // blanks between D123 and D'9, and one makes two before D5.
    EXPECT_EQ(tipos(filas),
              QStringLiteral("''|M:") + Utilizados +
                  QStringLiteral("|IN|IN|XX:D123 - C1 Orig.X|IN|IN|IN|XX:D'9 -  Orig.O'Higgins|IN|"
                                 "XX:D5 -  Orig.|IN|ZZ:D123   D'9  D5 D123 L2"));
    const QList<Fila> in = deTipo(filas, "IN");
    ASSERT_EQ(in.size(), 7);
    // An empty controller drops its part between slashes, as in "D'9/Orig.O'Higgins". The last
    // line has two lots and prints both numbers without dispatch data, although D123 has some.
    const QStringList columna8 = {QStringLiteral("D123 /C1/Orig.X"),
                                  QStringLiteral("D123"),
                                  QStringLiteral("D123"),
                                  QStringLiteral("D'9/Orig.O'Higgins"),
                                  QStringLiteral("D'9"),
                                  QStringLiteral("D5"),
                                  QStringLiteral("D123 L2")};
    for (qsizetype i = 0; i < in.size(); ++i)
        EXPECT_EQ(texto(in[i], "Columna8"), columna8[i]) << i;
    for (const Fila &f : deTipo(filas, "XX")) {
        EXPECT_EQ(texto(f, "TC"), QStringLiteral("FC"));
        EXPECT_EQ(f.value(QStringLiteral("IDCOMPLEMENTO")).CLng(), 0);
    }
}

// A row the database refuses shows its description; the next lines are written all the same, and
// the run says it is incomplete.
TEST_F(FilasInsumos, FilaRechazadaSeMuestraYSigueConLaProxima)
{
    rechazarFila();
    documento(QStringLiteral("FC"), X1);
    // The refused line goes in first, so that the good one after it proves that the run went on.
    Linea mala;
    mala.articulo = QStringLiteral("RECHAZADO");
    linea(QStringLiteral("FC"), X1, mala);
    linea(QStringLiteral("FC"), X1, Linea{});
    DialogosDePrueba dialogos;
    // Two answers are queued before the run because two messages are expected: the database's
    // error for the refused row and then the notice to the operator.
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    EXPECT_FALSE(correr(QStringLiteral("FC"), X1));
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("rechazo"), Qt::CaseInsensitive))
        << dialogos->vistos()[0].texto.toStdString();
    EXPECT_EQ(dialogos->vistos()[0].botones, vbOKOnly);
    EXPECT_EQ(dialogos->vistos()[1].titulo, QStringLiteral("Aviso al operador"));
    const QList<Fila> in = deTipo(filasDe(X1), "IN");
    ASSERT_EQ(in.size(), 1);
    EXPECT_EQ(texto(in[0], "Columna1"), QStringLiteral("ART1"));
}

// A delivery note made from an order note lists, in retail mode, the order note's lines still
// pending, under their own title, with quantity "0" and the ordered quantity beside it.
TEST_F(FilasInsumos, LineasPendientesDeLaNotaDePedido)
{
    ajuste(QStringLiteral("RETAIL"), QStringLiteral("SI"));
    // Two order notes: the first has a line still pending and one finished, the second only a
    // finished line.
    const QString np = QStringLiteral("000100000007X"), npHecha = QStringLiteral("000100000008X");
    documento(QStringLiteral("NP"), np);
    documento(QStringLiteral("NP"), npHecha);
    Linea pendiente;
    pendiente.articulo = QStringLiteral("P'1");
    pendiente.descripcion = QStringLiteral("Caño d'agua");
    // Ordered 2.5 and prepared 1, so the line is still pending. The finished line below has 1 of 1
    // and must not be listed.
    pendiente.cantidad = Valor(2.5);
    pendiente.preparada = Valor(1.0);
    pendiente.lotes = Valor(ListaLotes("|L1~|L2~|"));
    pendiente.cantidades = Valor(ListaLotes("|1|1|"));
    pendiente.controlado = Valor(QStringLiteral(""));
    Linea hecha;
    hecha.articulo = QStringLiteral("P2");
    hecha.cantidad = Valor(1.0);
    hecha.preparada = Valor(1.0);
    linea(QStringLiteral("NP"), np, pendiente);
    linea(QStringLiteral("NP"), np, hecha);
    linea(QStringLiteral("NP"), npHecha, hecha);

    struct Caso {
        QString id;
        Valor tcOrigen, origen;
        QString filas;
    };
    const QString propia = QStringLiteral("''|M:") + Utilizados + QStringLiteral("|IN");
    // The origin type "np" matches in lower case. The order note with nothing pending still gets
    // the title, with no rows under it. Without an origin number, or with an origin of another
    // type, the section is missing altogether, even when the number is that of an existing order
    // note.
    const Caso casos[] = {
        {X1, Valor(QStringLiteral("np")), Valor(np),
         propia + QStringLiteral("|M:") + SinPreparar + QStringLiteral("|IN")},
        {X2, Valor(QStringLiteral("NP")), Valor(npHecha), propia + QStringLiteral("|M:") + SinPreparar},
        {X3, Valor(QStringLiteral("NP")), Valor::Null(), propia},
        {QStringLiteral("000100000004X"), Valor(QStringLiteral("FC")), Valor(np), propia},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.id.toStdString());
        documento(QStringLiteral("RM"), c.id, Valor::Null(), c.tcOrigen, c.origen);
        linea(QStringLiteral("RM"), c.id, Linea{});
        ASSERT_TRUE(correr(QStringLiteral("RM"), c.id));
        EXPECT_EQ(tipos(filasDe(c.id)), c.filas);
    }
    // A repeated run replaces the document's earlier rows, so there are two article rows and not
    // four. The first is the delivery note's own line and the second the pending one.
    ASSERT_TRUE(correr(QStringLiteral("RM"), X1));
    const QList<Fila> in = deTipo(filasDe(X1), "IN");
    ASSERT_EQ(in.size(), 2);
    const Fila &f = in[1];
    // The pending line is stored under the delivery note's type and number, not the order note's,
    // and so it is read back together with that document.
    EXPECT_EQ(texto(f, "TC"), QStringLiteral("RM"));
    EXPECT_EQ(texto(f, "IdComprobante"), X1);
    EXPECT_EQ(texto(f, "Columna1"), QStringLiteral("P'1"));
    EXPECT_EQ(texto(f, "Columna2"), QStringLiteral("Caño d'agua"));
    EXPECT_EQ(texto(f, "Columna4"), QStringLiteral("0"));
    EXPECT_EQ(texto(f, "Columna5"), dinero(100));
    // Here the bars and the 255 marks are simply removed from both lists: the lots give "L1L2" and
    // the quantities "1" and "1" give "11".
    EXPECT_EQ(texto(f, "Columna8"), QStringLiteral("L1L2"));
    EXPECT_EQ(texto(f, "Columna9"), QStringLiteral("11"));
    EXPECT_EQ(texto(f, "Columna12"), QStringLiteral("0"));
    // This is the whole ordered quantity; the 1 already prepared is not subtracted from the 2.5.
    EXPECT_DOUBLE_EQ(f.value(QStringLiteral("CANTIDAD_ORIGEN")).CDbl(), 2.5);

    // Outside retail mode, or for another type, the step does not run.
    sql(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'NO' WHERE CLAVE = 'RETAIL'"));
    // The changed setting takes effect on the next run, which also clears the pending section left
    // by the previous one.
    ASSERT_TRUE(correr(QStringLiteral("RM"), X1));
    EXPECT_EQ(tipos(filasDe(X1)), propia);
}

// The dispatches and supplier codes read ahead for a document give each key the row that its own
// look-up gives (apostrophes, blanks around the stored key or the asked one, another case, no row);
// a key it cannot answer for, and every key of a read-ahead that failed, are looked up on their own.
TEST_F(FilasInsumos, LecturaAnticipadaComoLaConsultaDeCadaLinea)
{
    using PrintWork::FilaLeida;
    using PrintWork::LecturaAnticipada;
    const auto despacho = [&](const char *lote, const char *controlado, const char *origen) {
        sql(QStringLiteral(
                "INSERT INTO STK_DESPACHOS (NROLOTE, CONTROLADOPOR, DESCRIPCION) VALUES (?, ?, ?)"),
            {Valor(QString::fromUtf8(lote)), Valor(QString::fromUtf8(controlado)),
             Valor(QString::fromUtf8(origen))});
    };
    // The stored keys cover an apostrophe, blanks on both sides, lower case and letters outside
    // ASCII.
    despacho("D'9", "C'1", "O'Higgins");
    despacho(" D123  ", " C1 ", "China");
    despacho("d77", "", "");
    despacho("Ñandú 1", "C2", "Perú");
    const auto articulo = [&](const char *codigo, const Valor &proveedor) {
        sql(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, CodigoArtProveedor) VALUES "
                           "(?, 'x', ?)"),
            {Valor(QString::fromUtf8(codigo)), proveedor});
    };
    articulo("AR'T1", Valor(QStringLiteral(" PROV'9 ")));
    // An article that exists with a NULL supplier code must give a row holding NULL, which is not
    // the same answer as no row.
    articulo(" ART2 ", Valor::Null());
    articulo("art3", Valor(QStringLiteral("P3")));

    struct Consulta {
        const char *unaPorUna, *anticipada, *columna;
        QStringList claves;
    };
    // Each pair asks for the same data, by one key with "?" and by a list of keys in place of %1.
    // The read-ahead form also selects the key column, needed to tell which row belongs to which
    // key. The asked keys include one with blanks, one in another case, an empty one, some with no
    // row and one repeated.
    const Consulta consultas[] = {
        {"SELECT CONTROLADOPOR, DESCRIPCION FROM STK_DESPACHOS WHERE LTRIM(RTRIM(NROLOTE)) = ?",
         "SELECT NROLOTE, CONTROLADOPOR, DESCRIPCION FROM STK_DESPACHOS WHERE LTRIM(RTRIM(NROLOTE)) IN (%1)",
         "NROLOTE",
         {QStringLiteral("D'9"), QStringLiteral("D123"), QStringLiteral(" D123 "), QStringLiteral("D77"),
          QStringLiteral("L1 L2"), QStringLiteral("D'"), QString(), QStringLiteral("Ñandú 1")}},
        {"SELECT TOP 1 CodigoArtProveedor FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IDARTICULO)) = ?",
         "SELECT IDARTICULO, CodigoArtProveedor FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IDARTICULO)) IN (%1)",
         "IDARTICULO",
         {QStringLiteral("AR'T1"), QStringLiteral("ART2"), QStringLiteral("ART3"), QStringLiteral("FALTA"),
          QStringLiteral("AR'T1")}},
    };
    const QString fuera = QStringLiteral("NO-PEDIDA");
    for (const Consulta &c : consultas) {
        SCOPED_TRACE(c.columna);
        const LecturaAnticipada leida(*db, QString::fromLatin1(c.anticipada), c.columna, c.claves);
        // The table does not exist, so this read-ahead fails. It must still be constructed without
        // an error reaching the test, and it then answers for no key.
        const LecturaAnticipada fallida(*db, QStringLiteral("SELECT %1 FROM NO_EXISTE"), c.columna, c.claves);
        for (const QString &clave : c.claves + QStringList{fuera}) {
            SCOPED_TRACE(clave.toStdString());
            // The single look-up on this engine is the reference, so the test does not fix whether
            // "D77" finds "d77": the read-ahead has to agree with whatever the database says.
            auto rs = db->gCnn().Execute(QString::fromLatin1(c.unaPorUna), {Valor(clave.trimmed())});
            QList<FilaLeida> esperadas = rs ? FilaLeida::leer(*rs) : QList<FilaLeida>{};
            // Only the first row counts, as with the TOP 1 of the article query; the dispatch
            // query has no such limit of its own.
            if (esperadas.size() > 1)
                esperadas = {esperadas.first()};
            int consultadas = 0;
            const auto unaPorUna = [&] {
                // The counter shows whether the fallback was really called, which equal rows alone
                // would not reveal.
                ++consultadas;
                return esperadas;
            };
            const bool ascii = clave != u"Ñandú 1";
            // A requested key with no row, such as "FALTA", is still answered: the read-ahead
            // knows there is none and needs no second query. The key outside ASCII and the one
            // never requested are not answered.
            EXPECT_EQ(leida.responde(clave), ascii && clave != fuera);
            EXPECT_EQ(leida.filas(clave, unaPorUna), esperadas);
            EXPECT_FALSE(fallida.responde(clave));
            EXPECT_EQ(fallida.filas(clave, unaPorUna), esperadas);
            // The failed read-ahead accounts for one look-up each time. The good one adds a second
            // only for a key it does not answer, so "D123" gives 1 and "NO-PEDIDA" gives 2.
            EXPECT_EQ(consultadas, leida.responde(clave) ? 1 : 2);
        }
    }
}

} // namespace
