// The carcass label on both engines, the printer and the preview captured as PDF: the copies and
// their setting, the label of each species and of a frozen head, and the side of the half.
#include "weighing/romaneo/etiqueta_romaneo.h"

#include "output/reports/plantilla_reporte.h"
#include "output/reports/salida_reporte_ui.h"
#include "platform/tozijix2.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace Romaneo;

// Prints carcass labels through the report engine and reads them back as text. Captura stands in
// for the printer and the preview: it writes each document to a PDF in a temporary folder, has the
// external pdftotext tool extract its text and notes the destination. The Etiqueta fixture
// installs it, sets up a report folder with the label templates and restores both settings at the
// end. The tests then compare the captured labels, their number and the stored copies setting.
QString textoPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    // The marker appears in the output of the checks that print the text, so a missing or failing
    // tool is not mistaken for an empty label.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext falló>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The printer and the preview, each label a PDF read back as text with where it went.
class Captura : public Reportes::SalidaReporteQt {
public:
    explicit Captura(QString carpeta) : m_carpeta(std::move(carpeta)) {}
    void Imprimir(const Reportes::DocumentoReporte &d, const QString &) override { guardar(d, "impresora"); }
    void VistaPrevia(const Reportes::DocumentoReporte &d) override { guardar(d, "pantalla"); }
    QStringList etiquetas, destinos;

private:
    void guardar(const Reportes::DocumentoReporte &d, const char *destino)
    {
        // Numbering by the labels captured so far gives each one its own file.
        const QString ruta = QDir(m_carpeta).filePath(QStringLiteral("e%1.pdf").arg(etiquetas.size()));
        // A failed ASSERT leaves this function only, and the test goes on; since neither list has
        // grown by then, etiquetas and destinos still match index by index.
        ASSERT_TRUE(EscribePdf(d, ruta));
        etiquetas << textoPdf(ruta);
        destinos << QString::fromLatin1(destino);
    }
    QString m_carpeta;
};

class Etiqueta : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        // The three label names get the same template, so the printed text cannot tell which one
        // was chosen; the choice is checked apart, on ArchivoEtiqueta.
        for (const char *f : {EtiquetaBovinos, EtiquetaOvinos, EtiquetaCongelados})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KD_ETIQUETA_ROMANEO),
                                    QDir(informes.path()).filePath(QString::fromLatin1(f))));
        ToziJix2::FijarCarpetaInformes(informes.path());
        captura = std::make_shared<Captura>(salida.path());
        // fijarSalida hands back the output it replaces, which TearDown needs in order to restore
        // it.
        anterior = Reportes::fijarSalida(captura);
        tropa(41, 7, QStringLiteral("B,NO,2,2"));
        // The weights differ from one another, so the kilos on a label tell which head and side
        // were printed.
        cabeza(41, 7, 1, QStringLiteral("NO"), 115, 0);
        cabeza(41, 7, 2, QStringLiteral("NO"), 116, 118);
    }
    void TearDown() override
    {
        // The output and the report folder outlive the fixture, while its temporary folders do
        // not; without this, later tests would be pointed at deleted paths.
        Reportes::fijarSalida(anterior);
        ToziJix2::FijarCarpetaInformes({});
        ConRomaneo::TearDown();
    }
    QString copias()
    {
        return uno(
            QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'COPIAS_ETIQUETAS_ROMANEO'"));
    }

    QTemporaryDir informes, salida;
    // One control serves successive calls and keeps what the last one left in it, which the
    // runner's test relies on.
    ControlReporte control;
    std::shared_ptr<Captura> captura;
    std::shared_ptr<Reportes::SalidaReporte> anterior;
};

TEST_F(Etiqueta, LasCopiasYSuAjuste)
{
    // The blanks around the 3 are dropped both for the count and for the stored setting.
    ImprimeEtiqueta(control, {QStringLiteral("41"), 7, 2, QStringLiteral("D"), true}, QStringLiteral(" 3 "));
    ASSERT_EQ(captura->etiquetas.size(), 3);
    EXPECT_EQ(copias(), QStringLiteral("3"));
    const QString &t = captura->etiquetas[0];
    EXPECT_TRUE(t.contains(QStringLiteral("Tropa: 41"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Secuencia: 2"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Lado: D"))) << t.toStdString();
    // The kilos of the side printed, not the other half's.
    EXPECT_TRUE(t.contains(QStringLiteral("Kilos: 118"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("116"))) << t.toStdString();
    EXPECT_EQ(captura->destinos, QStringList(3, QStringLiteral("impresora")));

    // None of these prints, so the capture stays at 3 labels, yet the typed text is still stored
    // as the setting.
    for (const char *texto : {"0", "x", "70000"}) {
        SCOPED_TRACE(texto);
        ImprimeEtiqueta(control, {QStringLiteral("41"), 7, 1, QStringLiteral("I"), true},
                        QString::fromLatin1(texto));
        EXPECT_EQ(captura->etiquetas.size(), 3);
        EXPECT_EQ(copias(), QString::fromLatin1(texto));
    }
    // A count of 2.5 gives 2 copies, labels 3 and 4 of the capture, and the last flag sends them
    // to the preview instead of the printer.
    ImprimeEtiqueta(control, {QStringLiteral("41"), 7, 1, QStringLiteral("I"), false, false, true},
                    QStringLiteral("2.5"));
    ASSERT_EQ(captura->etiquetas.size(), 5);
    EXPECT_EQ(captura->destinos.mid(3), QStringList(2, QStringLiteral("pantalla")));
    EXPECT_TRUE(captura->etiquetas[4].contains(QStringLiteral("Lado: I")));
    EXPECT_TRUE(captura->etiquetas[4].contains(QStringLiteral("Kilos: 115")));
    EXPECT_EQ(control.Destino, ControlReporte::Pantalla);
    EXPECT_TRUE(control.Opcion125 && control.Opcion124);
    EXPECT_EQ(control.Opcion67, 2);
}

// The runner: a bare name is the report folder's name + ".rpt", a name with a separator is used as
// given; entries left out keep what the control held.
TEST_F(Etiqueta, ElEjecutorDeInformes)
{
    const QString seleccion = QStringLiteral("{V_MV_TROPA_ROMANEO.IDTROPA}=41 AND "
                                             "{V_MV_TROPA_ROMANEO.SECUENCIA}=2");
    // Formulas go by position: the four empty entries leave 0 to 3 alone and the fifth sets
    // formula 4, the side. The selection limits the label to head 2, whose left half weighs 116.
    Reporte(control, QStringLiteral("V_MV_ETIQUETA_ROMANEO10X15"), {QString()}, seleccion, {},
            {QString(), QString(), QString(), QString(), QStringLiteral("lado='I'")}, {});
    EXPECT_EQ(control.ReportFileName,
              QDir(informes.path()).filePath(QStringLiteral("V_MV_ETIQUETA_ROMANEO10X15.rpt")));
    // Formula 4 left out: the side stays "I".
    const QString otro = QDir(salida.path()).filePath(QStringLiteral("otra etiqueta.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KD_ETIQUETA_ROMANEO), otro));
    Reporte(control, otro, {QString()}, seleccion, {}, {}, {});
    EXPECT_EQ(control.ReportFileName, otro);
    ASSERT_EQ(captura->etiquetas.size(), 2);
    for (const QString &t : captura->etiquetas) {
        EXPECT_TRUE(t.contains(QStringLiteral("Lado: I"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Kilos: 116"))) << t.toStdString();
    }
    EXPECT_EQ(captura->destinos, QStringList(2, QStringLiteral("impresora")));

    // The entries are placed from the given position on, so a, b and c land at 5, 6 and 7 and
    // formula 4 is untouched.
    PrnOtrasFormulas(control, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 5);
    EXPECT_EQ(control.Formulas.at(5), QStringLiteral("a"));
    EXPECT_EQ(control.Formulas.at(7), QStringLiteral("c"));
    EXPECT_EQ(control.Formulas.at(4), QStringLiteral("lado='I'"));
    dialogos->responder(vbOK);
    // The first entry fits at 32767, the largest 16-bit signed value; the second would need 32768
    // and brings up the notice, with the first already stored.
    PrnOtrasFormulas(control, {QStringLiteral("y"), QStringLiteral("z")}, 32767);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador - OtrasFormulas"));
    EXPECT_EQ(control.Formulas.at(32767), QStringLiteral("y"));

    // With no report folder a bare name cannot be resolved: the runner shows its notice and the
    // capture stays at 2 labels.
    ToziJix2::FijarCarpetaInformes({});
    dialogos->responder(vbOK);
    Reporte(control, QStringLiteral("V_MV_ETIQUETA_ROMANEO10X15"), {QString()}, seleccion, {}, {}, {});
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Se debe informar la Variable pPathSistema$ del Control DLL_Print"));
    EXPECT_EQ(captura->etiquetas.size(), 2);
}

// A report file that cannot be read: the runner's own error box; Abort prints nothing, Retry once
// the file is there prints.
TEST_F(Etiqueta, ElErrorDelEjecutorYSusRespuestas)
{
    const QString archivo = QDir(informes.path()).filePath(QStringLiteral("NUEVA.rpt"));
    auto guion = std::make_unique<prueba::DialogosConAccion>();
    // The object survives the move because the installed dialogs now own it, but only until previo
    // is put back. The error and the number of boxes are therefore copied out before that.
    prueba::DialogosConAccion &d = *guion;
    auto previo = Dialogos::instalar(std::move(guion));
    d.responder(vbAbort);
    Reporte(control, QStringLiteral("NUEVA"), {QString()}, {}, {}, {}, {});
    const DialogoVisto error = d.ultimo();
    // The file appears when the second box opens, that is, after the second run has failed and
    // before its Retry is answered. Box 1 was the one answered with Abort.
    d.antesDeCaja(2, [&] { QFile::copy(QStringLiteral(KD_ETIQUETA_ROMANEO), archivo); });
    d.responder(vbRetry);
    Reporte(control, QStringLiteral("NUEVA"), {QString()}, QStringLiteral("{V_MV_TROPA_ROMANEO.SECUENCIA}=1"),
            {}, {}, {});
    const int cajas = d.cajas();
    Dialogos::instalar(std::move(previo));

    EXPECT_TRUE(error.texto.startsWith(
        QStringLiteral("Ha ocurrido el siguiente error: %1 ").arg(Reportes::ErrorPlantilla)))
        << error.texto.toStdString();
    EXPECT_TRUE(error.texto.endsWith(QStringLiteral(" ContErr% = 0"))) << error.texto.toStdString();
    EXPECT_EQ(error.titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(error.icono, vbCritical);
    EXPECT_EQ(error.botones, vbAbortRetryIgnore);
    // One box for each failed attempt; the retry found the file and opened no third.
    EXPECT_EQ(cajas, 2);
    ASSERT_EQ(captura->etiquetas.size(), 1);
    EXPECT_TRUE(captura->etiquetas[0].contains(QStringLiteral("Secuencia: 1")));
}

TEST_F(Etiqueta, ReimprimirTodoYReimprimirUno)
{
    // Completes head 1, so that both heads have two halves to print, and marks it frozen.
    sql("UPDATE V_MV_TROPA_ROMANEO SET KGD = 117, congelado = 1 WHERE SECUENCIA = 1");
    // Gives head 2 a stock row, so that the checks below can see the frozen mark reach both
    // tables.
    sql("INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, categoria, secuencia, kg, lado, orden) VALUES "
        "(7, 41, "
        "'NO', 2, 116, 'I', 1)");
    EstacionRomaneo e;
    e.Form_Load({});
    e.vista.txtTropa = QStringLiteral("41");
    e.vista.lblPlanilla = QStringLiteral("7");
    e.CmdCargar_Click();
    e.vista.txtCopiasEtiqueta = QStringLiteral("1");
    e.cmdReimprimir_Click();
    // Two heads with two sides and one copy each make 4 labels, printed head by head.
    ASSERT_EQ(captura->etiquetas.size(), 4);
    EXPECT_TRUE(captura->etiquetas[0].contains(QStringLiteral("Secuencia: 1")));
    EXPECT_TRUE(captura->etiquetas[1].contains(QStringLiteral("Lado: D")));
    EXPECT_TRUE(captura->etiquetas[3].contains(QStringLiteral("Secuencia: 2")));
    // Reprinting the frozen head 1 must not leave the box ticked, because a ticked box makes the
    // next single reprint mark its head as frozen.
    EXPECT_FALSE(e.vista.ChkCongelado);

    // The grid's current row: a "Sec" of 0 is head 1; "Congelado" ticked marks head 2 frozen.
    e.vista.ChkCongelado = true;
    e.MSFlexGrid5.fijarCeldaActual(2, 0);
    ASSERT_EQ(e.MSFlexGrid5.TextMatrix(2, 0), QStringLiteral("2"));
    e.cmdReimprimirUno_Click();
    // A single reprint prints both halves of the row's head, so the count goes from 4 to 6 and
    // then to 8, and label 6 is the first of the last call.
    ASSERT_EQ(captura->etiquetas.size(), 6);
    EXPECT_EQ(uno(QStringLiteral("SELECT congelado FROM V_MV_TROPA_ROMANEO WHERE SECUENCIA = 2")).toInt(), 1);
    EXPECT_EQ(uno(QStringLiteral("SELECT congelado FROM V_MV_TROPA_STOCK WHERE SECUENCIA = 2")).toInt(), 1);
    e.MSFlexGrid5.setTextMatrix(2, 0, QStringLiteral("0"));
    e.cmdReimprimirUno_Click();
    EXPECT_EQ(captura->etiquetas.size(), 8);
    EXPECT_TRUE(captura->etiquetas[6].contains(QStringLiteral("Secuencia: 1")));
    EXPECT_EQ(copias(), QStringLiteral("1"));
}

TEST(EtiquetaArchivo, PorEspecieYCongelado)
{
    EXPECT_EQ(ArchivoEtiqueta(true, false), QStringLiteral("V_MV_ETIQUETA_ROMANEO10X15.rpt"));
    EXPECT_EQ(ArchivoEtiqueta(false, false), QStringLiteral("V_MV_ETIQUETA_ROMANEO_OVINOS.rpt"));
    // The frozen mark wins over the species: with it set, both get the same label file.
    EXPECT_EQ(ArchivoEtiqueta(false, true), QStringLiteral("V_MV_ETIQUETA_ROMANEO_CONGELADOS_10X10.rpt"));
    EXPECT_EQ(ArchivoEtiqueta(true, true), QStringLiteral("V_MV_ETIQUETA_ROMANEO_CONGELADOS_10X10.rpt"));
}

} // namespace
