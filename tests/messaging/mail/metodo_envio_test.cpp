// The send method and the message built from the form, with the upload server on loopback and the
// engine of this run: an HTML message of a generic account whose attachments go up and whose bodies
// carry the link, and the switch to WhatsApp (the uploads, the WhatsApp text from the message box).
#include "messaging/mail/frmenviar.h"
#include "messaging/mail/zidezid.h"
#include "messaging/web/adjunto_web.h"

#include "db/modglobal_sesion.h"
#include "messaging/mensajeria_prueba.h"
#include "messaging/servidor_subida_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/fecha_servidor_prueba.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Mail component that sends nothing. It accepts each step, so the sending code runs to its end,
// and notes the two bodies and the attachments in the order they are handed over.
struct Grabado : ComponenteCorreo {
    // A reference to the fixture's list, which must outlive the component. The notes can thus be
    // read after the component is gone.
    QStringList &l;
    explicit Grabado(QStringList &lista) : l(lista) {}
    bool Conectar(QString &, QString &, QString &, std::int32_t &) override { return true; }
    bool Crear() override { return true; }
    void Remitente(QString &) override {}
    void ResponderA(QString &) override {}
    bool AgregarDestinatario(QString &) override { return true; }
    void Motivo(QString &) override {}
    void MensajeTexto(QString &t) override { l << u"texto "_s + t; }
    void MensajeHTML(QString &h) override { l << u"html "_s + h; }
    // The comma operator adds the note and then returns true. The folder is temporary and differs
    // in each run, so just the file name is noted.
    bool Adjuntar(QString &r) override { return l << u"adjunto "_s + QFileInfo(r).fileName(), true; }
    bool Enviar() override { return true; }
};

// Fixture for the send method. On top of the upload server and the fixed clock it swaps the
// factory of mail components, so a sent message ends up in llamadas.
class MetodoEnvio : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        ModGlobal::gUsuarioLogeado = u"ANA"_s;
        DB_Dll &e = gDB_DllEstadisticas();
        configurar(e);
        e.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        ASSERT_TRUE(e.gOpenFlag);
        // Gives the folder /Clientes/0012/ of the expected upload paths.
        ModGlobal::GrabaCfgKD(u"FTP_CODIGOCTA"_s, Valor(u"0012"_s));
        // With this time the expected names carry 20250305, the padded date, and 202535947, the
        // date and time without padding.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2025, 3, 5), QTime(9, 4, 7)));
        QFile zidod(QDir(programa.path()).filePath(u"zidod.exe"_s));
        ASSERT_TRUE(zidod.open(QIODevice::WriteOnly));
        zidod.close();
        Mensajeria::fijarServidorSubida(
            {srv.host(), u"/subir.php"_s, QString(), prueba::AutoridadBaseMaestra::get().ca, 5});
        // The account whose address the first test uses as sender.
        usuario(u"ANA"_s, {u"Otro"_s, u"ana@empresa.com.ar"_s, cifrada(u"c"_s), u"127.0.0.1"_s, QString()});
        ASSERT_TRUE(adjuntos.isValid());
        // The factory in use is kept to be put back later. The new one captures this, so it must
        // not stay in place after the fixture is destroyed.
        m_anterior = Mensajeria::fijarFabricaCorreo([this] { return std::make_unique<Grabado>(llamadas); });
    }
    void TearDown() override
    {
        // Put back first, while the fixture and the list the lambda refers to still exist.
        Mensajeria::fijarFabricaCorreo(std::move(m_anterior));
        servidor.reset();
        ConMensajeria::TearDown();
    }
    // The content carries the file's name, so two attachments do not have the same bytes.
    QString archivo(const QString &nombre)
    {
        const QString ruta = QDir(adjuntos.path()).filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenido de " + nombre.toUtf8());
        return ruta;
    }
    QStringList destinos()
    {
        QStringList r;
        for (const auto &p : srv.pedidos())
            r << QString::fromUtf8(p.rutaDestino);
        return r;
    }
    // Taken as a parameter because the tests unload the form and fetch another.
    QString whatsapp(FrmEnviar &f) { return f.Ctl().txtMensajeWhatsapp->toPlainText(); }

    prueba::ServidorSubida srv;
    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
    QTemporaryDir adjuntos;
    // Bodies and attachments noted by Grabado, in order of arrival.
    QStringList llamadas;

private:
    Mensajeria::FabricaCorreo m_anterior;
};

TEST_F(MetodoEnvio, UnHtmlDeCuentaGenericaSubeSusAdjuntosYLlevaElEnlace)
{
    const QString a = archivo(u"A.pdf"_s), b = archivo(u"B.pdf"_s);
    FrmEnviar &f = gFrmEnviar();
    f.FijarCampo(u"De"_s, u"ana@empresa.com.ar"_s);
    f.FijarCampo(u"Para"_s, u"c@cliente.com"_s);
    f.FijarCampo(u"Asunto"_s, u"Factura"_s);
    f.FijarCampo(u"Mensaje"_s, u"<p>Su factura</p>"_s);
    f.Caja(u"Mensaje"_s)->hide(); // the message is the HTML the preview shows
    // The attachment box holds its paths in one line, separated by semicolons.
    f.Ctl().txtAttach->setText(a + u';' + b);
    DialogosDePrueba dialogos;
    // Any window shown during the sending is closed at once.
    dialogos->alMostrar([](QWidget *) { return 0; });
    f.EnviarPyMail();
    // The list is walked from its end: B.pdf goes up first under its own name, then A.pdf under
    // the date and the stamp.
    EXPECT_EQ(destinos(), (QStringList{u"/Clientes/0012/202503/B.pdf"_s,
                                       u"/Clientes/0012/202503/20250305_202535947.pdf"_s}));
    // The link in the bodies is that of the last upload, the stamped name.
    const QString link = srv.base() + u"/Clientes/0012/202503/20250305_202535947.pdf"_s;
    // HTML body first, then the plain one with the same text, then the files. The attachments keep
    // the order of the box although the uploads ran backwards.
    EXPECT_EQ(llamadas, (QStringList{u"html Adjunto link con la informacion: "_s + link,
                                     u"texto Adjunto link con la informacion: "_s + link, u"adjunto A.pdf"_s,
                                     u"adjunto B.pdf"_s}));
}

TEST_F(MetodoEnvio, ElCambioAWhatsappSubeYArmaElTexto)
{
    const QString informe = archivo(u"informe.htm"_s);
    FrmEnviar &f = gFrmEnviar();
    // The outer spaces must not reach the WhatsApp text, which has the subject trimmed.
    f.FijarCampo(u"Asunto"_s, u"  Saldo de su cuenta  "_s);
    // This message leaves nothing in the WhatsApp text: the expected value starts with an empty
    // line and goes straight to the subject.
    f.FijarCampo(u"Mensaje"_s, u"Saldo consolidado de caja del día"_s);
    f.Ctl().txtAttach->setText(informe);
    f.UtilJix1_Click(u"Whatsapp"_s);
    EXPECT_TRUE(f.Ctl().optMetodoEnvio[1]->isChecked());
    EXPECT_EQ(f.windowTitle(), u"Formulario Envio de Whatsapp"_s);
    // One attachment goes up under the date and the stamp, and its .htm extension becomes .HTML.
    EXPECT_EQ(destinos(), QStringList{u"/Clientes/0012/202503/20250305_202535947.HTML"_s});
    const QString link = srv.base() + u"/Clientes/0012/202503/20250305_202535947.HTML"_s;
    EXPECT_EQ(whatsapp(f), u"\nSaldo de su cuenta\n\nLink del documento : "_s + link + u"\n"_s);

    // Back to e-mail and again: another upload, the WhatsApp text rebuilt from the message box.
    f.UtilJix1_Click(u"Email"_s);
    EXPECT_EQ(f.windowTitle(), u"Formulario Envio de eMail"_s);
    // A hand-made change that the next switch overwrites: "editado" is not in the text expected
    // below.
    f.Ctl().txtMensajeWhatsapp->setPlainText(u"editado"_s);
    f.FijarCampo(u"Mensaje"_s,
                 u"Vea la propuesta: <a href='https://p.com/q?id=7'>LINK PARA VISUALIZAR Y FIRMAR "
                 "NUESTRA PROPUESTA, AQUI</a>."_s);
    f.UtilJix1_Click(u"Whatsapp"_s);
    // Going back and forth uploads again. With the clock fixed the second upload gets the same
    // name, which is why link still holds below.
    EXPECT_EQ(destinos().size(), 2);
    EXPECT_EQ(whatsapp(f),
              u"Vea la propuesta: https://p.com/q?id=7\nLINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, "
              "AQUI\n \n\nSaldo de su cuenta\n\nLink del documento : "_s +
                  link + u"\n"_s);
}

TEST_F(MetodoEnvio, VariosAdjuntosSinPiezasVacias)
{
    const QString a = archivo(u"A.pdf"_s), b = archivo(u"B.pdf"_s);
    FrmEnviar &f = gFrmEnviar();
    f.TC = u"FC"_s;
    // The closing semicolon leaves an empty third piece when the list is split. It must be
    // skipped, not taken for a missing file.
    f.archAdjunto = a + u';' + b + u';';
    f.FijarCampo(u"Asunto"_s, u"Facturas"_s);
    DialogosDePrueba dialogos; // no "no existe" message for the empty piece
    // Index 1 is WhatsApp, the button the previous test finds checked.
    f.optMetodoEnvio_Click(1);
    // With several files the position goes between date and stamp, _0_ and _1_. Without it both
    // would have the same name, since the clock does not move.
    EXPECT_EQ(destinos(), (QStringList{u"/Clientes/0012/202503/20250305_0_202535947.PDF"_s,
                                       u"/Clientes/0012/202503/20250305_1_202535947.PDF"_s}));
    const QString uno = srv.base() + u"/Clientes/0012/202503/20250305_0_202535947.PDF"_s;
    const QString dos = srv.base() + u"/Clientes/0012/202503/20250305_1_202535947.PDF"_s;
    // The links are stacked in reverse, the latest upload on top, with an empty line closing the
    // block.
    EXPECT_EQ(f.LinkAdjuntoWeb, u"\r\n"_s + dos + u"\r\n"_s + uno + u"\r\n\r\n"_s);
    // The text box shows the same links with plain line feeds and without the closing empty line.
    EXPECT_TRUE(whatsapp(f).endsWith(u"Link del documento : "_s + dos + u"\n"_s + uno + u"\n"_s))
        << whatsapp(f).toStdString();

    // One file of a document: its type and identifier name it.
    DescargaFrmEnviar();
    // A new form, so no attachment or link of the first half is left in it.
    FrmEnviar &g = gFrmEnviar();
    g.TC = u"FC"_s;
    g.IdComprobante = u"0001000001234A"_s;
    g.archAdjunto = archivo(u"pagina.html"_s);
    g.optMetodoEnvio_Click(1);
    // last() is needed because the server still lists the two uploads made above.
    EXPECT_EQ(destinos().last(), u"/Clientes/0012/202503/pagina.html"_s) << "an HTML file keeps its own name";
}

} // namespace
