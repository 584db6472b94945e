// The viewer's «&Ver / Imprimir» and spreadsheet buttons offscreen, on the engine of this run: the
// selected document's work table and report on screen through recording print hooks, the message
// with no row selected, and the whole list on a landscape sheet read back from the workbook.
#include "visor_prueba.h"

#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "util/listview_reporte.h"
#include "util/log_prueba.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/impresion_visor.h"
#include "viewer/ordenes_trabajo/acciones_ordenes.h"
#include "viewer/visor_filas.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace Visor;

// Kept outside the fixture because the shell opener is a plain function pointer, so its lambda
// can't capture a fixture member. SetUp empties the list and TearDown deletes the workbooks it
// names.
QStringList g_hojasAbiertas;

class ImpresionVisor : public prueba::ConVisor {
protected:
    // The base fixture is set up first and torn down last, so everything installed here lives
    // within its session. The form comes at the very end, once the user, the hooks and the
    // environment it may consult are in place.
    void SetUp() override
    {
        ConVisor::SetUp();
        Ini::fijarCarpetaPrograma(programa.path());
        // The call hands back the handler that was in force. TearDown returns it, so the empty one
        // doesn't stay for later tests.
        m_fin = FrmFCRmPendientes::fijarFinDelPrograma([] {});
        usuario(QStringLiteral("ANA"), QString(), false, QStringLiteral("s3creta"));
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gClaveUsuario = QStringLiteral("s3creta");
        // Records the identifier already split: 000100000012X arrives as 0001, 00000012 and X. The
        // five-text arg() fills %1 to %5 in one pass and leaves %6 for the number.
        fijarGeneraAuxiliarComprobante([this](const QString &TC, const QString &Suc, const QString &Nro,
                                              const QString &Letra, const QString &Complemento, int Opcion) {
            pedidos << QStringLiteral("tabla %1 %2 %3 %4 %5 %6")
                           .arg(TC, Suc, Nro, Letra, Complemento)
                           .arg(Opcion);
        });
        // One print request becomes one entry, since + binds tighter than <<. The file name and
        // its kind are added only when a path was given, so a print on screen ends in "0 0" and
        // one for the mail in something like "2 1 C0011.PDF pdf".
        fijarImprimirComprobante([this](const QString &TC, const QString &Id, const QString &Complemento,
                                        const QString &Variante, std::int16_t Destino, bool PorEmail,
                                        const ArchivoImpresion &Archivo, const QStringList &) {
            pedidos << QStringLiteral("imprime %1 %2 %3 %4 %5 %6")
                               .arg(TC, Id, Complemento, Variante)
                               .arg(Destino)
                               .arg(PorEmail) +
                           (Archivo.ruta.isEmpty() ? QString()
                                                   : QStringLiteral(" %1 %2")
                                                         .arg(QFileInfo(Archivo.ruta).fileName())
                                                         .arg(QLatin1String(Archivo.html ? "html" : "pdf")));
            // Writes a small file where the report would go, because the mail code later reads it
            // back. QFile doesn't create folders, so the flag also tells whether the target folder
            // already existed; each print with a path overwrites it.
            if (!Archivo.ruta.isEmpty()) {
                QFile f(Archivo.ruta);
                adjuntoEscrito = f.open(QIODevice::WriteOnly) && f.write("adjunto") > 0;
            }
        });
        g_hojasAbiertas.clear();
        // The unary + turns the captureless lambda into the function pointer the setter takes. It
        // reports success without starting any program.
        ToziJix2::fijarAbridorShell(+[](const QString &ruta, int) {
            g_hojasAbiertas << ruta;
            return true;
        });
        fijarObtieneMailsContactos([](const QString &TC, const QString &Cuenta) {
            return QStringLiteral("contactos de %1 para %2").arg(Cuenta, TC);
        });
        // Ruta is an output: the hook chooses the path and writes the footer there. Only the line
        // between the BODY tags should reach the mail's page, which the e-mail test checks byte
        // for byte.
        fijarGeneraArchivoPie([this](QString &Ruta) {
            Ruta = QDir(temporal.carpeta()).filePath(QStringLiteral("PiePag.htm"));
            QFile f(Ruta);
            if (f.open(QIODevice::WriteOnly))
                f.write("<HTML>\r\n<BODY>\r\n<B>EMPRESA</B>\r\n</BODY>\r\n</HTML>\r\n");
        });
        // Stores a copy of the form, so its fields can still be checked after the click has
        // returned.
        fijarFrmEnviar([this](FrmEnviarVisor &f) { enviados.push_back(f); });
        // The two variables hold different values: the e-mail test looks for its folders under the
        // one TMP names.
        qputenv("TEMP", "x");
        qputenv("TMP", QFile::encodeName(temporal.carpeta()));
        form = std::make_unique<FrmFCRmPendientes>();
        form->Form_Load();
    }
    void TearDown() override
    {
        // The form goes first, while the hooks and the base's session are still there for its
        // destructor.
        form.reset();
        for (const QString &r : g_hojasAbiertas)
            QFile::remove(r);
        ToziJix2::fijarAbridorShell(nullptr);
        // The hooks capture the fixture or locals of a test body, so they must be dropped before
        // those are gone. The receipt hook is cleared here too, although only one test installs
        // it.
        fijarGeneraAuxiliarComprobante({});
        fijarGeneraAuxiliarRecibo({});
        fijarImprimirComprobante({});
        fijarObtieneMailsContactos({});
        fijarGeneraArchivoPie({});
        fijarFrmEnviar({});
        qunsetenv("TEMP");
        qunsetenv("TMP");
        // The e-mail test stops the clock; without this the next tests would run at its fixed
        // time.
        Reloj::usarReal();
        FrmFCRmPendientes::fijarFinDelPrograma(std::move(m_fin));
        Ini::fijarCarpetaPrograma({});
        ConVisor::TearDown();
    }
    // Replaces the list's content with one row per tuple of document type, identifier and tick.
    // Each row carries the complement 7, a value that appears in no expected request, so a view
    // that took it from the row by mistake would show.
    void filas(const QList<std::tuple<const char *, const char *, bool>> &datos)
    {
        std::vector<ModeloListView::Fila> v;
        for (const auto &[tc, id, tilde] : datos) {
            // The row is created with as many cells as the model has columns, which keeps the Col…
            // indexes below in range.
            ModeloListView::Fila f(form->modeloLista->CantidadColumnas());
            f.celdas[size_t(ColCuenta)].texto = QStringLiteral("C001");
            f.celdas[size_t(ColTC)].texto = QString::fromLatin1(tc);
            f.celdas[size_t(ColNroCpte)].texto = QString::fromLatin1(id);
            f.celdas[size_t(ColComplemento)].texto = QStringLiteral("7");
            f.tildada = tilde;
            v.push_back(std::move(f));
        }
        form->modeloLista->Limpiar();
        form->modeloLista->AgregarFilas(std::move(v));
    }
    // An .xlsx workbook is a zip archive, and "unzip -p" writes one of its parts to standard
    // output. Without that program on the path the text comes back empty and the checks for
    // contained text fail.
    static QString parte(const QString &zip, const QString &nombre)
    {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, nombre});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    void ajusteMail(const char *clave, const char *valor)
    {
        ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', %1, %2)")
                     .arg(v(QString::fromLatin1(clave)), v(QString::fromLatin1(valor))));
    }

    QTemporaryDir programa;
    CarpetaLogTemporal temporal; // the messaging's temporary folder (TMP, TEMP being set)
    // Held by pointer so that SetUp can create it after the hooks and TearDown can destroy it
    // before they go.
    std::unique_ptr<FrmFCRmPendientes> form;
    AccionesOrdenes acciones;
    // Holds table and print requests together in the order they arrive, so comparing the list also
    // checks that the work table is filled before the report is printed.
    QStringList pedidos;
    std::vector<FrmEnviarVisor> enviados;
    bool adjuntoEscrito = false;
    DialogosDePrueba dialogos;

private:
    FrmFCRmPendientes::FinDelPrograma m_fin;
};

TEST_F(ImpresionVisor, VerMuestraElComprobanteSeleccionadoEnPantalla)
{
    // The answer is queued before the click, because the message box asks for it while the click
    // is still running.
    dialogos->responder(vbOK);
    acciones.CmdVer_Click(*form);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe seleccionar al menos un comprobante!!!"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(dialogos->ultimo().icono, vbQuestion);
    EXPECT_TRUE(pedidos.isEmpty());

    filas({{"OT", "000100000012X", false}, {"REC", "000200000003A", false}});
    // The current row decides what is shown, not the tick: both rows are unticked.
    form->ListView1->setCurrentIndex(form->modeloLista->index(0, 0));
    acciones.CmdVer_Click(*form);
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("tabla OT 0001 00000012 X 0 3"),
                                    QStringLiteral("imprime OT 000100000012X 0 OT 0 0")}));
    // The context menu's views of a reception use their complement.
    pedidos.clear();
    VerComprobante(QStringLiteral("REC"), QStringLiteral("000200000003A"), QStringLiteral("2"));
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("tabla REC 0002 00000003 A 2 3"),
                                    QStringLiteral("imprime REC 000200000003A 2 REC 0 0")}));
}

// A receipt's rows are the receipts' fill run's, and its totals reach the driver; rows left
// incomplete print nothing.
TEST_F(ImpresionVisor, UnReciboSeVeConLasFilasYLosTotalesDeLosRecibos)
{
    // The hook returns this variable by reference, so changing it below switches the same hook
    // from complete to incomplete rows.
    bool completo = true;
    fijarGeneraAuxiliarRecibo([&](const QString &TC, const QString &Suc, const QString &Nro,
                                  const QString &Letra, QStringList &Formulas) {
        pedidos << QStringLiteral("recibo %1 %2 %3 %4").arg(TC, Suc, Nro, Letra);
        Formulas << QStringLiteral("TOTAL =  '5,00'");
        return completo;
    });
    QStringList llevados;
    // Takes the place of the fixture's print hook for the rest of this test, in order to keep the
    // parameters, which that one ignores.
    fijarImprimirComprobante([&](const QString &TC, const QString &, const QString &, const QString &,
                                 std::int16_t Destino, bool, const ArchivoImpresion &,
                                 const QStringList &Parametros) {
        pedidos << QStringLiteral("imprime %1 %2").arg(TC).arg(Destino);
        llevados = Parametros;
    });
    VerComprobante(QStringLiteral("CBCT"), QStringLiteral("000100000004B"), QStringLiteral("0"));
    EXPECT_EQ(pedidos,
              (QStringList{QStringLiteral("recibo CBCT 0001 00000004 B"), QStringLiteral("imprime CBCT 0")}));
    // The receipt's formulas start at index 1; index 0 is an empty text.
    EXPECT_EQ(llevados, (QStringList{QString(), QStringLiteral("TOTAL =  '5,00'")}));

    pedidos.clear();
    completo = false;
    VerComprobante(QStringLiteral("CB"), QStringLiteral("000100000005B"), QStringLiteral("0"));
    // The fill was asked for but answered false, so no print request follows it.
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("recibo CB 0001 00000005 B")});
}

TEST_F(ImpresionVisor, LaPlanillaLlevaTodasLasFilasApaisadaYSinLaColumnaOculta)
{
    filas({{"OT", "000100000012X", true}, {"REC", "000200000003A", false}});
    // The lambda replaces the measuring of text with 120 units per letter, so a five-letter text
    // counts as 600 and the widths don't depend on the fonts installed.
    const ModExportarExcel::Lista l =
        ListaParaExcel(*form->modeloLista, [](int letras) { return letras * 120.0; });
    ASSERT_EQ(l.ListItems.size(), 2);
    EXPECT_TRUE(l.ListItems[0].Checked);
    EXPECT_FALSE(l.ListItems[1].Checked);
    EXPECT_EQ(l.ListItems[1].textoColumna(ColNroCpte), QStringLiteral("000200000003A"));
    // A width of zero is what marks the column as hidden; the workbook check at the end expects
    // its heading to be absent.
    EXPECT_EQ(l.ColumnHeaders[ColComplemento].Width, 0.0);
    EXPECT_GT(l.ColumnHeaders[ColTC].Width, 50.0);

    acciones.CmdExcel_Click(*form);
    ASSERT_EQ(g_hojasAbiertas.size(), 1);
    // The page orientation is stored in the sheet's own part, while the cell texts are looked up
    // in the shared strings part. That is why two parts are read.
    const QString hoja = parte(g_hojasAbiertas[0], QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString textos = parte(g_hojasAbiertas[0], QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(hoja.contains(QStringLiteral("orientation=\"landscape\""))) << hoja.toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("000100000012X")));
    EXPECT_TRUE(textos.contains(QStringLiteral("000200000003A")));
    EXPECT_FALSE(textos.contains(QStringLiteral("Complemento")));
}

TEST_F(ImpresionVisor, EmailPreparaElAdjuntoEnLaCarpetaDeEnvioYLlenaElFormulario)
{
    ModGlobal::InstalaLectorAjustes();
    ajusteMail("eMail_formatoadjunto", "HTM");
    ajusteMail("email_de", "ventas@empresa.com");
    ejecutar(QStringLiteral(
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION) VALUES ('OT', 1, 'Orden de Trabajo')"));
    // The send folder is named after the clock: 7 May 2026 at 14:03:09 gives 07-05-2026/14.03.09.
    // A running clock would make the expected path unpredictable.
    Reloj::usarFalso(QDateTime(QDate(2026, 5, 7), QTime(14, 3, 9)));
    filas({{"OT", "000100000012X", false}});
    form->ListView1->setCurrentIndex(form->modeloLista->index(0, 0));
    acciones.CmdEmail_Click(*form);

    const QString envio =
        QDir(temporal.carpeta()).filePath(QStringLiteral("E-MAILS/ENVIOS/07-05-2026/14.03.09"));
    // The attachment, then the page shown under the message (the document as HTML, the footer at
    // its end), which the mail carries as it shows.
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("tabla OT 0001 00000012 X 0 3"),
                                    QStringLiteral("imprime OT 000100000012X 0 OT 2 1 C0011.HTM html"),
                                    QStringLiteral("imprime OT 000100000012X 0 OT 2 1 C001_OT.htm html")}));
    EXPECT_TRUE(adjuntoEscrito);
    // The mask 0x7077 keeps the owner, group and other bits and leaves out Qt's separate bits for
    // the current user. The result must be the owner's three bits alone, at each of the four
    // levels.
    for (const QString &nivel :
         {QStringLiteral("E-MAILS"), QStringLiteral("E-MAILS/ENVIOS"),
          QStringLiteral("E-MAILS/ENVIOS/07-05-2026"), QStringLiteral("E-MAILS/ENVIOS/07-05-2026/14.03.09")})
        EXPECT_EQ(QFile::permissions(QDir(temporal.carpeta()).filePath(nivel)) & 0x7077,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
            << nivel.toStdString();
    ASSERT_EQ(enviados.size(), 1u);
    // This reference holds only until the next click, whose push_back may move the vector's
    // elements.
    const FrmEnviarVisor &f = enviados[0];
    EXPECT_TRUE(f.MostrarAntes);
    // The page: the document's export with the footer's body at its end.
    EXPECT_EQ(f.ArchivoWeb, QDir(envio).filePath(QStringLiteral("C001_OT.htm")));
    QFile pagina(f.ArchivoWeb);
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    // "adjunto" is what the print hook wrote; the line break and the footer's inner line follow,
    // without the HTML and BODY tags.
    EXPECT_EQ(pagina.readAll(), QByteArray("adjunto\r\n<B>EMPRESA</B>\r\n"));
    EXPECT_EQ(f.TC + u' ' + f.IdComprobante + u' ' + f.Cuenta, QStringLiteral("OT 000100000012X C001"));
    EXPECT_EQ(f.De, QStringLiteral("ventas@empresa.com"));
    EXPECT_EQ(f.Para, QStringLiteral("contactos de C001 para OT"));
    EXPECT_EQ(f.Asunto, QStringLiteral("Orden de Trabajo 000100000012X"));
    EXPECT_EQ(f.Mensaje, QString());
    EXPECT_EQ(f.txtAttach, QDir(envio).filePath(QStringLiteral("C0011.HTM")));

    // The user's own name for the sender; an empty format is a PDF.
    ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET Email_Nombre = 'Ana Pérez' WHERE NOMBRE = 'ANA'"));
    ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'eMail_formatoadjunto'"));
    pedidos.clear();
    // The clock still stands at 14:03:09, so this second mail must also cope with its folder being
    // there already.
    acciones.CmdEmail_Click(*form);
    ASSERT_EQ(enviados.size(), 2u);
    EXPECT_EQ(enviados[1].De, QStringLiteral("Ana Pérez"));
    EXPECT_EQ(pedidos.value(1), QStringLiteral("imprime OT 000100000012X 0 OT 2 1 C0011.PDF pdf"));
}

TEST_F(ImpresionVisor, EmailRechazaLaCuentaQueSaleDeLaCarpetaYElFormatoDesconocido)
{
    ModGlobal::InstalaLectorAjustes();
    filas({{"OT", "000100000012X", false}});
    form->ListView1->setCurrentIndex(form->modeloLista->index(0, 0));
    // The account becomes part of a file name, so separators of either kind, a parent step and a
    // control character must each be refused.
    for (const char *cuenta : {"../../etc/C001", "a/b", "a\\b", "..", "C\x01"}) {
        SCOPED_TRACE(cuenta);
        form->modeloLista->FijarCelda(0, ColCuenta, {QString::fromLatin1(cuenta)});
        dialogos->responder(vbOK);
        acciones.CmdEmail_Click(*form);
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("La cuenta")));
    }
    // With a valid account back in the row, the next refusal can only come from the format.
    form->modeloLista->FijarCelda(0, ColCuenta, {QStringLiteral("C001")});
    ajusteMail("eMail_formatoadjunto", "RTF");
    dialogos->responder(vbOK);
    acciones.CmdEmail_Click(*form);
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral(
            "El formato de adjunto «RTF» (eMail_formatoadjunto) no se puede generar: use PDF, HTML o HTM."));
    // Covers all the clicks above: the refusal comes before the table fill, the print and the mail
    // form, and before any folder is created.
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(enviados.empty());
    EXPECT_FALSE(QDir(temporal.carpeta()).exists(QStringLiteral("E-MAILS")));
}

} // namespace
