// The sales weighing window's rules on a sales document of their own and both engines: the product
// list, the code check, the weighed line handed to the sales form, the labels (the printer captured
// as PDF) and the running total.
#include "weighing/sales/pesaje_ventas.h"

#include "output/reports/salida_reporte_ui.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "startup/ajustes_prueba.h"
#include "support/articulo_prueba.h"
#include "weighing/sales/etiqueta_balanza.h"
#include "weighing/venta_prueba.h"

#include <gtest/gtest.h>
#include <QProcess>

namespace {

using Balanza::PesajeVentas;
using Balanza::RenglonVenta;
using prueba::VentaDePrueba;

// Extracts a PDF's text with the external pdftotext program, which must be installed; "-" sends
// the result to standard output. On a failure or after 30 seconds it returns a marker text, so a
// later contains check fails and prints the reason.
QString textoPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext falló>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The printer, captured as PDF files.
class Impresora : public Reportes::SalidaReporteQt {
public:
    explicit Impresora(QString carpeta) : m_carpeta(std::move(carpeta)) {}
    // Turns each printed document into a PDF and keeps its text, so tests compare words rather
    // than files. A failed write leaves the method through ASSERT_TRUE, and no label is counted.
    void Imprimir(const Reportes::DocumentoReporte &d, const QString &) override
    {
        // The number of labels kept so far names the file (etiqueta0.pdf, then etiqueta1.pdf), so
        // the text has to be appended after the name is built.
        const QString ruta = QDir(m_carpeta).filePath(QStringLiteral("etiqueta%1.pdf").arg(etiquetas.size()));
        ASSERT_TRUE(EscribePdf(d, ruta));
        etiquetas << textoPdf(ruta);
    }
    QStringList etiquetas;

private:
    QString m_carpeta;
};

// Exercises the rules object without any window: tests set its public fields, call its methods,
// and check both the fields and what arrived in the sales double. Warnings are collected as text,
// and label output is replaced only in the tests that call impresora().
class PesajeVentasTest : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        ModGlobal::InstalaLectorAjustes();
        articulo("7", "QUESO CREMOSO", 1, 0, 0);
        articulo("8", "JAMON COCIDO", 1, 0, 0);
        articulo("9", "SALAME", 1, 1, 0);     // suspended
        articulo("10", "MORTADELA", 1, 0, 1); // suspended for sales
        articulo("11", "PAN", 0, 0, 0);       // not weighable
        // Article 12 is weighable and not suspended but has a NULL description; the product list
        // test expects it to be left out.
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, pesable) "
                     "VALUES (%1, NULL, 0, 0, 1)")
                     .arg(DB_Dll::SQLValue(prueba::art("12"))));
        venta.articulos.insert(QStringLiteral("7"),
                               {{}, QStringLiteral("QUESO CREMOSO"), QStringLiteral("1000"), {}, {}});
        avisos.clear();
        // Records a warning as text|title|seconds, for example "El articulo no existe|ATENCION|2",
        // so one comparison covers all three.
        p.AvisoTemporal = [this](const QString &t, const QString &titulo, int s) {
            avisos << QStringLiteral("%1|%2|%3").arg(t, titulo).arg(s);
        };
        // Runs last, once the articles, the settings reader and the warning callback are in place.
        p.InicializaDatos();
    }
    void TearDown() override
    {
        // The output and the report folder are set outside the fixture, so they are put back here,
        // before the temporary folders and the captured printer go away with it.
        Reportes::fijarSalida(anterior);
        ToziJix2::FijarCarpetaInformes({});
        ConAjustes::TearDown();
    }
    // The placeholders are filled in column order, so pesable, the first of the three flags in the
    // parameters, is the last one passed to arg.
    void articulo(const char *codigo, const char *descripcion, int pesable, int suspendido, int suspendidoV)
    {
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, pesable, "
                     "IDUNIDAD) VALUES (%1, %2, %3, %4, %5, '  KG')")
                     .arg(DB_Dll::SQLValue(prueba::art(codigo)),
                          DB_Dll::SQLValue(QString::fromLatin1(descripcion)))
                     .arg(suspendido)
                     .arg(suspendidoV)
                     .arg(pesable));
    }
    // The labels printed on the captured printer from the shipped template.
    Impresora &impresora()
    {
        // QFile::copy does not overwrite, so a second call in the same test would fail here.
        EXPECT_TRUE(QFile::copy(QStringLiteral(KD_ETIQUETA_BALANZA),
                                QDir(informes.path()).filePath(Balanza::InformeEtiquetaVentas)));
        ToziJix2::FijarCarpetaInformes(informes.path());
        auto s = std::make_shared<Impresora>(salida.path());
        anterior = Reportes::fijarSalida(s);
        // Keeping a shared pointer in the fixture keeps the returned reference valid for the whole
        // test.
        m_impresora = s;
        return *s;
    }

    VentaDePrueba venta;
    // Built on venta, so it must stay declared after it: members are constructed in declaration
    // order.
    PesajeVentas p{venta};
    QStringList avisos;
    QTemporaryDir informes, salida;
    std::shared_ptr<Reportes::SalidaReporte> anterior;
    std::shared_ptr<Impresora> m_impresora;
};

TEST_F(PesajeVentasTest, LaListaDeProductosPesables)
{
    const QStringList lineas = p.CargarProductos();
    ASSERT_EQ(lineas.size(), 2) << lineas.join(u'|').toStdString();
    // In this layout the code fills the first 15 characters and the description starts at position
    // 16. Only articles 7 and 8 of the six pass the filters.
    EXPECT_EQ(lineas[0].size(), 116);
    EXPECT_EQ(lineas[0].left(15), QStringLiteral("7").leftJustified(15));
    EXPECT_EQ(lineas[0].mid(16, 45).trimmed(), QStringLiteral("QUESO CREMOSO"));
    EXPECT_EQ(PesajeVentas::CodigoDeLinea(lineas[0]), QStringLiteral("7"));
    EXPECT_EQ(PesajeVentas::CodigoDeLinea(lineas[1]), QStringLiteral("8"));
}

TEST_F(PesajeVentasTest, LaListaDeLasLineasDeDocumentos)
{
    const auto linea = [&](const char *tc, const char *id, const char *codigo, const char *descripcion) {
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, "
                     "DESCRIPCION) VALUES (%1, %2, 0, 1, %3, %4)")
                     .arg(DB_Dll::SQLValue(QString::fromLatin1(tc)),
                          DB_Dll::SQLValue(QString::fromLatin1(id)), DB_Dll::SQLValue(prueba::art(codigo)),
                          DB_Dll::SQLValue(QString::fromLatin1(descripcion))));
    };
    linea("FC", "1", "7", "QUESO DEL PEDIDO");
    linea("FC", "2", "8", "JAMON DEL PEDIDO");
    linea("FC", "2", "11", "PAN DEL PEDIDO");
    linea("F'C", "3", "8", "JAMON RARO");
    // The two lists are read in parallel, position by position: the pairs here are FC 1 and FC 2.
    // The leading comma leaves position 0 empty.
    p.pTCs = QStringLiteral(",FC,FC");
    p.pIdComprobantes = QStringLiteral(",1,2");
    QStringList lineas = p.CargarProductos();
    // Sorting makes the checks independent of the order in which the rows come back.
    lineas.sort();
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[0].size(), 60);
    // Here the description comes first (45 characters) and the code last (15), the reverse of the
    // product list; CodigoDeLinea has to cope with both. PAN is missing because article 11 is not
    // weighable.
    EXPECT_EQ(lineas[0],
              QStringLiteral("JAMON DEL PEDIDO").leftJustified(45) + QStringLiteral("8").leftJustified(15));
    EXPECT_EQ(PesajeVentas::CodigoDeLinea(lineas[1]), QStringLiteral("7"));
    // Position 0 is never used; identifiers and codes with quotes or SQL words are values.
    p.pTCs = QStringLiteral("FC");
    p.pIdComprobantes = QStringLiteral("1");
    EXPECT_TRUE(p.CargarProductos().isEmpty());
    p.pTCs = QStringLiteral(",F'C,FC");
    // The second identifier would match other documents if it were pasted into the SQL; as a value
    // it matches none, so only the F'C 3 line is returned.
    p.pIdComprobantes = QStringLiteral(",3,1' OR '1'='1");
    EXPECT_EQ(p.CargarProductos(), QStringList{QStringLiteral("JAMON RARO").leftJustified(45) +
                                               QStringLiteral("8").leftJustified(15)});
}

TEST_F(PesajeVentasTest, ElCodigoQueNoExisteONoEsPesable)
{
    p.codigo = QStringLiteral("99");
    EXPECT_FALSE(p.CampoValida(true));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("El articulo no existe|ATENCION|2")});
    EXPECT_EQ(p.lblCategoria, QStringLiteral("INEXTISTENTE!!!!"));
    // An unknown code is wiped from the box, while a code that exists but is not weighable,
    // checked next, stays there.
    EXPECT_TRUE(p.codigo.isEmpty());

    avisos.clear();
    p.codigo = QStringLiteral("11");
    p.kilos = QStringLiteral("2");
    EXPECT_FALSE(p.CampoValida(true));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("El articulo elegido no es pesable|ATENCION|5")});
    EXPECT_EQ(p.lblCategoria, QStringLiteral("PAN"));
    EXPECT_EQ(p.codigo, QStringLiteral("11"));
    // The kilos are valid, so it is the flag left by the failed check that blocks the line.
    EXPECT_FALSE(p.CmdAgregar_Click());
    EXPECT_TRUE(venta.entradas.isEmpty());
    // Confirming the kilos box clears the flag.
    EXPECT_TRUE(p.CampoValida(false));
    EXPECT_FALSE(p.articuloInvalido);

    p.codigo = QStringLiteral("x' OR '1'='1");
    EXPECT_FALSE(p.CampoValida(true));
    p.codigo = QStringLiteral("7");
    EXPECT_TRUE(p.CampoValida(true));
    EXPECT_EQ(p.lblCategoria, QStringLiteral("QUESO CREMOSO"));
}

TEST_F(PesajeVentasTest, AgregarLaLineaPesada)
{
    // A line entered before the window opened counts in the total.
    venta.m_filas[1] = {
        QStringLiteral("1001"), QStringLiteral("TALADRO"), QStringLiteral("500"), {}, QStringLiteral("500")};
    // Zero, empty, unreadable and negative kilos are all refused before anything is handed to the
    // sales form.
    for (const char *nada : {"0", "", "abc", "-1"}) {
        p.codigo = QStringLiteral("7");
        p.CampoValida(true);
        p.kilos = QString::fromLatin1(nada);
        EXPECT_FALSE(p.CmdAgregar_Click()) << nada;
    }
    EXPECT_TRUE(venta.entradas.isEmpty());

    p.kilos = QStringLiteral("1,25");
    ASSERT_TRUE(p.CmdAgregar_Click());
    EXPECT_EQ(venta.entradas, QStringList{QStringLiteral("1,25*7")});
    ASSERT_EQ(venta.filas(), 3); // the last row held a code: a new one first
    EXPECT_EQ(venta.m_filas[2].codigo, QStringLiteral("7"));
    EXPECT_EQ(p.MSFlexGrid5.TextMatrix(1, Balanza::ColPesada::Secuencia), QStringLiteral("1"));
    EXPECT_EQ(p.MSFlexGrid5.TextMatrix(1, Balanza::ColPesada::Articulo), QStringLiteral("QUESO CREMOSO"));
    EXPECT_EQ(p.MSFlexGrid5.TextMatrix(1, Balanza::ColPesada::Kilos), QStringLiteral("1,25"));
    EXPECT_EQ(p.MSFlexGrid5.Rows(), 3);
    EXPECT_EQ(p.lblDetalle, QStringLiteral("QUESO CREMOSO"));
    EXPECT_EQ(p.lblvalor, QStringLiteral("1.000,00"));
    EXPECT_TRUE(p.codigo.isEmpty());
    EXPECT_TRUE(p.kilos.isEmpty());
    // 1,25 kilos at 1000 give 1250, plus the 500 of the line already there: 1750.
    EXPECT_EQ(p.LblTotal, QStringLiteral("Total  : 1.750,00"));
    EXPECT_EQ(venta.total, QStringLiteral("1.750,00"));

    // Half a kilo counts; an empty last row takes the entry.
    venta.agregaFila();
    p.codigo = QStringLiteral("7");
    p.kilos = QStringLiteral("0,5");
    ASSERT_TRUE(p.CmdAgregar_Click());
    // The blank row just added was the fourth, so the entry goes into it and the count stays at 4.
    // The 0,5 kilos add 500 to 1750.
    EXPECT_EQ(venta.filas(), 4);
    EXPECT_EQ(venta.m_filas[3].totalFinal, QStringLiteral("500"));
    EXPECT_EQ(p.LblTotal, QStringLiteral("Total  : 2.250,00"));

    // A line the sales form refuses is not taken as added.
    venta.articulos.clear();
    p.codigo = QStringLiteral("7");
    p.kilos = QStringLiteral("2");
    EXPECT_FALSE(p.CmdAgregar_Click());
    EXPECT_EQ(p.MSFlexGrid5.Rows(), 4);
    EXPECT_EQ(p.codigo, QStringLiteral("7"));
    EXPECT_EQ(p.kilos, QStringLiteral("2"));
    EXPECT_TRUE(p.lblvalor.isEmpty());

    p.Salir();
    // Up from 4: the refused entry had already opened a row, since the last one held a code, and
    // leaving adds another.
    EXPECT_EQ(venta.filas(), 6);
}

TEST_F(PesajeVentasTest, LasEtiquetas)
{
    // The local reference hides the method of the same name, hence the explicit this.
    Impresora &impresora = this->impresora();
    p.ChkImprimir = true;
    // The spaces are deliberate: the copies are still read as 2, and the setting is stored
    // trimmed.
    p.txtCopiasEtiqueta = QStringLiteral(" 2 ");
    p.codigo = QStringLiteral("7");
    p.kilos = QStringLiteral("1,25");
    ASSERT_TRUE(p.CmdAgregar_Click());
    ASSERT_EQ(impresora.etiquetas.size(), 2);
    for (const QString &e : impresora.etiquetas) {
        EXPECT_TRUE(e.contains(QStringLiteral("C005 - Consumidor Final"))) << e.toStdString();
        EXPECT_TRUE(e.contains(QStringLiteral("FC000100000042B"))) << e.toStdString();
        EXPECT_TRUE(e.contains(QStringLiteral("*0000700125*"))) << e.toStdString();
    }
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO")), QStringLiteral("2"));

    // The line's packages decide when above 1.
    venta.articulos[QStringLiteral("7")].bultos = QStringLiteral("3");
    p.txtCopiasEtiqueta = QStringLiteral("1");
    p.codigo = QStringLiteral("7");
    p.kilos = QStringLiteral("12.5");
    ASSERT_TRUE(p.CmdAgregar_Click());
    EXPECT_EQ(impresora.etiquetas.size(), 5);
    EXPECT_TRUE(impresora.etiquetas.last().contains(QStringLiteral("*0000700125*")));
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO")), QStringLiteral("1"));

    // Labels off: nothing printed, the setting untouched.
    p.ChkImprimir = false;
    p.txtCopiasEtiqueta = QStringLiteral("4");
    p.codigo = QStringLiteral("7");
    p.kilos = QStringLiteral("1");
    ASSERT_TRUE(p.CmdAgregar_Click());
    EXPECT_EQ(impresora.etiquetas.size(), 5);
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO")), QStringLiteral("1"));
}

TEST_F(PesajeVentasTest, UnaEtiquetaQueNoSeImprimeNoDeshaceLaLinea)
{
    impresora();
    // The printer must be set up first, because that call copies the template; removing it
    // afterwards makes each print attempt fail.
    QFile::remove(QDir(informes.path()).filePath(Balanza::InformeEtiquetaVentas));
    DialogosDePrueba dialogos;
    // One answer is queued for each of the two copies, as each failure shows its own message.
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    p.ChkImprimir = true;
    p.txtCopiasEtiqueta = QStringLiteral("2");
    p.codigo = QStringLiteral("7");
    p.kilos = QStringLiteral("3");
    EXPECT_TRUE(p.CmdAgregar_Click());
    ASSERT_EQ(dialogos->vistos().size(), 2); // each copy tried, each told by the report component
    EXPECT_TRUE(dialogos->ultimo().texto.contains(Balanza::InformeEtiquetaVentas));
    EXPECT_EQ(venta.m_filas.last().codigo, QStringLiteral("7"));
}

TEST(FormulasEtiqueta, LosTextosDeLaEtiqueta)
{
    // The code is padded to five digits (123 becomes 00123). The kilos lose their separator before
    // padding, so 12.5 becomes 00125.
    EXPECT_EQ(Balanza::FormulaEan(QStringLiteral("123"), QStringLiteral("12.5")), QStringLiteral("Ean='*00123"
                                                                                                 "00125*'"));
    // A code that is not a number goes in as it is, without padding; 0,5 leaves the digits 05,
    // padded to 00005.
    EXPECT_EQ(Balanza::FormulaEan(QStringLiteral("ABC"), QStringLiteral("0,5")),
              QStringLiteral("Ean='*ABC00005*'"));
    // The quote in the name is doubled because the text sits inside a quoted literal of the
    // formula.
    EXPECT_EQ(Balanza::FormulaCliente(QStringLiteral("C1"), QStringLiteral("O'Neil")),
              QStringLiteral("cliente='C1 - O''Neil'"));
    // Only the NC at the end of the type text is used, and the spaces around both numbers are
    // dropped before joining: NC, 0002, 00000007, A.
    EXPECT_EQ(Balanza::FormulaPedido(QStringLiteral("Nota de credito     NC"), QStringLiteral(" 0002"),
                                     QStringLiteral("00000007 "), QStringLiteral("A")),
              QStringLiteral("nroPedido='NC000200000007A'"));
}

} // namespace
