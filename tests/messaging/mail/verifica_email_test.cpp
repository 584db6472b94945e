// The e-mail of a saved document through the send form, on the engine of this run: the template of its
// type or a forced mail, the fields the form is given, sent at once to a loopback aiosmtpd server or
// shown, and the form unloaded. A recording printer stands in for the print layer (it writes each
// print's file where the report component was pointed).
#include "messaging/mail/adjuntos_documento.h"
#include "messaging/mail/estado_envio.h"
#include "messaging/mail/frmenviar.h"

#include "db/modglobal_sesion.h"
#include "messaging/mensajeria_prueba.h"
#include "output/reports/componente_reporte.h"
#include "support/dialogos_prueba.h"
#include "support/servidor_smtp_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using prueba::ServidorSmtpPrueba;

// The identifier goes into the subjects, and it takes the account's place when that one is blank.
const QString Id = u"000100012345A"_s;

// What the operator sees in the shown form.
struct Visto {
    // Copies of the fields, because the form is already unloaded when the test checks them.
    QString de, para, asunto, mensaje, adjunto, whatsapp;
    bool mostrarAntes = false;
    // Tells a form shown with empty fields from one that was not shown at all.
    bool mostrado = false;
};

// Fixture for the mail of a document. A fake printer, a temporary folder and an account with a
// phone but no address let VerificaeMail run from the template to the unloaded form.
class CorreoDeDocumento : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // TEMP gets a value that is no real folder and TMP the test's own, so the exported files
        // land where archivos() looks for them.
        qputenv("TEMP", "x");
        qputenv("TMP", tmp.path().toLocal8Bit());
        ModGlobal::gUsuarioLogeado = u"ANA"_s;
        // The form reads and writes this same variable. Tests set it beforehand, 1 for a run of
        // automatic documents, and look at it afterwards, when 2 means that the operator left
        // without sending.
        Mensajeria::fijarEstadoEnvioAutomatico(estado);
        sql(u"INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('C001', 'Cliente del Sur SA', 'CL')"_s);
        // No mail address, so the template's recipient applies. The number in FAX is the one
        // expected in the WhatsApp box.
        sql(u"INSERT INTO MA_CUENTASADIC (CODIGO, Mail, FAX) VALUES ('C001', NULL, '+549 341 555-1234')"_s);
        Mensajeria::ImpresionCorreo i;
        // Reports success so that the printing goes ahead.
        i.GeneraAuxiliarComprobante = [](const QString &, const QString &, const QString &, const QString &) {
            return true;
        };
        i.ImprimirComprobante = [this](const QString &tc, const QString &, const QString &, const QString &,
                                       const QStringList &, std::int16_t destino, const QString &) {
            // Noted before the check below, so prints to the screen are counted as well.
            destinos << destino;
            if (destino != Reportes::ComponenteReporte::CodigoArchivo)
                return;
            // The path is read at the moment of printing, since the component is pointed at a file
            // before each print.
            QFile f(Reportes::gComponenteReporte().ArchivoSalida);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            // The document type goes into the content, so a test can tell that the attachment
            // received is this very file.
            f.write("%PDF-1.4 " + tc.toUtf8());
        };
        Mensajeria::fijarImpresionCorreo(i);
    }
    void TearDown() override
    {
        // The form is unloaded while the database and the folder it works with still exist.
        DescargaFrmEnviar();
        qunsetenv("TEMP");
        qunsetenv("TMP");
        ConMensajeria::TearDown();
    }
    // sinConfirmacion decides the route: true sends the mail at once, NULL shows the form first.
    // baja 1 retires the template.
    void plantilla(int id, const QString &activador, int baja, const Valor &sinConfirmacion,
                   const QString &para = u"plantilla@empresa.com.ar"_s)
    {
        sql(u"INSERT INTO V_MA_EMAIL (id, CodigoActivador, De, Para, Asunto, Mensaje, baja, SinConfirmacion) "
            "VALUES (?, ?, 'ventas@empresa.com.ar', ?, 'Su factura', 'Adjuntamos su comprobante.', ?, ?)"_s,
            {Valor(id), Valor(activador), Valor(para), Valor(baja), sinConfirmacion});
    }
    // Ties the user's mail account to the loopback server. The port is known once the server is
    // running, so it is passed on as a setting.
    void smtp(const ServidorSmtpPrueba &servidor)
    {
        usuario(u"ANA"_s, {u"Otro"_s, ServidorSmtpPrueba::Usuario, cifrada(ServidorSmtpPrueba::Clave),
                           u"127.0.0.1"_s, QString()});
        ajuste(u"email_puerto"_s, QString::number(servidor.puerto()));
        Mensajeria::fijarServidoresCorreo({QString(), QString(), QString(), servidor.autoridad(), 5});
    }
    void verificar(const QString &tc, bool forzar = false, const QString &fijo = QString(),
                   bool pantalla = false)
    {
        // VerificaeMail takes these by reference and may change them, so it is given local
        // variables and not the arguments.
        QString cuenta = u"C001"_s;
        bool p = pantalla, f = forzar;
        FrmEnviar::VerificaeMail(cuenta, tc, Id, p, f, fijo);
    }
    // The next show of the form is the operator's look at it; the operator leaves it.
    void alMostrar(DialogosDePrueba &dialogos)
    {
        // Runs while the form is still alive, the one moment at which its fields can be read.
        dialogos->alMostrar([this](QWidget *w) {
            auto *f = dynamic_cast<FrmEnviar *>(w);
            EXPECT_NE(f, nullptr);
            if (!f)
                return 0;
            // Positional, so the order must follow the fields of Visto; the last value sets
            // mostrado.
            visto = {f->Campo(u"De"_s),
                     f->Campo(u"Para"_s),
                     f->Campo(u"Asunto"_s),
                     f->Campo(u"Mensaje"_s),
                     f->Ctl().txtAttach->text(),
                     f->Ctl().txtParaWhatsapp->text(),
                     f->MostrarAntes,
                     true};
            // Leaves without sending, which is what later puts estado at 2.
            f->cmdExit_Click();
            return 0;
        });
    }
    // The message box that tells a mail went out.
    static void avisoEnviado(DialogosDePrueba &dialogos)
    {
        // Unlike alMostrar it touches nothing: the window is just closed so the sending can
        // finish.
        dialogos->alMostrar([](QWidget *) { return 0; });
    }
    QStringList archivos()
    {
        QStringList r;
        QDirIterator it(tmp.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QFileInfo(it.next()).fileName();
        // Sorted because a directory is listed in no fixed order and two listings are compared.
        r.sort();
        return r;
    }
    // Status of each logged mail, oldest first.
    QStringList estados()
    {
        QStringList r;
        for (const auto &f : prueba::filasDe(db->gCnn(), u"SELECT Status FROM V_MA_EMAILMOV ORDER BY id"_s))
            r << f.value(u"STATUS"_s).textoNoNulo();
        return r;
    }

    QTemporaryDir tmp;
    int estado = 0;
    Visto visto;
    // Destination of each print asked for, whether or not it wrote a file.
    QList<std::int16_t> destinos;
};

TEST_F(CorreoDeDocumento, LaPlantillaLlenaElFormularioQueSeMuestra)
{
    plantilla(1, u"FC,FCC"_s, 0, Valor::Null());
    struct Caso {
        const char *mail; // the account's own address
        const char *para;
    };
    // Without an address of its own the account gets the template's recipient; with one, its own
    // address wins.
    for (const Caso &c :
         {Caso{nullptr, "plantilla@empresa.com.ar"}, Caso{"cliente@sur.com", "cliente@sur.com"}}) {
        SCOPED_TRACE(c.para);
        sql(u"UPDATE MA_CUENTASADIC SET Mail = ?"_s,
            {c.mail ? Valor(QString::fromLatin1(c.mail)) : Valor::Null()});
        DialogosDePrueba dialogos;
        alMostrar(dialogos);
        verificar(u"FC"_s);
        ASSERT_TRUE(visto.mostrado);
        // Template subject, then type and identifier in brackets, then the account's name.
        EXPECT_EQ(visto.asunto, u"Su factura(FC 000100012345A) Cliente del Sur SA"_s);
        EXPECT_EQ(visto.de, u"ventas@empresa.com.ar"_s);
        EXPECT_EQ(visto.para, QString::fromLatin1(c.para));
        EXPECT_EQ(visto.mensaje, u"Adjuntamos su comprobante."_s);
        EXPECT_EQ(visto.whatsapp, u"+549 341 555-1234"_s);
        EXPECT_TRUE(visto.mostrarAntes);
        // Account, type and a number make up the name: C001, FC, 1.
        EXPECT_EQ(QFileInfo(visto.adjunto).fileName(), u"C001_FC1.PDF"_s);
        // The PDF outlives the form; the HTML export is the one removed.
        EXPECT_TRUE(QFile::exists(visto.adjunto));
        EXPECT_FALSE(HayFrmEnviar());
    }
    EXPECT_FALSE(archivos().contains(u"C001_FC.htm"_s)) << "the HTML export goes once the mail is done";
    EXPECT_EQ(estado, 2) << "the operator left without sending";
}

TEST_F(CorreoDeDocumento, SinConfirmacionSeEnviaYSinPlantillaNoHayNada)
{
    ServidorSmtpPrueba servidor;
    smtp(servidor);
    plantilla(1, u"FC"_s, 0, Valor(true), u"cliente@sur.com"_s);
    // The one template for RM, and it is retired.
    plantilla(2, u"RM"_s, 1, Valor(true));
    {
        DialogosDePrueba dialogos;
        avisoEnviado(dialogos);
        verificar(u"FC"_s);
    }
    const auto mensajes = servidor.mensajes();
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_EQ(mensajes[0][u"para"_s].toArray().toVariantList(), QVariantList{u"cliente@sur.com"_s});
    const QJsonArray partes = mensajes[0][u"adjuntos"_s].toArray();
    // One part: the HTML export does not travel with the PDF.
    ASSERT_EQ(partes.size(), 1);
    EXPECT_EQ(partes[0][u"nombre"_s].toString(), u"C001_FC1.PDF"_s);
    // The decoded bytes are those written by the fake printer, so the attachment arrived whole.
    EXPECT_EQ(QByteArray::fromBase64(partes[0][u"base64"_s].toString().toLatin1()),
              QByteArray("%PDF-1.4 FC"));
    EXPECT_EQ(estados(), QStringList{u"OK"_s});
    EXPECT_FALSE(HayFrmEnviar());

    // A type whose only template was given up: nothing exported, nothing shown.
    const QStringList antes = archivos();
    // Emptied so that the check below speaks of RM alone.
    destinos.clear();
    {
        DialogosDePrueba dialogos;
        verificar(u"RM"_s);
    }
    EXPECT_TRUE(destinos.isEmpty());
    EXPECT_EQ(archivos(), antes);
    EXPECT_FALSE(HayFrmEnviar());
}

TEST_F(CorreoDeDocumento, ElCorreoForzadoSeEnviaTrasUnEnvioAutomatico)
{
    ServidorSmtpPrueba servidor;
    smtp(servidor);
    // A forced mail here has no template to name a sender, so the address comes from this setting.
    ajuste(u"email_de"_s, u"cobranzas@empresa.com.ar"_s);
    // The sales form's automatic documents: the subject and the message it composed stay.
    estado = 1;
    // VerificaeMail works on this same shared form, so what is typed here is what gets sent.
    FrmEnviar &f = gFrmEnviar();
    f.FijarCampo(u"Asunto"_s, u"Cuota de marzo"_s);
    f.FijarCampo(u"Mensaje"_s, u"Vence el 10."_s);
    {
        DialogosDePrueba dialogos;
        avisoEnviado(dialogos);
        // Forced, with a fixed recipient that stands in for the address the account lacks.
        verificar(u"FC"_s, true, u"fijo@cliente.com"_s);
    }
    const auto mensajes = servidor.mensajes();
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_EQ(mensajes[0][u"responderA"_s].toString(), u"cobranzas@empresa.com.ar"_s);
    EXPECT_EQ(mensajes[0][u"para"_s].toArray().toVariantList(), QVariantList{u"fijo@cliente.com"_s});
    // Compared in lower case because the case of the subject is not what is tested.
    EXPECT_EQ(mensajes[0][u"asunto"_s].toString().toLower(), u"cuota de marzo"_s);
    EXPECT_TRUE(mensajes[0][u"texto"_s].toString().contains(u"Vence el 10."_s));
    EXPECT_EQ(mensajes[0][u"adjuntos"_s].toArray().size(), 1);
    EXPECT_EQ(estados(), QStringList{u"OK"_s});
    EXPECT_FALSE(archivos().contains(u"C001_FC.htm"_s));
    EXPECT_FALSE(HayFrmEnviar());

    // After the operator closed the form without sending, a forced mail is shown, its subject the
    // document's.
    estado = 2;
    DialogosDePrueba dialogos;
    alMostrar(dialogos);
    verificar(u"FC"_s, true);
    ASSERT_TRUE(visto.mostrado);
    // With no template the subject is just type, identifier and account name, without brackets.
    EXPECT_EQ(visto.asunto, u"FC 000100012345A Cliente del Sur SA"_s);
    EXPECT_EQ(visto.de, u"cobranzas@empresa.com.ar"_s);
    // Still the one mail from before: showing the form sent nothing.
    EXPECT_EQ(servidor.mensajes().size(), 1);
}

TEST_F(CorreoDeDocumento, LaCasillaAutomaticaFuerzaElCorreoYLaPantallaLoDeja)
{
    // No template for the type, but the box ticked: a forced mail.
    estado = 2;
    // The tick lives in the form, so it has to be set on the shared instance before the call.
    gFrmEnviar().Ctl().ChkAutomatico->setCheckState(Qt::Checked);
    {
        DialogosDePrueba dialogos;
        alMostrar(dialogos);
        verificar(u"RM"_s);
    }
    EXPECT_TRUE(visto.mostrado);
    // The forced mail exports its document like any other, with RM in the name.
    EXPECT_EQ(QFileInfo(visto.adjunto).fileName(), u"C001_RM1.PDF"_s);

    // On screen: the reports shown, the form neither filled nor unloaded.
    plantilla(1, u"FC"_s, 0, Valor::Null());
    // Drops the prints of the RM mail, so the list holds those of the screen run.
    destinos.clear();
    {
        DialogosDePrueba dialogos;
        verificar(u"FC"_s, false, QString(), true);
    }
    // Two reports, both sent to a window and none to a file.
    EXPECT_EQ(destinos, (QList<std::int16_t>{Reportes::ComponenteReporte::CodigoVentana,
                                             Reportes::ComponenteReporte::CodigoVentana}));
    // Asked before gFrmEnviar() is called, since that call gives a form even after an unload.
    EXPECT_TRUE(HayFrmEnviar());
    EXPECT_TRUE(gFrmEnviar().Campo(u"Asunto"_s).isEmpty());
}

TEST_F(CorreoDeDocumento, ElPresupuestoLlevaSuLink)
{
    // The two settings behind the link: one turns it on, the other gives the number that goes into
    // it.
    ajuste(u"GeneralinkPrespuesto"_s, u"SI"_s);
    ajuste(u"DATABASE_ID_WEB"_s, u"215"_s);
    plantilla(1, u"PR"_s, 0, Valor::Null(), u"nadie@conocido.com"_s);
    DialogosDePrueba dialogos;
    alMostrar(dialogos);
    verificar(u"PR"_s);
    ASSERT_TRUE(visto.mostrado);
    // The template's text stays in front and the link is added after it.
    EXPECT_TRUE(visto.mensaje.startsWith(u"Adjuntamos su comprobante."_s)) << visto.mensaje.toStdString();
    // ib is the 215 set above; idc is 0 in this test, which stores no quotation.
    EXPECT_TRUE(visto.mensaje.contains(u"&ib=215&idc=0'"_s)) << visto.mensaje.toStdString();
}

TEST_F(CorreoDeDocumento, UnaCuentaEnBlancoTomaElIdentificador)
{
    estado = 2;
    DialogosDePrueba dialogos;
    alMostrar(dialogos);
    // A named variable, because the test looks at what the call leaves in it.
    QString cuenta = u"   "_s;
    bool p = false, forzar = true;
    FrmEnviar::VerificaeMail(cuenta, u"FC"_s, Id, p, forzar, QString());
    EXPECT_EQ(cuenta, Id);
    ASSERT_TRUE(visto.mostrado);
    // Ends in a space: the account's name would follow, but no account has this code.
    EXPECT_EQ(visto.asunto, u"FC 000100012345A "_s);
    // The identifier also takes the account's place in the file name.
    EXPECT_EQ(QFileInfo(visto.adjunto).fileName(), u"000100012345A_FC1.PDF"_s);
    // No account row, hence no phone.
    EXPECT_EQ(visto.whatsapp, QString());
}

TEST_F(CorreoDeDocumento, UnaCuentaQueNoNombraArchivoDetieneElCorreo)
{
    // This template would send at once, so it is the account's code that stops the mail.
    plantilla(1, u"FC"_s, 0, Valor(true));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    // Used in a file name, this code would climb out of the export folder.
    QString cuenta = u"../../C001"_s;
    bool p = false, f = false;
    FrmEnviar::VerificaeMail(cuenta, u"FC"_s, Id, p, f, QString());
    EXPECT_TRUE(dialogos->ultimo().texto.contains(u"no puede dar nombre"_s));
    // Stopped before the first print: no file is written and no form is left behind.
    EXPECT_TRUE(destinos.isEmpty());
    EXPECT_EQ(archivos(), QStringList());
    EXPECT_FALSE(HayFrmEnviar());
}

} // namespace
