// The composed e-mail sent from the send form: against a loopback aiosmtpd server (TLS under a test
// certificate the component is told to trust, the login checked) on the engine of this run, against
// peers that fail, and with a recording component for the order of the calls; then the send button,
// the default message and the attachment picker.
#include "messaging/mail/estado_envio.h"
#include "messaging/mail/frmenviar.h"
#include "messaging/mail/zidezid.h"

#include "db/modglobal_sesion.h"
#include "messaging/mensajeria_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/servidor_smtp_prueba.h"
#include "util/msgboxtemporal.h"

#include "messaging/servidor_subida_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

using namespace Qt::StringLiterals;

namespace {

using prueba::ServidorSmtpPrueba;

// Gives the form a user whose account points at the local machine, two attachments and a variable
// that receives the automatic-send state. A test chooses the peer by calling servidor() with its
// port and the authority to trust.
class EnvioSmtp : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        ModGlobal::gUsuarioLogeado = u"ANA"_s;
        ASSERT_TRUE(adjuntos.isValid());
        usuario(u"ANA"_s, {u"Otro"_s, ServidorSmtpPrueba::Usuario, cifrada(ServidorSmtpPrueba::Clave),
                           u"127.0.0.1"_s, QString()});
        // One byte of each value from 0 to 255, so that a NUL, a line-end conversion or a lost
        // high bit on the way would make the received attachment differ.
        for (int i = 0; i < 256; ++i)
            bytes += char(i);
        a = archivo(u"A.pdf"_s, bytes);
        b = archivo(u"B.pdf"_s, "%PDF-1.4 segundo");
        // The variable is written from outside the fixture when the form sends, so the tests can
        // read the state even after the form has been unloaded.
        Mensajeria::fijarEstadoEnvioAutomatico(estado);
    }
    QString archivo(const QString &nombre, const QByteArray &contenido)
    {
        const QString ruta = QDir(adjuntos.path()).filePath(nombre);
        QFile f(ruta);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one. The file is flushed and closed when f goes out of scope.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    void servidor(int puerto, const QString &autoridad)
    {
        // The port is added as a new setting, so a test that changes peers deletes EMAIL_PUERTO
        // before calling this again.
        ajuste(u"email_puerto"_s, QString::number(puerto));
        Mensajeria::fijarServidoresCorreo({QString(), QString(), QString(), autoridad, 2});
    }
    // The form filled as an operator does.
    FrmEnviar &formulario()
    {
        FrmEnviar &f = gFrmEnviar();
        f.MostrarAntes = true;
        f.FijarCampo(u"De"_s, u"ventas.ana@empresa.com.ar"_s);
        f.FijarCampo(u"Para"_s, u"o.brien@cliente.com;b@y.com"_s);
        f.FijarCampo(u"Asunto"_s, u"FACTURA A 0001-00001234"_s);
        f.FijarCampo(u"Mensaje"_s, u"Estimado cliente:\r\nAdjuntamos la factura."_s);
        f.Ctl().txtAttach->setText(a + u';' + b);
        return f;
    }
    QStringList estados()
    {
        QStringList r;
        for (const auto &f : prueba::filasDe(db->gCnn(), u"SELECT Status FROM V_MA_EMAILMOV ORDER BY id"_s))
            r << f.value(u"STATUS"_s).textoNoNulo();
        return r;
    }

    QTemporaryDir adjuntos;
    QByteArray bytes;
    QString a, b;
    int estado = 0;
};

TEST_F(EnvioSmtp, ElMensajeLlegaConSusPartesYAdjuntos)
{
    ServidorSmtpPrueba smtp;
    servidor(smtp.puerto(), smtp.autoridad());
    FrmEnviar &f = formulario();
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *) { return 0; }); // "Mensaje Enviado correctamente"
    // Goes through the button and not straight to EnviarPyMail, so the button's own checks are
    // part of the road.
    f.cmdSend_Click();
    const auto mensajes = smtp.mensajes();
    ASSERT_EQ(mensajes.size(), 1);
    const QJsonObject m = mensajes[0];
    // Both the envelope sender and the From header are the account that logged in. The address
    // typed in the De box travels as Reply-To, as the check after these shows.
    EXPECT_EQ(m[u"de"_s].toString(), ServidorSmtpPrueba::Usuario);
    EXPECT_EQ(m[u"cabeceraDe"_s].toString(), ServidorSmtpPrueba::Usuario);
    EXPECT_EQ(m[u"responderA"_s].toString(), u"ventas.ana@empresa.com.ar"_s);
    EXPECT_EQ(m[u"para"_s].toArray().toVariantList(), (QVariantList{u"o.brien@cliente.com"_s, u"b@y.com"_s}));
    // The subject typed in capitals arrives with just its first letter raised: "FACTURA A" becomes
    // "Factura a", and the digits stay as they were.
    EXPECT_EQ(m[u"asunto"_s].toString(), u"Factura a 0001-00001234"_s);
    EXPECT_TRUE(m[u"texto"_s].toString().contains(u"Adjuntamos la factura."_s))
        << m[u"texto"_s].toString().toStdString();
    EXPECT_TRUE(m[u"html"_s].toString().startsWith(u"<HTML><BODY>Estimado cliente:<BR>"_s))
        << m[u"html"_s].toString().toStdString();
    EXPECT_TRUE(m[u"autenticado"_s].toBool());
    const QJsonArray partes = m[u"adjuntos"_s].toArray();
    // The size is asserted first because the lines below index into the array.
    ASSERT_EQ(partes.size(), 2);
    EXPECT_EQ(partes[0][u"nombre"_s].toString(), u"A.pdf"_s);
    EXPECT_EQ(QByteArray::fromBase64(partes[0][u"base64"_s].toString().toLatin1()), bytes);
    EXPECT_EQ(QByteArray::fromBase64(partes[1][u"base64"_s].toString().toLatin1()),
              QByteArray("%PDF-1.4 segundo"));
    EXPECT_EQ(estados(), QStringList{u"OK"_s});
    QString aux;
    // The message is remembered under a key made of the user and the program's name, and comes
    // back through the second argument. It is the text as typed, with its CRLF, and not the HTML
    // made from it.
    ModGlobal::Cfg(u"UM_ANA"_s + ToziJix2::NombreEjecutable(), &aux);
    EXPECT_EQ(aux, u"Estimado cliente:\r\nAdjuntamos la factura."_s);
    // The De box is kept as a company setting, which later forms and account choices can pick up.
    // A test that needs it blank must delete it again.
    EXPECT_EQ(ModGlobal::Cfg(u"email_de"_s).trimmed(), u"ventas.ana@empresa.com.ar"_s);
    EXPECT_EQ(estado, 0);
    EXPECT_FALSE(HayFrmEnviar()) << "unloaded by the closing steps";
}

TEST_F(EnvioSmtp, ClaveErradaYPuertoCerrado)
{
    ServidorSmtpPrueba smtp;
    servidor(smtp.puerto(), smtp.autoridad());
    // The wrong password is stored properly enciphered, so deciphering works and the refusal comes
    // from the server's login.
    sql(u"UPDATE TA_USUARIOS SET email_Password = ?"_s, {Valor(cifrada(u"otra"_s))});
    {
        FrmEnviar &f = formulario();
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f.EnviarPyMail();
        EXPECT_EQ(
            dialogos->ultimo().texto,
            u"No se ha podido autenticar en el server SMTP con los parametros indicados\r\nVerifique los "
            u"puertos "
            "habituales son: 587 465 25 verifique tambien usuario y contraseña\r\ny vuelva a intentarlo"_s);
        // The form stays loaded with its send button enabled, so the operator can correct the data
        // and try again.
        EXPECT_TRUE(HayFrmEnviar());
        EXPECT_TRUE(f.Ctl().cmdSend->isEnabled());
    }
    // Unloading makes the next call to formulario() begin with a new form instead of the one left
    // over from the refused login.
    DescargaFrmEnviar();
    // Listening, noting the port and closing again gives a port number that was free a moment ago
    // and has no listener, so the connection is refused at once instead of waiting for a time-out.
    QTcpServer cerrado;
    ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost));
    const int puerto = cerrado.serverPort();
    cerrado.close();
    sql(u"DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EMAIL_PUERTO'"_s);
    servidor(puerto, smtp.autoridad());
    // In silent mode the same failure shows no dialog, yet the form must stay loaded, so a caller
    // can still tell that the send did not succeed.
    for (const bool silencioso : {false, true}) {
        FrmEnviar &f = formulario();
        // The flag belongs to the form, which is unloaded at the end of each turn, so it is set
        // again on the new one.
        f.pSilencioso = silencioso;
        DialogosDePrueba dialogos;
        if (!silencioso)
            dialogos->responder(vbOK);
        f.EnviarPyMail();
        if (!silencioso) {
            EXPECT_EQ(dialogos->ultimo().texto, u" No hay conexión a internet. Proceso cancelado."_s);
            EXPECT_EQ(dialogos->ultimo().titulo, u"Error al enviar correo"_s);
        } else {
            EXPECT_TRUE(dialogos->vistos().isEmpty());
        }
        EXPECT_TRUE(HayFrmEnviar());
        DescargaFrmEnviar();
    }
    // Neither the refused login nor the closed port leaves a row in the send log, and nothing
    // reached the server.
    EXPECT_TRUE(estados().isEmpty());
    EXPECT_TRUE(smtp.mensajes().isEmpty());
}

TEST_F(EnvioSmtp, PeersQueFallanVanALaUltimaFilaDeLaTabla)
{
    ServidorSmtpPrueba smtp;
    prueba::PeerBasura basura;
    // The system completes the connection for a listening socket even if the program does nothing,
    // so the client connects and then waits for a greeting that does not come. The component's own
    // time limit has to end it.
    QTcpServer mudo; // accepts and never speaks
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    // An empty texto means that the wording depends on the error met, so the test asks just for
    // some text under the expected title.
    struct Caso {
        const char *nombre;
        int puerto;
        QString autoridad, titulo, texto;
    };
    // The peer gives host and port joined by a colon, and section 1 is the part after it.
    const QString basuraPuerto = basura.host().section(u':', 1);
    // The third case talks to the working server but trusts an authority that did not sign its
    // certificate. It ends with the same message as a closed port, while the other two get the
    // general title.
    for (const Caso &c :
         {Caso{"basura", basuraPuerto.toInt(), smtp.autoridad(), u" No se envió el correo. "_s, QString()},
          Caso{"mudo", int(mudo.serverPort()), smtp.autoridad(), u" No se envió el correo. "_s, QString()},
          Caso{"certificado ajeno", smtp.puerto(), prueba::AutoridadBaseMaestra::get().ca,
               u"Error al enviar correo"_s, u" No hay conexión a internet. Proceso cancelado."_s}}) {
        SCOPED_TRACE(c.nombre);
        sql(u"DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EMAIL_PUERTO'"_s);
        servidor(c.puerto, c.autoridad);
        FrmEnviar &f = formulario();
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f.EnviarPyMail();
        EXPECT_EQ(dialogos->ultimo().titulo, c.titulo);
        if (!c.texto.isEmpty())
            EXPECT_EQ(dialogos->ultimo().texto, c.texto);
        else
            EXPECT_FALSE(dialogos->ultimo().texto.isEmpty());
        // As with a refused login, a failed send must not unload the form, or the operator would
        // lose the text.
        EXPECT_TRUE(HayFrmEnviar()) << "the form stays open";
        DescargaFrmEnviar();
    }
    EXPECT_TRUE(estados().isEmpty());
}

TEST_F(EnvioSmtp, ElComponenteDiceQueDatoFalta)
{
    ServidorSmtpPrueba smtp;
    // The component takes its values by non-const reference, so they have to be named variables
    // and cannot be literals or temporaries.
    QString servidor = u"127.0.0.1"_s, usuario = ServidorSmtpPrueba::Usuario,
            clave = ServidorSmtpPrueba::Clave;
    std::int32_t puerto = smtp.puerto();
    // The three ways of lacking a sender, a recipient or both. Each has its own wording, so the
    // operator learns which box is empty.
    const struct {
        bool remitente, destinatario;
        QString texto;
    } casos[] = {
        {false, false, u"Faltan el remitente («De») y los destinatarios («Para») del correo."_s},
        {false, true, u"Falta el remitente del correo («De»)."_s},
        {true, false, u"Faltan los destinatarios del correo («Para»)."_s},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // A new component for each case, so that a sender or recipient set in an earlier one
        // cannot fill the gap.
        Mensajeria::ZiDezid m(smtp.autoridad(), 5);
        ASSERT_TRUE(m.Conectar(servidor, usuario, clave, puerto));
        ASSERT_TRUE(m.Crear());
        if (c.remitente)
            m.Remitente(usuario);
        QString para = u"a@x.com"_s;
        if (c.destinatario) {
            ASSERT_TRUE(m.AgregarDestinatario(para));
        }
        // Connecting and creating the message succeed without the missing data. The check comes
        // when sending, as an ErrorVB and not as a false answer.
        try {
            m.Enviar();
            ADD_FAILURE() << "se envió";
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, Mensajeria::ErrorFaltanDatosCorreo);
            EXPECT_EQ(e.Description, c.texto);
        }
    }
    // The server stayed connected through the three cases and received no message, so the refusal
    // comes before anything is delivered.
    EXPECT_TRUE(smtp.mensajes().isEmpty());
}

TEST_F(EnvioSmtp, ElComponenteNoDejaPasarSaltosDeLinea)
{
    ServidorSmtpPrueba smtp;
    Mensajeria::ZiDezid m(smtp.autoridad(), 5);
    QString servidor = u"127.0.0.1"_s, usuario = ServidorSmtpPrueba::Usuario,
            clave = ServidorSmtpPrueba::Clave;
    std::int32_t puerto = smtp.puerto();
    ASSERT_TRUE(m.Conectar(servidor, usuario, clave, puerto));
    ASSERT_TRUE(m.Crear());
    m.Remitente(usuario);
    // A CRLF inside a header value would begin a new header line, here a Bcc with another
    // recipient. The three fields treat it differently: the Reply-To is dropped, the recipient is
    // refused, and the subject has its line break replaced.
    QString responder = u"a@x.com\r\nBcc: z@z.com"_s;
    m.ResponderA(responder);
    QString inyectado = u"a@x.com\r\nBcc: z@z.com"_s, bueno = u"a@x.com"_s;
    EXPECT_FALSE(m.AgregarDestinatario(inyectado));
    EXPECT_TRUE(m.AgregarDestinatario(bueno));
    QString asunto = u"Hola\r\nBcc: z@z.com"_s, texto = u"t"_s, html = u"<p>h</p>"_s;
    m.Motivo(asunto);
    m.MensajeTexto(texto);
    m.MensajeHTML(html);
    QString falta = QDir(adjuntos.path()).filePath(u"no_esta.pdf"_s);
    // A missing attachment is reported by the answer alone. The message can still be sent, so
    // stopping is up to the caller, as the form does when an attachment is refused.
    EXPECT_FALSE(m.Adjuntar(falta));
    EXPECT_TRUE(m.Enviar());
    const auto mensajes = smtp.mensajes();
    ASSERT_EQ(mensajes.size(), 1);
    // Just the accepted recipient is in the envelope, so the refused one left no trace in the
    // message.
    EXPECT_EQ(mensajes[0][u"para"_s].toArray().toVariantList(), QVariantList{u"a@x.com"_s});
    EXPECT_TRUE(mensajes[0][u"responderA"_s].isNull());
    // CRLF becomes one blank: the words after it stay visible as part of the subject and no longer
    // form a header.
    EXPECT_EQ(mensajes[0][u"asunto"_s].toString(), u"Hola Bcc: z@z.com"_s);
    // A login refused answers false.
    QString otra = u"otra"_s;
    EXPECT_FALSE(m.Conectar(servidor, usuario, otra, puerto));
}

// The component as a recording double: every call in order, the answers set by the test.
struct Llamadas {
    QStringList lista;
    bool adjuntar = true;
};
class CorreoGrabado : public ComponenteCorreo {
public:
    explicit CorreoGrabado(Llamadas &l) : m_l(l) {}
    bool Conectar(QString &s, QString &u, QString &, std::int32_t &p) override
    {
        // The password parameter has no name and is not recorded, so it cannot show up in the text
        // of a failed comparison.
        m_l.lista << u"Conectar %1 %2 %3"_s.arg(s, u).arg(p);
        return true;
    }
    // The comma operator records the call first and then yields the answer. The other one-line
    // answers below work the same way.
    bool Crear() override { return registrar(u"Crear"_s), true; }
    void Remitente(QString &d) override { registrar(u"Remitente "_s + d); }
    void ResponderA(QString &d) override { registrar(u"ResponderA "_s + d); }
    bool AgregarDestinatario(QString &d) override
    {
        // The brackets make leading blanks and an empty address visible. The answer is false on
        // purpose: the order test shows that the form goes on to Enviar even so.
        return registrar(u"AgregarDestinatario["_s + d + u']'), false;
    }
    void Motivo(QString &a) override { registrar(u"Motivo "_s + a); }
    void MensajeTexto(QString &t) override { registrar(u"MensajeTexto "_s + t); }
    void MensajeHTML(QString &h) override { registrar(u"MensajeHTML "_s + h); }
    bool Adjuntar(QString &r) override
    {
        // The bare file name is recorded because the folder is temporary and changes from run to
        // run. The answer comes from the shared record, so a test can switch it between sends.
        return registrar(u"Adjuntar "_s + QFileInfo(r).fileName()), m_l.adjuntar;
    }
    bool Enviar() override { return registrar(u"Enviar"_s), true; }

private:
    void registrar(const QString &t) { m_l.lista << t; }
    Llamadas &m_l;
};

class EnvioGrabado : public EnvioSmtp {
protected:
    void SetUp() override
    {
        EnvioSmtp::SetUp();
        // The factory in use is replaced and the previous one kept. The lambda captures this
        // fixture, so it must not stay installed after the fixture is gone.
        m_anterior =
            Mensajeria::fijarFabricaCorreo([this] { return std::make_unique<CorreoGrabado>(llamadas); });
        ajuste(u"email_puerto"_s, u"2525"_s);
    }
    void TearDown() override
    {
        // The previous factory goes back before the base fixture is torn down, while the record
        // that the replaced lambda refers to still exists.
        Mensajeria::fijarFabricaCorreo(std::move(m_anterior));
        EnvioSmtp::TearDown();
    }
    // Picks the recorded calls that begin with the given text and keeps their order, so a test can
    // compare the arguments of one method without listing the rest.
    QStringList llamadasQue(const QString &inicio) const
    {
        QStringList r;
        for (const QString &l : llamadas.lista)
            if (l.startsWith(inicio))
                r << l;
        return r;
    }
    Llamadas llamadas;

private:
    Mensajeria::FabricaCorreo m_anterior;
};

TEST_F(EnvioGrabado, ElOrdenDeLasLlamadas)
{
    FrmEnviar &f = formulario();
    // The list is cut at the semicolons and nothing else: the blank before the second address
    // stays, and the closing semicolon yields a third, empty recipient.
    f.FijarCampo(u"Para"_s, u"a@x.com; b@y.com;"_s);
    f.Ctl().txtAttach->setText(a);
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *) { return 0; });
    f.EnviarPyMail();
    EXPECT_EQ(llamadas.lista.first(), u"Conectar 127.0.0.1 %1 2525"_s.arg(ServidorSmtpPrueba::Usuario));
    EXPECT_EQ(llamadasQue(u"AgregarDestinatario"_s),
              (QStringList{u"AgregarDestinatario[a@x.com]"_s, u"AgregarDestinatario[ b@y.com]"_s,
                           u"AgregarDestinatario[]"_s}));
    QStringList nombres;
    for (const QString &l : llamadas.lista)
        nombres << l.section(u' ', 0, 0).section(u'[', 0, 0);
    EXPECT_EQ(nombres,
              (QStringList{u"Conectar"_s, u"Crear"_s, u"Remitente"_s, u"ResponderA"_s,
                           u"AgregarDestinatario"_s, u"AgregarDestinatario"_s, u"AgregarDestinatario"_s,
                           u"Motivo"_s, u"MensajeTexto"_s, u"MensajeHTML"_s, u"Adjuntar"_s, u"Enviar"_s}));
    // The row says OK although the double refused the three recipients: the status follows the
    // answer of Enviar.
    EXPECT_EQ(estados(), QStringList{u"OK"_s});
}

TEST_F(EnvioGrabado, UnAdjuntoRechazadoOUnRemitenteSinArroba)
{
    // Has the double refuse the attachment. Recipients and texts have already been handed over by
    // then, so what matters is that Enviar is not called.
    llamadas.adjuntar = false;
    {
        FrmEnviar &f = formulario();
        f.FijarCampo(u"Para"_s, u"a@x.com;b@y.com"_s);
        f.Ctl().txtAttach->setText(a);
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f.EnviarPyMail();
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(u"No se ha podido Adjuntar al correo"_s));
        EXPECT_FALSE(llamadas.lista.contains(u"Enviar"_s));
        // Unlike a failed connection, a refused attachment ends with the form unloaded, and the
        // check below shows that no row is written.
        EXPECT_FALSE(HayFrmEnviar()) << "unloaded";
    }
    EXPECT_TRUE(estados().isEmpty());
    // The closing steps kept the From box as "email_de": blank it again.
    sql(u"DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EMAIL_DE'"_s);
    // The record runs on across sends, so the calls of the first one have to go before the second
    // is judged.
    llamadas.lista.clear();
    FrmEnviar &f = formulario();
    // An address without an at sign is stopped before a recipient is added. The form stays loaded,
    // and its send button is expected to be disabled at that point.
    f.FijarCampo(u"De"_s, u"ventas"_s);
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f.EnviarPyMail();
    EXPECT_EQ(dialogos->ultimo().texto, u"Por favor escriba el Email De, y vuelva a intentar"_s);
    EXPECT_TRUE(llamadasQue(u"AgregarDestinatario"_s).isEmpty());
    ASSERT_TRUE(HayFrmEnviar());
    EXPECT_FALSE(f.Ctl().cmdSend->isEnabled());
}

TEST_F(EnvioGrabado, SeleccionMultipleVaALasDireccionesElegidas)
{
    FrmEnviar &f = formulario();
    // This exact text in the Para box is a marker: the recipients then come from the shared list
    // and not from the box.
    f.FijarCampo(u"Para"_s, u"Seleccion Multiple"_s);
    // The blank first entry must produce no call. That differs from a typed list, where an empty
    // piece is passed on to the component.
    Mensajeria::gDestinatariosSeleccionados = {QString(), u"a@x.com"_s, u"b@y.com"_s};
    f.Ctl().txtAttach->clear();
    DialogosDePrueba dialogos;
    f.EnviarPyMail();
    EXPECT_EQ(llamadasQue(u"AgregarDestinatario"_s),
              (QStringList{u"AgregarDestinatario[a@x.com]"_s, u"AgregarDestinatario[b@y.com]"_s}));
    // The send log keeps the marker text as the recipient, in a single row, and not the addresses
    // that were used.
    const auto filas = prueba::filasDe(db->gCnn(), u"SELECT Para FROM V_MA_EMAILMOV"_s);
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].value(u"PARA"_s).textoNoNulo(), u"Seleccion Multiple"_s);
}

TEST_F(EnvioGrabado, ElBotonElMensajePorOmisionYElSelectorDeAdjuntos)
{
    FrmEnviar &f = formulario();
    FrmEnviar::Controles &c = f.Ctl();
    {
        DialogosDePrueba dialogos;
        // A subject of blanks counts as missing, so the send stops before the component is
        // touched.
        f.FijarCampo(u"Asunto"_s, u"   "_s);
        // The partly checked state is reported as 1 and the unchecked one as 0. Both values arrive
        // although the send is stopped by the empty subject, so the state is passed on before that
        // check.
        c.ChkAutomatico->setCheckState(Qt::PartiallyChecked);
        dialogos->responder(vbOK);
        f.cmdSend_Click();
        EXPECT_EQ(dialogos->ultimo().texto, u"Debe informar el asunto del mensaje"_s);
        EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso al operador!"_s);
        EXPECT_EQ(estado, 1);
        EXPECT_TRUE(llamadas.lista.isEmpty());
        c.ChkAutomatico->setCheckState(Qt::Unchecked);
        dialogos->responder(vbOK);
        f.cmdSend_Click();
        EXPECT_EQ(estado, 0);
    }
    // The picker: three files of one folder after the box's text; a cancel leaves the box.
    {
        DialogosDePrueba dialogos;
        c.txtAttach->setText(u"/tmp/x.pdf"_s);
        // The chosen files are added behind the path already in the box, joined by semicolons, the
        // same separator that the send expects.
        dialogos->responderArchivos(QStringList{u"/d/1.pdf"_s, u"/d/2.pdf"_s, u"/d/3.pdf"_s});
        f.cmdBrowse_Click();
        EXPECT_EQ(c.txtAttach->text(), u"/tmp/x.pdf;/d/1.pdf;/d/2.pdf;/d/3.pdf"_s);
        // nullopt stands for a cancelled picker. It ends in an error box, answered by the line
        // below, and the text in the box must not change.
        dialogos->responderArchivos(std::nullopt);
        dialogos->responder(vbOK);
        f.cmdBrowse_Click();
        EXPECT_EQ(dialogos->ultimo().titulo, u"Error"_s);
        EXPECT_EQ(c.txtAttach->text(), u"/tmp/x.pdf;/d/1.pdf;/d/2.pdf;/d/3.pdf"_s);
        f.pSilencioso = true;
        dialogos->responderArchivos(std::nullopt);
        f.cmdBrowse_Click();
        // The four are the first picker, the cancelled picker with its error box, and the picker
        // cancelled in silent mode.
        EXPECT_EQ(dialogos->vistos().size(), 4) << "the dialog, and no error box";
        EXPECT_EQ(dialogos->ultimo().clase, DialogoVisto::Archivo);
    }
    // The default message is put in when the form loads, so the form is unloaded before each
    // change of the stored text, or the old text would be read.
    DescargaFrmEnviar();

    // The default message: the remembered one, one holding "HTTP:" dropped for the company's name.
    ModGlobal::GrabaDfg(u"UM_ANA"_s + ToziJix2::NombreEjecutable(), Valor(QString()), u"Saludos cordiales"_s);
    ajuste(u"Nombre"_s, u"Pérez & Hijos"_s);
    EXPECT_EQ(gFrmEnviar().Campo(u"Mensaje"_s), u"Saludos cordiales"_s);
    DescargaFrmEnviar();
    // The stored message holds "HTTP:", so it is not restored. The box then gets two line breaks
    // and the company's name, with the ampersand and the accent intact.
    ModGlobal::GrabaDfg(u"UM_ANA"_s + ToziJix2::NombreEjecutable(), Valor(QString()), u"Vea HTTP://x.com"_s);
    EXPECT_EQ(gFrmEnviar().Campo(u"Mensaje"_s), u"\r\n\r\nPérez & Hijos"_s);
    DescargaFrmEnviar();
    // In the automatic-invoicing program it is neither restored nor written.
    Mensajeria::fijarProgramasSuite({QString(), QString(), ToziJix2::NombreEjecutable()});
    ModGlobal::GrabaDfg(u"UM_ANA"_s + ToziJix2::NombreEjecutable(), Valor(QString()), u"Saludos cordiales"_s);
    FrmEnviar &g = formulario();
    EXPECT_EQ(g.Campo(u"Asunto"_s), u"FACTURA A 0001-00001234"_s);
    // A text different from the stored one, so that the last check would fail if the send wrote it
    // back.
    g.FijarCampo(u"Mensaje"_s, u"Otro texto"_s);
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *) { return 0; });
    g.EnviarPyMail();
    QString aux;
    ModGlobal::Cfg(u"UM_ANA"_s + ToziJix2::NombreEjecutable(), &aux);
    EXPECT_EQ(aux, u"Saludos cordiales"_s);
}

TEST_F(EnvioGrabado, ElCorreoDelEscritorioCuandoElAjusteLoPide)
{
    // This setting sends the same EnviarPyMail call down the desktop client's road instead of the
    // component's.
    ajuste(u"eMail_Outlook"_s, u"Si"_s);
    // The path points to no file, so nothing is started. The row about the missing program is
    // enough to prove which road was taken, and the empty record confirms that the component was
    // left out.
    Mensajeria::fijarProgramaEscritorio(QDir(adjuntos.path()).filePath(u"no_esta.exe"_s));
    FrmEnviar &f = formulario();
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *) { return 0; }); // the self-closing notice
    f.EnviarPyMail();
    EXPECT_TRUE(llamadas.lista.isEmpty());
    EXPECT_EQ(estados(), QStringList{u"NO SE ENCUENTRA EL ARCHIVO:"_s +
                                     QDir(adjuntos.path()).filePath(u"no_esta.exe"_s)});
    // On this road the form is unloaded even though the program was missing.
    EXPECT_FALSE(HayFrmEnviar());
}

} // namespace
