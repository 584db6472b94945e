// The attachments of a saved document's mail, on the engine of this run, with a recording printer in
// place of the print layer (it writes each print's file where the report component was pointed):
// the files and their order by kind, the withholding certificates the entry lines call for, the
// attachment formats, the screen instead of files, and the names that cannot make a file.
#include "messaging/mail/adjuntos_documento.h"

#include "messaging/mensajeria_prueba.h"
#include "output/reports/componente_reporte.h"
#include "support/dialogos_prueba.h"
#include "util/errores.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// One recorded print. The field order matters, because the recorder fills the struct by position.
// The file name stays empty for a print sent to the screen, and html holds the output type the
// report component had when the print was made.
struct Impreso {
    QString tc, variante, seleccion, rango, archivo;
    std::int16_t destino = 0;
    bool html = false;
};

// The recording callbacks write into this fixture's lists, so a test can read back the table fills
// and the prints in the order they were made.
class AdjuntosDocumento : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // The two variables differ on purpose: the tests expect the files below the TMP folder, so
        // a path built from TEMP would be noticed.
        qputenv("TEMP", "x");
        qputenv("TMP", tmp.path().toLocal8Bit());
        Mensajeria::ImpresionCorreo i;
        // The line joins type, branch, number and letter, as in "comprobante FC 000100012345A".
        // Returning true reports the table as filled.
        i.GeneraAuxiliarComprobante = [this](const QString &tc, const QString &s, const QString &n,
                                             const QString &l) {
            tablas << u"comprobante "_s + tc + u' ' + s + n + l;
            return true;
        };
        i.GeneraAuxiliarRecibo = [this](const QString &tc, const QString &s, const QString &n,
                                        const QString &l, const QString &cuenta, QStringList &formulas, int,
                                        int) {
            tablas << u"recibo "_s + tc + u' ' + s + n + l + u' ' + cuenta;
            // Replaces the last formula and adds a blank one, so the list must already hold at
            // least one entry when the receipt is filled.
            formulas.last() = u"Prm_ImporteCpte = '100'"_s;
            formulas << QString();
            return true;
        };
        i.ImprimirComprobante = [this](const QString &tc, const QString &, const QString &variante,
                                       const QString &seleccion, const QStringList &, std::int16_t destino,
                                       const QString &rango) {
            // Output type and file name are read from the shared component at the moment of
            // printing, so the exporter must set both before each call.
            const Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
            Impreso p{tc,
                      variante,
                      seleccion,
                      rango,
                      QString(),
                      destino,
                      c.TipoSalida == Reportes::TipoArchivo::HTML};
            if (destino == Reportes::ComponenteReporte::CodigoArchivo) {
                p.archivo = c.ArchivoSalida;
                QFile f(c.ArchivoSalida);
                // Opening a file does not create its folder, so this also checks that the folder
                // was made before the print.
                EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << c.ArchivoSalida.toStdString();
                f.write(variante.toUtf8());
            }
            impresos << p;
        };
        Mensajeria::fijarImpresionCorreo(i);
    }
    void TearDown() override
    {
        qunsetenv("TEMP");
        qunsetenv("TMP");
        ConMensajeria::TearDown();
    }
    // The account is taken by value because the export may change it; cuentaFinal keeps what came
    // back. The fixed identifier is branch 0001, number 00012345 and letter A.
    Mensajeria::AdjuntosCorreo exportar(QString cuenta, const QString &tc, bool pantalla = false)
    {
        ModGlobal::Trampa t(u"Aceptar"_s);
        Mensajeria::AdjuntosCorreo a =
            Mensajeria::ExportaAdjuntosCorreo(t, cuenta, tc, u"000100012345A"_s, pantalla);
        cuentaFinal = cuenta;
        EXPECT_TRUE(t.ok());
        return a;
    }
    // Entry lines of the payment order OPG 000100012345A of the account, with the amounts withheld.
    void retencion(const char *columna, const QString &cuenta = u"P'01"_s)
    {
        // A column name cannot be a bound parameter, so it is joined into the statement, while the
        // account is bound and its apostrophe needs no doubling. The 150 goes into that one
        // withholding column.
        sql(u"INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, "_s + QLatin1String(columna) +
                u") VALUES ('OPG', '0001', '00012345', 'A', ?, 150)"_s,
            {Valor(cuenta)});
    }
    // Splits the list at the semicolons and keeps its order; an empty list gives no names instead
    // of one blank name.
    QStringList nombres(const QString &lista)
    {
        QStringList r;
        for (const QString &p : lista.split(u';', Qt::SkipEmptyParts))
            r << QFileInfo(p).fileName();
        return r;
    }
    QStringList archivosEscritos()
    {
        QStringList r;
        QDirIterator it(tmp.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QFileInfo(it.next()).fileName();
        // The directory iterator promises no order, so the names are sorted before they are
        // compared.
        r.sort();
        return r;
    }

    QTemporaryDir tmp;
    QStringList tablas;
    QList<Impreso> impresos;
    QString cuentaFinal;
};

TEST_F(AdjuntosDocumento, UnaFacturaEnLaCarpetaDeEnvio)
{
    const Mensajeria::AdjuntosCorreo a = exportar(u"C001"_s, u"FC"_s);
    // Day and time are part of the path, so this expectation needs a clock standing at exactly
    // that second.
    const QString envio = QDir(tmp.path()).filePath(u"E-MAILS/ENVIOS/05-03-2025/14.25.07"_s);
    // The attachment carries a 1 after the type, and the HTML page of the same document does not.
    EXPECT_EQ(a.lista, QDir(envio).filePath(u"C001_FC1.PDF"_s));
    EXPECT_EQ(a.ultimoHtml, QDir(envio).filePath(u"C001_FC.htm"_s));
    EXPECT_FALSE(a.enPantalla || a.detenido);
    EXPECT_EQ(tablas, QStringList{u"comprobante FC 000100012345A"_s});
    // A document is printed twice, first as the HTML page and then as the attachment.
    ASSERT_EQ(impresos.size(), 2);
    EXPECT_TRUE(impresos[0].html);
    EXPECT_FALSE(impresos[1].html) << "the attachment is a PDF";
    for (const Impreso &p : impresos) {
        EXPECT_EQ(p.variante, u"FC"_s);
        EXPECT_EQ(p.rango, u"Todos"_s);
        EXPECT_EQ(p.seleccion, QString());
        EXPECT_EQ(p.destino, Reportes::ComponenteReporte::CodigoArchivo);
    }
    // Neither the group nor other users may read the folder.
    EXPECT_EQ(QFile::permissions(envio) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // A second export within the same second has a folder of its own.
    const Mensajeria::AdjuntosCorreo b = exportar(u"C001"_s, u"FC"_s);
    EXPECT_NE(QFileInfo(b.lista).path(), envio);
    // Both files are still there, so the second export did not replace the first.
    EXPECT_TRUE(QFile::exists(a.lista) && QFile::exists(b.lista));
}

TEST_F(AdjuntosDocumento, FormatosDelAdjunto)
{
    // The extension keeps the letters of the setting as typed: "pdf" gives C001_FC1.pdf, whereas
    // the export without a setting gave .PDF.
    struct Caso {
        const char *ajuste;
        const char *adjunto; // "" none
        bool html;
    };
    const Caso casos[] = {
        {"pdf", "C001_FC1.pdf", false},
        {"HTM", "C001_FC1.HTM", true},
        {"html", "C001_FC1.html", true},
        {"XLS", "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ajuste);
        // Removes the row of the round before, so the key has a single value in each round.
        sql(u"DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'eMail_formatoadjunto'"_s);
        ajuste(u"eMail_formatoadjunto"_s, QString::fromLatin1(c.ajuste));
        impresos.clear();
        DialogosDePrueba dialogos;
        // The unsupported format is the one case that opens a notice, so it alone needs an answer.
        if (!*c.adjunto)
            dialogos->responder(vbOK);
        const Mensajeria::AdjuntosCorreo a = exportar(u"C001"_s, u"FC"_s);
        EXPECT_EQ(nombres(a.lista), *c.adjunto ? QStringList{QString::fromLatin1(c.adjunto)} : QStringList());
        if (*c.adjunto) {
            ASSERT_EQ(impresos.size(), 2);
            EXPECT_EQ(impresos[1].html, c.html);
        } else {
            EXPECT_EQ(impresos.size(), 1) << "the HTML page alone";
            EXPECT_TRUE(dialogos->ultimo().texto.contains(u"«XLS»"_s))
                << dialogos->ultimo().texto.toStdString();
        }
    }
}

TEST_F(AdjuntosDocumento, OrdenDePagoConSusCertificados)
{
    retencion("LIVA_RET_IBTOS");
    retencion("LIVA_RET_GANANCIAS");
    // Were the account not part of the search, this line would add an IVA certificate to the list
    // below.
    retencion("LIVA_RET_PERC", u"OTRA"_s); // another account's line
    const Mensajeria::AdjuntosCorreo a = exportar(u"P'01"_s, u"OPG"_s);
    EXPECT_EQ(nombres(a.lista), (QStringList{u"P'01_OPG1.PDF"_s, u"P'01_IBR1.PDF"_s, u"P'01_GAN1.PDF"_s}));
    // The page kept is that of the last document printed, the GAN certificate, not that of the
    // order.
    EXPECT_EQ(QFileInfo(a.ultimoHtml).fileName(), u"P'01_GAN.htm"_s);
    EXPECT_EQ(tablas, QStringList{u"recibo OPG 000100012345A P'01"_s}) << "one fill, for the order";
    QStringList variantes;
    for (const Impreso &p : impresos) {
        variantes << p.variante;
        EXPECT_EQ(p.tc, u"OPG"_s) << "the certificates print as the order's type";
        EXPECT_EQ(p.rango, QString());
    }
    // Three documents with two prints each, the order first and then its certificates.
    EXPECT_EQ(variantes,
              (QStringList{u"LiqOPG"_s, u"LiqOPG"_s, u"RETIBR"_s, u"RETIBR"_s, u"RETIGAN"_s, u"RETIGAN"_s}));

    // Clears the lines so that the next export sees just the withholding added after this.
    sql(u"DELETE FROM MV_ASIENTOS"_s);
    retencion("LIVA_RET_PERC");
    EXPECT_EQ(nombres(exportar(u"P'01"_s, u"OPG"_s).lista),
              (QStringList{u"P'01_OPG1.PDF"_s, u"P'01_IVA1.PDF"_s}));
    sql(u"DELETE FROM MV_ASIENTOS"_s);
    // With no entry lines left, the order goes out alone.
    EXPECT_EQ(nombres(exportar(u"P'01"_s, u"OPG"_s).lista), QStringList{u"P'01_OPG1.PDF"_s});
}

TEST_F(AdjuntosDocumento, CadaClaseConSuTablaYSuSeleccion)
{
    exportar(u"P'01"_s, u"FCC"_s);
    ASSERT_FALSE(impresos.isEmpty());
    // The apostrophe is doubled because the account stands between quotes in the formula: P'01
    // becomes 'P''01'.
    EXPECT_EQ(impresos[0].seleccion, u"{C_MV_CPTE.CUENTA}= 'P''01'"_s)
        << "the account is a value of the formula";
    tablas.clear();
    impresos.clear();
    exportar(u"C001"_s, u"CBCT"_s);
    // The text ends in a blank because the recorder adds the account after a space, and here the
    // account is empty.
    EXPECT_EQ(tablas, QStringList{u"recibo CBCT 000100012345A "_s}) << "a receipt's fill reads no account";
    ASSERT_EQ(impresos.size(), 2);
    EXPECT_EQ(impresos[0].variante, u"CBCT"_s);
    impresos.clear();
    const Mensajeria::AdjuntosCorreo caja = exportar(u"C001"_s, u"@CJA"_s);
    // This type yields neither a print nor an attachment.
    EXPECT_TRUE(caja.lista.isEmpty() && impresos.isEmpty());

    // A blank account: the document's identifier names the files, and comes back to the caller.
    const Mensajeria::AdjuntosCorreo sinCuenta = exportar(u"   "_s, u"FC"_s);
    // Three blanks count as no account, and the identifier put in their place reaches the caller
    // through the reference argument.
    EXPECT_EQ(cuentaFinal, u"000100012345A"_s);
    EXPECT_EQ(nombres(sinCuenta.lista), QStringList{u"000100012345A_FC1.PDF"_s});
}

TEST_F(AdjuntosDocumento, EnPantallaNoEscribeArchivos)
{
    const Mensajeria::AdjuntosCorreo a = exportar(u"C001"_s, u"FC"_s, true);
    EXPECT_TRUE(a.enPantalla);
    EXPECT_TRUE(a.lista.isEmpty());
    // The screen gets the same two prints as the files would; what changes is their destination.
    ASSERT_EQ(impresos.size(), 2);
    for (const Impreso &p : impresos)
        EXPECT_EQ(p.destino, Reportes::ComponenteReporte::CodigoVentana);
}

TEST_F(AdjuntosDocumento, NombresQueSalenDeLaCarpetaDetienenElCorreo)
{
    // A slash or backslash is tried in the account and a slash in the type, and last a type that
    // is just two dots.
    for (const auto &[cuenta, tc] : {std::pair{u"../C001"_s, u"FC"_s}, std::pair{u"C\\1"_s, u"FC"_s},
                                     std::pair{u"C001"_s, u"F/C"_s}, std::pair{u"C001"_s, u".."_s}}) {
        SCOPED_TRACE(cuenta.toStdString() + " " + tc.toStdString());
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        const Mensajeria::AdjuntosCorreo a = exportar(cuenta, tc);
        EXPECT_TRUE(a.detenido);
        EXPECT_TRUE(dialogos->ultimo().texto.contains(u"no puede dar nombre"_s));
    }
    // The list is not cleared between rounds, so being empty here covers all four pairs.
    EXPECT_TRUE(impresos.isEmpty());
    EXPECT_EQ(archivosEscritos(), QStringList());
    // The search above sees files and not folders, so the folder is checked by itself: the names
    // are refused before it is created.
    EXPECT_FALSE(QDir(QDir(tmp.path()).filePath(u"E-MAILS"_s)).exists());
}

} // namespace
