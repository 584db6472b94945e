// The e-mail helper module: temporary paths, the report export's missing-file message and failing
// format, the style sheet of the classification colours (on the engine of this run), text to HTML
// and colours to HTML.
#include "messaging/mail/email_aux.h"

#include "messaging/mail/carpeta_envio.h"
#include "messaging/mensajeria_prueba.h"
#include "platform/ui/botones_vb.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Points TEMP and TMP at known values for the length of a test and puts the previous ones back
// afterwards, since the environment belongs to the whole test process.
class EmailAux : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        ASSERT_TRUE(temporal.isValid());
        m_temp = qEnvironmentVariable("TEMP");
        m_tmp = qEnvironmentVariable("TMP");
        // TEMP and TMP differ on purpose. The paths expected below lie under TMP, while TEMP
        // matters by being empty or not, so mixing up the two would show.
        qputenv("TEMP", "C:\\Temp");
        qputenv("TMP", temporal.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("TEMP", m_temp.toLocal8Bit());
        qputenv("TMP", m_tmp.toLocal8Bit());
        ConMensajeria::TearDown();
    }
    // Returns bytes rather than text because the style sheet is in Windows-1252 and its line ends
    // are checked too.
    static QByteArray leer(const QString &ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir temporal;

private:
    QString m_temp, m_tmp;
};

TEST_F(EmailAux, ArchivoTemporalEnLaCarpetaDeTmpBorrandoElAnterior)
{
    const QString tmp = temporal.path() + u'/';
    QFile viejo(tmp + u"Factura.pdf"_s);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.close();
    QString ext = u"pdf"_s;
    // The extension is passed by reference and comes back with its dot: "pdf" becomes ".pdf". One
    // that already has it, as further down, is left alone, and its case is kept.
    EXPECT_EQ(eMailAux::ArchivoTemporal(u"Factura"_s, ext), tmp + u"Factura.pdf"_s);
    EXPECT_EQ(ext, u".pdf"_s);
    EXPECT_FALSE(QFileInfo::exists(tmp + u"Factura.pdf"_s));

    QString conPunto = u".PDF"_s;
    // Without a name the time of the fixed clock serves as one: 14:25:07 gives 142507.
    EXPECT_EQ(eMailAux::ArchivoTemporal(QString(), conPunto), tmp + u"142507.PDF"_s);
    EXPECT_EQ(conPunto, u".PDF"_s);

    // TEMP empty: the working folder, whatever TMP says.
    qputenv("TEMP", "");
    QString otra = u"PDF"_s;
    EXPECT_EQ(eMailAux::ArchivoTemporal(u"x"_s, otra), QDir(trabajo.path()).filePath(u"x.PDF"_s));
}

TEST_F(EmailAux, HojaDeEstiloConLosColoresDeLasClasificaciones)
{
    // The number holds red in its lowest byte: 4227327 is hexadecimal 4080FF, so red is FF, green
    // 80 and blue 40, and the sheet must say #FF8040. Of the five rows, the blank, the NULL and
    // the non-numeric colour must produce no class.
    sql(u"INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, Color) VALUES ('07', 'Naranja', '4227327')"_s);
    sql(u"INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, Color) VALUES ('08', 'Sin color', '')"_s);
    sql(u"INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, Color) VALUES ('09', 'Nulo', NULL)"_s);
    sql(u"INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, Color) VALUES ('10', 'Roto', 'rojo')"_s);
    sql(u"INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, Color) VALUES ('11', 'Rojo', '255')"_s);
    // The folder without its trailing separator: the sheet goes inside it.
    const QString ruta = eMailAux::CrearHojaEstilo(temporal.path());
    EXPECT_EQ(ruta, temporal.path() + u"/Style_CtrlDIFF.css"_s);
    const QByteArray bytes = leer(ruta);
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lineas = bytes.split('\n');
    // The text ends in a line break, so splitting leaves an empty last piece that is not a line of
    // the sheet.
    lineas.removeLast();
    // 22 fixed lines come first, then the two classes with a usable colour (codes 07 and 11), then
    // 11 fixed lines. A class written for one of the other three rows would change the total.
    ASSERT_EQ(lineas.size(), 22 + 2 + 11);
    for (const QByteArray &l : lineas)
        EXPECT_TRUE(l.endsWith('\r')) << l.toStdString();
    // The accented letter takes the single byte E1 here, where UTF-8 would need two.
    EXPECT_EQ(lineas[2], QByteArray("/* Background de p\xe1gina */\r")) << "Windows-1252";
    EXPECT_EQ(lineas[22],
              QByteArray(".TableRowClasificacion07{ background: #FF8040; font-size: 10; FONT-FAMILY: "
                         "Verdana; font-color: black;}\r"));
    EXPECT_EQ(lineas[23],
              QByteArray(".TableRowClasificacion11{ background: #FF0000; font-size: 10; FONT-FAMILY: "
                         "Verdana; font-color: black;}\r"));
    EXPECT_EQ(lineas[24],
              QByteArray(".TableRowAbierto{  font-size: 10; FONT-FAMILY: Verdana; font-color: black;}\r"));
    EXPECT_EQ(lineas.last(), QByteArray(".BotonDisabled {background-color:#CCCCFF; color:#000000;}\r"));

    // A sheet that cannot be replaced: the dated name beside it.
    const QString bloqueada = QDir(temporal.path()).filePath(u"bloqueada"_s);
    // A folder with the sheet's own name stands in the way, so no file can be written there,
    // whatever rights the user running the test has.
    ASSERT_TRUE(QDir().mkpath(bloqueada + u"/Style_CtrlDIFF.css"_s));
    EXPECT_EQ(eMailAux::CrearHojaEstilo(bloqueada), bloqueada + u"/Style_CtrlDIFF_20250305_142507.css"_s);
    EXPECT_EQ(leer(bloqueada + u"/Style_CtrlDIFF_20250305_142507.css"_s), bytes);
}

TEST_F(EmailAux, ExportarSinReporteAvisaYNoEscribe)
{
    const QString destino = QDir(temporal.path()).filePath(u"salida.pdf"_s);
    const QString reporte = QDir(temporal.path()).filePath(u"NO_ESTA.RPT"_s);
    {
        DialogosDePrueba dialogos;
        // The answer has to be set before the call, because the call shows the dialog and waits
        // for it.
        dialogos->responder(vbOK);
        eMailAux::ExportarArchivo(reporte, destino, eMailAux::FormatoPdf);
        EXPECT_EQ(dialogos->ultimo().texto, u"No se encontró el Reporte: \r\n"_s + reporte);
        EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso al Operador!!!"_s);
    }
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        eMailAux::ExportarReporte(reporte, destino, eMailAux::FormatoPdf);
        // One dialog and no more: the second entry point reports the missing report once and does
        // not add an error of its own.
        EXPECT_EQ(dialogos->vistos().size(), 1);
    }
    EXPECT_FALSE(QFileInfo::exists(destino));
}

TEST_F(EmailAux, UnFormatoQueNoSeGeneraEsUnPasoFallido)
{
    const QString reporte = QDir(temporal.path()).filePath(u"R.RPT"_s);
    QFile f(reporte);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The report is a small JSON text, complete enough to be exported, as the HTML export at the
    // end of the test proves. The failure in between therefore comes from the format.
    f.write(
        R"({"pagina": {"ancho": 210, "alto": 297, "margen": 10}, "origen": {"tabla": "TA_CLASIFICACIONES"},
               "encabezado": {"alto": 10, "elementos": []}, "detalle": {}, "pie": {"alto": 0, "elementos": []}})");
    f.close();
    const QString destino = QDir(temporal.path()).filePath(u"salida.xls"_s);
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    // Code 25 is a format that is not generated. The error dialog offers abort, retry and ignore,
    // and the answer set above is abort, which ends the routine without a file.
    eMailAux::ExportarArchivo(reporte, destino, 25);
    EXPECT_EQ(dialogos->ultimo().titulo, u"ExportarArchivo"_s);
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(
        u"Ha ocurrido el siguiente error al intentar exportar el Archivo 5 "_s))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(dialogos->ultimo().botones, vbAbortRetryIgnore);
    EXPECT_FALSE(QFileInfo::exists(destino));

    // The HTML code writes the page.
    const QString html = QDir(temporal.path()).filePath(u"salida.html"_s);
    eMailAux::ExportarReporte(reporte, html, eMailAux::FormatoHtml);
    EXPECT_TRUE(QFileInfo(html).size() > 0);
}

TEST_F(EmailAux, CadaExportacionTieneSuCarpetaPrivada)
{
    // The expected folders follow the fixed clock: the day as 05-03-2025 and, inside it, the time
    // as 14.25.07.
    const QString dia = QDir(temporal.path()).filePath(u"E-MAILS/ENVIOS/05-03-2025"_s);
    const QString primera = Mensajeria::CarpetaEnvio();
    EXPECT_EQ(primera, QDir(dia).filePath(u"14.25.07"_s));
    // The same second of the clock: a folder of its own.
    const QString segunda = Mensajeria::CarpetaEnvio();
    EXPECT_EQ(segunda, QDir(dia).filePath(u"14.25.07-2"_s));
    // The levels above are checked as well as the two new folders, since a parent open to others
    // would expose the names inside it.
    for (const QString &ruta : {temporal.path() + u"/E-MAILS"_s, dia, primera, segunda}) {
        const QFileInfo i(ruta);
        EXPECT_TRUE(i.isDir() && !i.isHidden()) << ruta.toStdString();
        EXPECT_EQ(i.permissions() &
                      (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                  QFileDevice::Permissions())
            << ruta.toStdString();
    }
    // A level that cannot be made: no folder.
    QFile(dia).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // One second later the name 14.25.08 is new, so the call has to create a folder and cannot
    // fall back on one that is already there.
    Reloj::usarFalso(QDateTime(QDate(2025, 3, 5), QTime(14, 25, 8)));
    // A privileged user may write in spite of the mode bits, and then the folder would be made.
    // The expectation is checked just when the bits take effect.
    if (!QFileInfo(dia).isWritable()) {
        EXPECT_EQ(Mensajeria::CarpetaEnvio(), QString());
    }
    // Without the write permission the temporary folder could not be emptied and removed at the
    // end.
    QFile(dia).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(CarpetaEnvio, NombresQueNoSalenDeLaCarpeta)
{
    // Quotes, percent signs and blanks are accepted because they do not change the folder a file
    // lands in. Both kinds of slash, two dots in a row even inside a name, and control characters
    // such as a tab are refused.
    for (const char *bueno : {"C0001", "O'Brien", "50%", "A B"})
        EXPECT_TRUE(Mensajeria::NombraArchivoDeCarpeta(QString::fromLatin1(bueno))) << bueno;
    for (const char *malo : {"a/b", "a\\b", "..", "x..y", "a\tb"})
        EXPECT_FALSE(Mensajeria::NombraArchivoDeCarpeta(QString::fromLatin1(malo))) << malo;
}

TEST(EmailAuxTexto, TextoYColoresEnHtml)
{
    // The call also changes its argument: the variable keeps the text with its line breaks turned
    // into tags, while the page around it is in the returned value alone.
    QString texto = u"A\r\nB"_s;
    EXPECT_EQ(eMailAux::TextoAHtml(texto), u"<HTML><BODY>A<BR>\nB</BODY></HTML>"_s);
    EXPECT_EQ(texto, u"A<BR>\nB"_s);
    // 8421631 is hexadecimal 8080FF, which read from the lowest byte gives #FF8080. Zero is a real
    // colour, black, and must not be confused with the empty answer given for text that is not a
    // number.
    for (const auto &[color, html] :
         {std::pair{u"255"_s, u"#FF0000"_s}, std::pair{u"65280"_s, u"#00FF00"_s},
          std::pair{u"16711680"_s, u"#0000FF"_s}, std::pair{u"8421631"_s, u"#FF8080"_s},
          std::pair{u"0"_s, u"#000000"_s}, std::pair{u"12632256"_s, u"#C0C0C0"_s},
          std::pair{u"4227327"_s, u"#FF8040"_s}, std::pair{u"rojo"_s, QString()}})
        EXPECT_EQ(eMailAux::ColorAHtml(color), html) << color.toStdString();
}

} // namespace
