// The send form offscreen on the engine of this run: its load (the bar, the style, the desktop mail
// label, a report attachment turned into a PDF path), the success and refusal steps with their log
// rows and notice, the e-mail mode's exit, the contact boxes and the address look-up.
#include "messaging/mail/contactos.h"
#include "messaging/mail/estado_envio.h"
#include "messaging/mail/frmenviar.h"

#include "controls/utiljix.h"
#include "db/modglobal_sesion.h"
#include "lookup/formularios_consulta.h"
#include "messaging/mensajeria_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/fecha_servidor_prueba.h"
#include "util/globales.h"
#include "util/msgboxtemporal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

using prueba::filasDe;

// The address look-up as an operator answers it: the values ticked.
class ListaTildada : public FormularioConsultaLista {
public:
    // The list of queries is held by reference, so the caller's list must outlive this object.
    explicit ListaTildada(QStringList tildados, QStringList &consultas)
        : m_tildados(std::move(tildados)), m_consultas(consultas)
    {
    }
    void DesmarcarTodos() override {}
    // Returns at once instead of waiting for a user. It records the query the caller left in sql
    // and hands the choice back through Valores.
    void MostrarModal() override
    {
        m_consultas << sql;
        if (m_tildados.isEmpty()) {
            // With nothing ticked the result is a null collection, not an empty one.
            Valores.reset();
            return;
        }
        Valores = nuevaColeccion();
        for (const QString &v : m_tildados)
            Valores->append(Valor(v));
    }

private:
    QStringList m_tildados;
    QStringList &m_consultas;
};

// Points the temporary folder, the user's mail data and the address look-up at values the tests
// control. The environment and the look-up factory belong to the whole process, so TearDown
// restores both before the base fixture goes.
class FormEnviar : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        ModGlobal::gUsuarioLogeado = u"ANA"_s;
        ASSERT_TRUE(temporal.isValid());
        // Both variables are read before they are overwritten, so that TearDown has the values to
        // put back.
        m_temp = qEnvironmentVariable("TEMP");
        m_tmp = qEnvironmentVariable("TMP");
        // Only TMP names a real folder. A PDF path built from TEMP would start with "x" and fail
        // the load test.
        qputenv("TEMP", "x");
        qputenv("TMP", temporal.path().toLocal8Bit());
        // The two addresses differ on purpose of the checks: the last one turns up as the sender
        // in De, while the second is what the log stores in CUENTAEMAIL.
        usuario(u"ANA"_s, {u"Otro"_s, u"ana@empresa.com.ar"_s, cifrada(u"clave"_s), u"smtp.empresa.com.ar"_s,
                           u"ana.perez@empresa.com.ar"_s});
        // The form's exit is observed through this variable, which goes from 0 to 2 in the Esc
        // test.
        Mensajeria::fijarEstadoEnvioAutomatico(estado);
    }
    void TearDown() override
    {
        VentanasConsulta::fijarFabricaLista(std::move(m_lista));
        qputenv("TEMP", m_temp.toLocal8Bit());
        qputenv("TMP", m_tmp.toLocal8Bit());
        ConMensajeria::TearDown();
    }
    // May be called several times in a test, each call changing what the next look-up answers. The
    // values are captured by copy because the factory runs after this function has returned.
    void tildar(const QStringList &valores)
    {
        auto anterior = VentanasConsulta::fijarFabricaLista(
            [this, valores] { return std::make_unique<ListaTildada>(valores, consultas); });
        // Only the first call keeps the factory it replaced. A later call gets back this fixture's
        // own lambda, and restoring that one would leave the process with a pointer to a destroyed
        // fixture.
        if (!m_lista)
            m_lista = std::move(anterior);
    }
    QList<QHash<QString, Valor>> registro()
    {
        return filasDe(db->gCnn(), u"SELECT * FROM V_MA_EMAILMOV ORDER BY id"_s);
    }
    // Column names are looked up in upper case, the form in which filasDe gives its keys.
    static QString t(const QHash<QString, Valor> &f, const char *c)
    {
        return f.value(QString::fromLatin1(c)).textoNoNulo();
    }

    QTemporaryDir temporal;
    int estado = 0;
    QStringList consultas;

private:
    QString m_temp, m_tmp;
    VentanasConsulta::FabricaLista m_lista;
};

TEST_F(FormEnviar, LaCargaArmaLaBarraElEstiloYElAdjunto)
{
    ajuste(u"eMail_Outlook"_s, u"si"_s);
    // The section name must match the one the form builds: user and database in upper case, joined
    // by an underscore, then Styles.
    gDLL_Inis().GuardarIni(u"hb316lk.ini"_s,
                           ToziJix2::UsuarioWindows().toUpper() + u'_' + db->gDBName.toUpper() + u"Styles"_s,
                           u"Styles"_s, u"2"_s);
    QFile rpt(QDir(programa.path()).filePath(u"FC.rpt"_s));
    ASSERT_TRUE(rpt.open(QIODevice::WriteOnly));
    rpt.close();
    FrmEnviar &f = gFrmEnviar();
    // Has to be set before Ctl(), because the load is what turns the .rpt path into a PDF path.
    f.archAdjunto = rpt.fileName();
    FrmEnviar::Controles &c = f.Ctl();

    const UtilJix &b = *c.UtilJix1;
    ASSERT_EQ(b.count(), 5);
    const QStringList teclas{u"ENVIAR"_s, u"CONSULTAR_50"_s, u"SALIR_50"_s, u"Email"_s, u"Whatsapp"_s};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(b.item(i).key, teclas[i]);
        // The first three keys are plain actions; the last two, Email and Whatsapp, are the
        // checkable methods.
        EXPECT_EQ(b.item(i).checkable, i >= 3);
        EXPECT_TRUE(b.item(i).enabled);
    }
    EXPECT_TRUE(b.ItemChecked(u"Email"_s));
    EXPECT_FALSE(b.ItemChecked(u"Whatsapp"_s));
    // The stored "2" ends up as style 3; the next test shows 5 when nothing is stored.
    EXPECT_EQ(b.Estilo(), 3);
    EXPECT_TRUE(c.lblinfo2->isVisibleTo(&f));
    EXPECT_EQ(c.lblinfo2->text(), u"USA OUTLOOK "_s);
    const QString pdf = temporal.path() + u"/142507.PDF"_s;
    // The load replaces the report's path in the member as well as in the attachment box.
    EXPECT_EQ(f.archAdjunto, pdf);
    EXPECT_EQ(c.txtAttach->text(), pdf);
    EXPECT_EQ(f.Campo(u"De"_s), u"ana.perez@empresa.com.ar"_s);
    // The load leaves one empty entry at index 0, so chosen addresses start at index 1.
    EXPECT_EQ(Mensajeria::gDestinatariosSeleccionados, QStringList{QString()});
    EXPECT_TRUE(c.optMetodoEnvio[0]->isChecked());
    EXPECT_EQ(f.windowTitle(), u"Formulario Envio de eMail"_s);
}

TEST_F(FormEnviar, UnPdfQuedaComoEstaYSinAjustesElEstiloEsCinco)
{
    FrmEnviar &f = gFrmEnviar();
    f.archAdjunto = u"/tmp/factura.pdf"_s;
    FrmEnviar::Controles &c = f.Ctl();
    EXPECT_EQ(f.archAdjunto, u"/tmp/factura.pdf"_s);
    // A path that is already a PDF stays in the member, but the load does not copy it to the box.
    EXPECT_EQ(c.txtAttach->text(), QString());
    EXPECT_EQ(c.UtilJix1->Estilo(), 5);
    EXPECT_FALSE(c.lblinfo2->isVisibleTo(&f));
}

TEST_F(FormEnviar, UnEnvioCorrectoDejaSuFilaYAvisa)
{
    prueba::FechaServidorDePrueba servidor(*base, QDateTime(QDate(2025, 3, 5), QTime(9, 30, 0)));
    FrmEnviar &f = gFrmEnviar();
    f.TC = u"FC"_s;
    f.IdComprobante = u"0001000001234A"_s;
    // The quotes in this account and in the recipient below check that such text reaches the log
    // row unchanged.
    f.Cuenta = u"C'01"_s;
    f.FijarCampo(u"Para"_s, u"o'brien@cliente.com"_s);
    f.FijarCampo(u"Asunto"_s, u"Su factura"_s);
    f.FijarCampo(u"Mensaje"_s, u"Adjuntamos"_s);
    f.Ctl().txtAttach->setText(u"/tmp/a.pdf"_s);
    DialogosDePrueba dialogos;
    QString aviso, titulo;
    int espera = -1;
    // The notice is read at the moment it is shown, and its fields are copied out so they can be
    // checked after it has gone. The static_cast relies on FrmMsgBox being the only window this
    // step shows.
    dialogos->alMostrar([&](QWidget *w) {
        auto *box = static_cast<FrmMsgBox *>(w);
        aviso = box->Mensaje;
        titulo = box->Titulo;
        espera = box->Espera;
        return 0;
    });
    f.EnvioCorrecto();
    EXPECT_EQ(aviso, u"Mensaje Enviado correctamente"_s);
    EXPECT_EQ(titulo, u"Aviso del mail"_s);
    EXPECT_EQ(espera, 2);
    const auto filas = registro();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(t(filas[0], "DE"), u"ana.perez@empresa.com.ar"_s);
    EXPECT_EQ(t(filas[0], "PARA"), u"o'brien@cliente.com"_s);
    EXPECT_EQ(t(filas[0], "ASUNTO"), u"Su factura"_s);
    EXPECT_EQ(t(filas[0], "MENSAJE"), u"Adjuntamos"_s);
    EXPECT_EQ(t(filas[0], "ADJUNTO"), u"/tmp/a.pdf"_s);
    EXPECT_EQ(t(filas[0], "TC"), u"FC"_s);
    EXPECT_EQ(t(filas[0], "IDCOMPROBANTE"), u"0001000001234A"_s);
    EXPECT_EQ(t(filas[0], "CUENTA"), u"C'01"_s);
    // The log keeps two addresses for one send: DE has the sender shown on the form, and this
    // column has the user's other address.
    EXPECT_EQ(t(filas[0], "CUENTAEMAIL"), u"ana@empresa.com.ar"_s);
    EXPECT_EQ(t(filas[0], "TIPO"), u"E"_s);
    EXPECT_EQ(t(filas[0], "STATUS"), u"OK"_s);
    // The time comes from the fixed server date above, not from the machine's clock.
    EXPECT_EQ(filas[0].value(u"FECHAHORA"_s).CDate(), QDateTime(QDate(2025, 3, 5), QTime(9, 30, 0)));
    EXPECT_EQ(f.Ctl().lblProgress->text(), QString());
}

TEST_F(FormEnviar, DosElegidosOUnEventoNoAvisan)
{
    tildar({u"a@x.com"_s, u"b@y.com"_s});
    FrmEnviar &f = gFrmEnviar();
    // Ticking two addresses makes this a multiple send, which is logged but shows no notice.
    f.CmdConsultar_Click();
    DialogosDePrueba dialogos;
    f.EnvioCorrecto();
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    f.IdEvento = u"7"_s;
    // Shown first, since the check that a send with an event hides the form would otherwise pass
    // by itself.
    f.show();
    f.EnvioCorrecto();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_EQ(registro().size(), 2);
    // A multiple send writes one row whose recipient is the fixed multiple-selection text, not the
    // addresses. The two rows come from the two calls.
    EXPECT_EQ(t(registro()[0], "PARA"), Mensajeria::SeleccionMultiple);
}

TEST_F(FormEnviar, UnRechazoSinMostrarSoloDejaLaFila)
{
    FrmEnviar &f = gFrmEnviar();
    // Disabled as during a send, so that the refusal step can be seen to enable it again.
    f.Ctl().cmdSend->setEnabled(false);
    {
        DialogosDePrueba dialogos;
        f.EnvioFallido();
        EXPECT_TRUE(dialogos->vistos().isEmpty());
    }
    EXPECT_TRUE(f.Ctl().cmdSend->isEnabled());
    ASSERT_EQ(registro().size(), 1);
    // With no reason given, the row gets this general text.
    EXPECT_EQ(t(registro()[0], "STATUS"),
              u"No se pudo enviar el correo, verifique la configuracion de la cuenta"_s);

    // With MostrarAntes on, the refusal is shown as well as logged. The dialog puts an
    // introduction before the reason, while the row keeps the reason alone.
    f.MostrarAntes = true;
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f.MuestraErrorEnvio(u"sin conexión"_s);
    EXPECT_EQ(dialogos->ultimo().texto,
              u"El envío del Email falló por las posibles razones:: \nsin conexión"_s);
    EXPECT_EQ(t(registro()[1], "STATUS"), u"sin conexión"_s);
}

TEST_F(FormEnviar, EscEnCorreoCierraYEnWhatsappNoHaceNada)
{
    FrmEnviar &f = gFrmEnviar();
    f.Ctl().optMetodoEnvio[1]->setChecked(true);
    // With the WhatsApp method chosen, Esc neither unloads the form nor touches estado.
    f.Form_KeyDown(FrmEnviar::TeclaEsc);
    EXPECT_TRUE(HayFrmEnviar());
    EXPECT_EQ(estado, 0);
    f.Ctl().optMetodoEnvio[0]->setChecked(true);
    f.EnvioManual = true;
    // In e-mail mode the same key unloads the form, so f must not be used from here on.
    f.Form_KeyDown(FrmEnviar::TeclaEsc);
    EXPECT_EQ(estado, 2);
    EXPECT_FALSE(HayFrmEnviar());
    // A fresh instance has the members' defaults.
    EXPECT_FALSE(gFrmEnviar().EnvioManual);
    // Asking for the instance creates it without loading it.
    EXPECT_FALSE(gFrmEnviar().cargado());
}

TEST_F(FormEnviar, ConsultaDeDireccionesYCajasDelContacto)
{
    // Cargo is left NULL so that one contact covers both a stored value and a missing one.
    sql(u"INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, Cargo, CELULAR, EMail) VALUES ('Ana', NULL, '351', "
        "'ana@cliente.com')"_s);
    FrmEnviar &f = gFrmEnviar();
    FrmEnviar::Controles &c = f.Ctl();
    tildar({u"a@x.com"_s, u"b@y.com"_s, u"c@z.com"_s});
    f.Form_KeyDown(FrmEnviar::TeclaF5);
    EXPECT_EQ(consultas, QStringList{u"Select * from vt_e_mail order by razonsocial"_s});
    EXPECT_EQ(f.Campo(u"Para"_s), u"Seleccion Multiple"_s);
    // The three choices are added after the empty entry left by the load, which makes four in all.
    EXPECT_EQ(Mensajeria::gDestinatariosSeleccionados,
              (QStringList{QString(), u"a@x.com"_s, u"b@y.com"_s, u"c@z.com"_s}));
    tildar({});
    f.CmdConsultar_Click();
    EXPECT_EQ(f.Campo(u"Para"_s), QString());
    // Leaving the look-up without a choice clears the recipient box but keeps the earlier list.
    EXPECT_EQ(Mensajeria::gDestinatariosSeleccionados.size(), 4);

    // A known address: its values, a hint where it has none.
    f.FijarCampo(u"Para"_s, u"ana@cliente.com"_s);
    f.txtfields_LostFocus(1);
    EXPECT_EQ(c.TxtNombre->text(), u"Ana"_s);
    EXPECT_EQ(c.TxtCargo->text(), u"Ingrese el Cargo"_s);
    EXPECT_EQ(c.TxtTelefono->text(), u"351"_s);
    // The job box is showing its hint here, so its colour serves as the sample of hint grey for
    // the checks below.
    const QColor gris = c.TxtCargo->palette().color(QPalette::Text);
    EXPECT_NE(gris, c.TxtNombre->palette().color(QPalette::Text));

    // Leaving the box with an unknown address: both hints in grey, the focus on the name.
    f.FijarCampo(u"Para"_s, u"nuevo@cliente.com"_s);
    // The focus starts on another box, so finding it on the name afterwards is the work of the
    // handler.
    c.TxtTelefono->setFocus();
    f.txtfields_LostFocus(1);
    EXPECT_EQ(c.TxtNombre->text(), QString());
    EXPECT_EQ(c.TxtCargo->text(), u"Ingrese el Cargo"_s);
    EXPECT_EQ(c.TxtTelefono->text(), u"Ingrese el Celular"_s);
    EXPECT_EQ(c.TxtTelefono->palette().color(QPalette::Text), gris);
    EXPECT_EQ(f.focusWidget(), c.TxtNombre);

    // The send records the new recipient with only its name typed.
    c.TxtNombre->setText(u"Pedro"_s);
    // The job and phone boxes still show their grey hints, and the row must hold empty values
    // there, not the hint texts.
    f.GrabarContacto(QString(), QString(), QString());
    const auto filas = filasDe(db->gCnn(), u"SELECT * FROM MA_CONTACTOS WHERE EMail = 'nuevo@cliente.com'"_s);
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].value(u"NOMBRE_Y_APELLIDO"_s).textoNoNulo(), u"Pedro"_s);
    EXPECT_EQ(filas[0].value(u"CARGO"_s).textoNoNulo(), QString());
    EXPECT_EQ(filas[0].value(u"CELULAR"_s).textoNoNulo(), QString());
}

TEST_F(FormEnviar, ElMensajeDePruebaFirmaConElUsuarioYLaEmpresa)
{
    // Set before the form is first used, because its subject and message are filled in from this
    // value.
    ModGlobal::gParametroAdicional = u"email_PRUEBA"_s;
    ajuste(u"Nombre"_s, u"Pérez & Hijos"_s);
    FrmEnviar &f = gFrmEnviar();
    EXPECT_EQ(f.Campo(u"Asunto"_s), u"MENSAJE DE PRUEBA TOZI JIX"_s);
    // Only the signature is compared: the logged user, then the company name from the Nombre
    // setting with its & intact. The whole message is printed on failure.
    EXPECT_TRUE(f.Campo(u"Mensaje"_s).endsWith(u"Muchas gracias\r\n\r\nANA\r\nPérez & Hijos"_s))
        << f.Campo(u"Mensaje"_s).toStdString();
}

} // namespace
