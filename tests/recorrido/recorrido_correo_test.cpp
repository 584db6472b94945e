// The send form reached from the program: the viewer's «Email» on the demo's work order exports the
// document and opens the send form with it; Esc leaves the form in its e-mail mode and records that
// the operator closed it without sending, and F2 sends it by SMTP to a loopback aiosmtpd server. A
// cash invoice saved in the sales form goes out by itself with its template's message and its
// report as a PDF. The form switched to WhatsApp opens the send page of the host the installation
// names, a loopback page standing in for it.
#include "messaging/mail/estado_envio.h"
#include "messaging/mail/frmenviar.h"
#include "messaging/pagina_whatsapp_prueba.h"
#include "platform/correo_local.h"
#include "platform/ini.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/escritura/tras_grabar.h"
#include "startup/configuracion.h"
#include "support/pdf_prueba.h"
#include "support/servidor_smtp_prueba.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/visor_filas.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

// Fixture for the tests that reach the send form through the viewer. visorConOrden takes the
// program to the point where a click on CmdEmail has a work order to send, each test then says
// with operador.espera what to do in the form before making that click, and sinSorpresas checks
// the windows afterwards. The report folder is a member so that it lives until the test object is
// destroyed, because the template in it is needed when the document is exported.
class RecorridoCorreo : public ProgramaEnDemo {
protected:
    // The viewer with the demo's first work order chosen, its template in the report folder.
    FrmFCRmPendientes *visorConOrden(QString &id)
    {
        // The helper returns a pointer, and GoogleTest's ASSERT macros need a void function, so a
        // failed preparation comes back as nullptr. Callers assert on the result before they use
        // the viewer or the id.
        auto *visor = dynamic_cast<FrmFCRmPendientes *>(&abrirVisor());
        if (!visor || !informes.isValid() ||
            !QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/orden_trabajo.json"),
                         QDir(informes.path()).filePath(QStringLiteral("OT-X.rpt"))))
            return nullptr;
        ToziJix2::FijarCarpetaInformes(informes.path());
        QTest::mouseClick(visor->OptTipo[2], Qt::LeftButton);
        operador.ejecuta([&] { QTest::mouseClick(visor->CmdRefresh, Qt::LeftButton); });
        const ModeloListView *m = visor->modeloLista;
        int fila = -1;
        // The condition on fila ends the search at the first match: with types PR, OT, OT in the
        // rows, fila becomes 1 and row 2 is not read. A null model or a list without work orders
        // leaves -1, which becomes nullptr below.
        for (int r = 0; m && r < m->CantidadFilas() && fila < 0; ++r)
            if (m->texto(r, Visor::ColTC).trimmed() == u"OT")
                fila = r;
        if (fila < 0)
            return nullptr;
        id = m->texto(fila, Visor::ColNroCpte).trimmed();
        QAbstractItemView *lista = visor->ListView1;
        // visualRect answers in the coordinates of the viewport, so the click has to go to the
        // viewport and not to the list widget, whose origin can differ by its frame and header.
        const QRect celda = lista->visualRect(lista->model()->index(fila, 1));
        operador.ejecuta(
            [&] { QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center()); });
        return visor;
    }
    void sinSorpresas()
    {
        // Both checks are EXPECT, so one run prints the awaited windows that did not come as well
        // as the ones nobody awaited.
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    }
    QTemporaryDir informes;
};

TEST_F(RecorridoCorreo, F2EnviaLaOrdenPorSmtp)
{
    // The server is up before the settings are written, because its port and its certificate file
    // are known from the running object.
    prueba::ServidorSmtpPrueba smtp;
    QString id;
    FrmFCRmPendientes *visor = visorConOrden(id);
    ASSERT_NE(visor, nullptr);
    // The company's account on the loopback server, its password written by hand.
    for (const auto &[clave, valor] :
         {std::pair{QStringLiteral("eMail_OtroServer"), QStringLiteral("127.0.0.1")},
          std::pair{QStringLiteral("email_puerto"), QString::number(smtp.puerto())},
          std::pair{QStringLiteral("email_usuario"), prueba::ServidorSmtpPrueba::Usuario},
          std::pair{QStringLiteral("email_password"), prueba::ServidorSmtpPrueba::Clave}})
        ModGlobal::GrabaDfg(clave, Valor(valor));
    Mensajeria::fijarServidoresCorreo({QString(), QString(), QString(), smtp.autoridad(), 10});
    // The reaction is registered before the click that opens the form, since the form is handled
    // while that click is still being processed. An ASSERT inside the lambda leaves the lambda and
    // not the test, so the checks after the click still run.
    operador.espera(QStringLiteral("formulario de correo"), ventanaDe("FrmEnviar"), [](QWidget *w) {
        auto *form = dynamic_cast<FrmEnviar *>(w);
        ASSERT_NE(form, nullptr);
        // The sender typed here differs from the login of the account on purpose: the checks below
        // can then tell the address that sends from the one that receives the answers.
        form->FijarCampo(QStringLiteral("De"), QStringLiteral("taller@empresa.com.ar"));
        form->FijarCampo(QStringLiteral("Para"), QStringLiteral("cliente@correo.com"));
        QTest::keyClick(w, Qt::Key_F2);
    });
    operador.ejecuta([&] { QTest::mouseClick(visor->CmdEmail, Qt::LeftButton); });
    sinSorpresas();
    EXPECT_TRUE(operador.avisos().contains(QStringLiteral("Mensaje Enviado correctamente")))
        << operador.avisos().join(u'|').toStdString();
    const auto mensajes = smtp.mensajes();
    ASSERT_EQ(mensajes.size(), 1);
    // The mail leaves in the name of the account that logged in, and the address typed in «De»
    // travels as the reply address.
    EXPECT_EQ(mensajes[0][QStringLiteral("de")].toString(), prueba::ServidorSmtpPrueba::Usuario);
    EXPECT_EQ(mensajes[0][QStringLiteral("responderA")].toString(), QStringLiteral("taller@empresa.com.ar"));
    EXPECT_TRUE(mensajes[0][QStringLiteral("asunto")].toString().endsWith(u' ' + id, Qt::CaseInsensitive))
        << "the subject as the mail writes it: lower case but its first letter";
    ASSERT_EQ(mensajes[0][QStringLiteral("adjuntos")].toArray().size(), 1);
    // The body is what the form showed under the message: the work order's page and the footer with
    // the company's name, in the HTML body and in the plain text.
    const QString empresa = valor(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'NOMBRE'"))
                                .textoNoNulo()
                                .trimmed();
    ASSERT_FALSE(empresa.isEmpty());
    for (const char *parte : {"html", "texto"}) {
        const QString cuerpo = mensajes[0][QLatin1String(parte)].toString();
        EXPECT_TRUE(cuerpo.contains(empresa)) << parte << ": " << cuerpo.left(400).toStdString();
        // Characters 4 to 11 of the id are the document number without branch and letter: in an id
        // laid out as 000100000001B they are 00000001. The page shows the parts apart, so the
        // whole id is not searched for.
        EXPECT_TRUE(cuerpo.contains(id.mid(4, 8))) << parte << ": " << cuerpo.left(400).toStdString();
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT Status FROM V_MA_EMAILMOV")).textoNoNulo(), QStringLiteral("OK"));
    EXPECT_FALSE(HayFrmEnviar());
}

TEST_F(RecorridoCorreo, ElVisorAbreElFormularioDeCorreoConLaOrdenDeTrabajo)
{
    QString id;
    FrmFCRmPendientes *visor = visorConOrden(id);
    ASSERT_NE(visor, nullptr);

    // The values are copied out while the form is open and compared after the click has returned,
    // when the form is gone.
    QString asunto, adjunto, tc;
    bool vistaPrevia = false;
    operador.espera(QStringLiteral("formulario de correo"), ventanaDe("FrmEnviar"), [&](QWidget *w) {
        auto *form = dynamic_cast<FrmEnviar *>(w);
        ASSERT_NE(form, nullptr);
        asunto = form->Campo(QStringLiteral("Asunto"));
        adjunto = form->Ctl().txtAttach->text();
        tc = form->TC;
        vistaPrevia = form->MostrarAntes;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    operador.ejecuta([&] { QTest::mouseClick(visor->CmdEmail, Qt::LeftButton); });
    sinSorpresas();
    EXPECT_EQ(tc, QStringLiteral("OT"));
    EXPECT_TRUE(vistaPrevia);
    // The comparison is case sensitive here, unlike the one on the received mail: the form still
    // holds the subject as it was composed.
    EXPECT_TRUE(asunto.endsWith(u' ' + id)) << asunto.toStdString();
    EXPECT_TRUE(QFileInfo(adjunto).isFile()) << adjunto.toStdString();
    EXPECT_EQ(Ventas::gEnvioMailAutomatico, 2);
    EXPECT_FALSE(HayFrmEnviar());
}

class RecorridoCorreoVenta : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        // The demo's data goes in first, because the UPDATE below changes a customer row that must
        // already exist.
        VentasEnDemo::llenarBase(cn);
        // The template leaves «Para» null, so the recipient has to come from the customer's own
        // Mail, filled in just below. SinConfirmacion is true because the test awaits no send
        // form: one that stopped to ask would be counted as an unexpected window.
        cn.Execute(
            QStringLiteral("INSERT INTO V_MA_EMAIL (id, CodigoActivador, De, Para, Asunto, Mensaje, baja, "
                           "SinConfirmacion) VALUES (1, 'FC,FCC', 'ventas@empresa.com.ar', NULL, "
                           "'Su factura', 'Adjuntamos su factura.', 0, ?)"),
            {Valor(true)});
        cn.Execute(QStringLiteral("UPDATE MA_CUENTASADIC SET Mail = 'cliente@correo.com' WHERE CODIGO = ?"),
                   {Valor(ClienteConsumidorFinal)});
    }
    QTemporaryDir informes;
};

// The demo's own account: the loopback server stands for the local test mail server (its login, and
// its certificate where the program finds that server's), on a port of its own.
TEST_F(RecorridoCorreoVenta, LaFacturaGrabadaSaleConSuPdf)
{
    prueba::ServidorSmtpPrueba smtp(false, CorreoLocal::UsuarioDemo, CorreoLocal::ClaveDemo);
    ASSERT_TRUE(QDir().mkpath(CorreoLocal::carpeta()));
    // QFile::copy does not overwrite and returns false when the target exists, so a certificate
    // left by an earlier run would fail the next assertion.
    QFile::remove(CorreoLocal::certificado());
    ASSERT_TRUE(QFile::copy(smtp.autoridad(), CorreoLocal::certificado()));
    ASSERT_TRUE(informes.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/factura.json"),
                            QDir(informes.path()).filePath(QStringLiteral("FC.RPT"))));
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("email_puerto")).trimmed(),
              QString::number(CorreoLocal::PuertoPredeterminado));
    // The default port is checked first and then replaced by the one the loopback server really
    // listens on. This has to happen before grabar, which sends the mail as part of the save.
    ModGlobal::GrabaDfg(QStringLiteral("email_puerto"), Valor(QString::number(smtp.puerto())));
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    // The number is read while the sale is still open in the form, before the save. Branch 0001,
    // number 00000001 and letter B join into 000100000001B, the form in which the subject quotes
    // it.
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    lineaArticulo(1, "1003", 3);
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();

    const auto mensajes = smtp.mensajes();
    ASSERT_EQ(mensajes.size(), 1);
    const QJsonObject m = mensajes[0];
    EXPECT_EQ(m[QStringLiteral("de")].toString(), CorreoLocal::UsuarioDemo);
    EXPECT_EQ(m[QStringLiteral("para")].toArray().toVariantList(),
              QVariantList{QStringLiteral("cliente@correo.com")});
    EXPECT_EQ(m[QStringLiteral("responderA")].toString(), QStringLiteral("ventas@empresa.com.ar"));
    const QString descripcion = valor(QStringLiteral("SELECT DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = '") +
                                      ClienteConsumidorFinal + u'\'')
                                    .textoNoNulo()
                                    .trimmed();
    // Both sides are lowered because the mail changes the case of the subject. For invoice
    // 000100000001B the expected text starts with "su factura(fc 000100000001b) " and ends with
    // the customer's name.
    EXPECT_EQ(m[QStringLiteral("asunto")].toString().toLower(),
              (QStringLiteral("Su factura(FC ") + id + QStringLiteral(") ") + descripcion).toLower());
    EXPECT_TRUE(m[QStringLiteral("texto")].toString().contains(QStringLiteral("Adjuntamos su factura.")));
    const QJsonArray partes = m[QStringLiteral("adjuntos")].toArray();
    ASSERT_EQ(partes.size(), 1);
    EXPECT_EQ(partes[0][QStringLiteral("nombre")].toString(),
              ClienteConsumidorFinal + QStringLiteral("_FC1.PDF"));
    QTemporaryDir leido;
    const QString pdf = QDir(leido.path()).filePath(QStringLiteral("adjunto.pdf"));
    {
        // The inner block closes the file through its destructor, so the bytes are on disk before
        // PdfPrueba opens it by path.
        QFile archivo(pdf);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(QByteArray::fromBase64(partes[0][QStringLiteral("base64")].toString().toLatin1()));
    }
    EXPECT_TRUE(PdfPrueba::texto(pdf).contains(descripcion, Qt::CaseInsensitive))
        << PdfPrueba::texto(pdf).toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT Status FROM V_MA_EMAILMOV")).textoNoNulo(), QStringLiteral("OK"));
    EXPECT_TRUE(operador.avisos().contains(QStringLiteral("Mensaje Enviado correctamente")))
        << operador.avisos().join(u'|').toStdString();
    EXPECT_FALSE(HayFrmEnviar());
}

// The installation's send page is the loopback one: its host in [Instalacion] before the program starts.
class RecorridoWhatsapp : public RecorridoCorreo {
protected:
    // The INI file is written before the base SetUp starts the program, so that the host is there
    // when the program looks for it. The program folder is a temporary one, which keeps the test
    // away from the INI of a real installation. A failed ASSERT here makes GoogleTest skip the
    // test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        Ini::fijarCarpetaPrograma(carpeta.path());
        ASSERT_TRUE(Ini::escribir(QDir(carpeta.path()).filePath(QStringLiteral("HB316lk.INI")),
                                  QStringLiteral("Instalacion"), QStringLiteral("WhatsappHost"),
                                  pagina.host()));
        RecorridoCorreo::SetUp();
    }
    void TearDown() override
    {
        // The shell opener and the program folder are process-wide, so both are put back for the
        // tests that follow. The folder is reset after the base TearDown, so the program closes
        // with the same folder it started with.
        ToziJix2::fijarAbridorShell(nullptr);
        RecorridoCorreo::TearDown();
        Ini::fijarCarpetaPrograma({});
    }
    QTemporaryDir carpeta;
    prueba::PaginaEnvio pagina;
};

TEST_F(RecorridoWhatsapp, ElMensajeLlegaALaPaginaDeEnvio)
{
    QString id;
    FrmFCRmPendientes *visor = visorConOrden(id);
    ASSERT_NE(visor, nullptr);
    // The list of opened addresses is shared by the whole process, so it is emptied before the
    // opener that fills it is installed.
    prueba::abiertos().clear();
    ToziJix2::fijarAbridorShell(&prueba::abridorQueBusca);
    bool abierto = false;
    operador.espera(QStringLiteral("formulario de correo"), ventanaDe("FrmEnviar"), [&](QWidget *w) {
        auto *form = dynamic_cast<FrmEnviar *>(w);
        ASSERT_NE(form, nullptr);
        form->Ctl().txtAttach->clear();
        form->Image1_Click();
        form->Ctl().txtParaWhatsapp->setText(QStringLiteral("+549 341 555-1234"));
        // The text carries characters with a meaning in a URL: a bare & would end the value after
        // "Pedido 12 ", a # would cut off the rest of the query, and % starts an escape. It
        // arrives whole if the form encodes them.
        form->Ctl().txtMensajeWhatsapp->setPlainText(QStringLiteral("Pedido 12 & 13\n#A 100%"));
        QTest::keyClick(w, Qt::Key_F2);
        // HayFrmEnviar is asked first, so pSalir is read when the form still exists. The result is
        // kept for a check outside, and the form, still open after this send, is then closed with
        // its exit button.
        abierto = HayFrmEnviar() && form->pSalir;
        QTest::mouseClick(form->Ctl().cmdSalir, Qt::LeftButton);
    });
    operador.ejecuta([&] { QTest::mouseClick(visor->CmdEmail, Qt::LeftButton); });
    sinSorpresas();
    EXPECT_TRUE(abierto) << "the form stays open after the send";
    const auto pedidos = pagina.pedidos();
    ASSERT_EQ(pedidos.size(), 1u) << prueba::abiertos().join(u'|').toStdString();
    EXPECT_EQ(pedidos[0].ruta, "/send");
    // A key absent from the request gives an empty string instead of a dereferenced end iterator,
    // so the comparison fails with a readable message.
    const auto clave = [&](const char *k) {
        const auto it = pedidos[0].claves.find(k);
        return it == pedidos[0].claves.end() ? std::string() : it->second;
    };
    // The spaces and the hyphen typed in the number are dropped and the plus sign is kept: "+549
    // 341 555-1234" becomes "+5493415551234", also in the record read below.
    EXPECT_EQ(clave("phone"), "+5493415551234");
    EXPECT_EQ(clave("text"), "Pedido 12 & 13\n#A 100%");
    const auto registro = filas(QStringLiteral("SELECT Para, CuentaEmail FROM V_MA_EMAILMOV"));
    ASSERT_EQ(registro.size(), 1);
    EXPECT_EQ(registro[0][QStringLiteral("PARA")].textoNoNulo(), QStringLiteral("+5493415551234"));
    EXPECT_EQ(registro[0][QStringLiteral("CUENTAEMAIL")].textoNoNulo(), QStringLiteral("Whatsapp"));
    EXPECT_FALSE(HayFrmEnviar());
}

} // namespace

// An invoice is not among the viewer's four kinds («Todos» lists receptions, quotes, work orders and
// delivery notes): its code typed in the type box of «Comprobante» lists it, and «Email» opens the mail
// form with its PDF.
class RecorridoCorreoFacturaEnVisor : public VentasEnDemo {
protected:
    QTemporaryDir informes;
};

TEST_F(RecorridoCorreoFacturaEnVisor, ElVisorListaLaFacturaPorSuTipoYAbreElCorreo)
{
    ASSERT_TRUE(informes.isValid());
    for (const char *nombre : {"FC.RPT", "FC-B.rpt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/factura.json"),
                                QDir(informes.path()).filePath(QLatin1String(nombre))));
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C005"));
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    lineaArticulo(1, "1003", 1);
    grabar(pagarEnEfectivo);
    // From here the test works on the viewer. Helpers that go through f, such as the ones that
    // fill in the sale, must not be called after this line.
    f = nullptr;
    auto *visor = dynamic_cast<FrmFCRmPendientes *>(&abrirVisor());
    ASSERT_NE(visor, nullptr);
    ToziJix2::FijarCarpetaInformes(informes.path());
    QTest::mouseClick(visor->OptTipo[4], Qt::LeftButton);
    QLineEdit *tipo = visor->txtfields[11];
    tipo->setFocus();
    QTest::keyClicks(tipo, QStringLiteral("FC"));
    operador.ejecuta([&] { QTest::keyClick(tipo, Qt::Key_F9); });
    const ModeloListView *m = visor->modeloLista;
    int fila = -1;
    // The row is found by the number of the invoice just saved and not by its type, so other
    // invoices in the demo's data cannot be taken for it.
    for (int r = 0; m && r < m->CantidadFilas() && fila < 0; ++r)
        if (m->texto(r, Visor::ColNroCpte).trimmed() == id)
            fila = r;
    ASSERT_GE(fila, 0);
    QAbstractItemView *lista = visor->ListView1;
    const QRect celda = lista->visualRect(lista->model()->index(fila, 1));
    operador.ejecuta(
        [&] { QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center()); });
    QString adjunto, para;
    operador.espera(QStringLiteral("formulario de correo"), ventanaDe("FrmEnviar"), [&](QWidget *w) {
        auto *form = dynamic_cast<FrmEnviar *>(w);
        ASSERT_NE(form, nullptr);
        adjunto = form->Ctl().txtAttach->text();
        para = form->Campo(QStringLiteral("Para"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    operador.ejecuta([&] { QTest::mouseClick(visor->CmdEmail, Qt::LeftButton); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo(adjunto).isFile()) << adjunto.toStdString();
    // The test types no recipient: the address shown in «Para» was filled in by the program for
    // customer C005.
    EXPECT_TRUE(para.contains(QStringLiteral("maria.lopez@correo.com.ar"))) << para.toStdString();
}
