// The send form's roads of a message: the send button, the default message, the attachment picker,
// the switch between e-mail and WhatsApp (the attachments uploaded and the WhatsApp text composed),
// and the e-mail itself through the mail component or the desktop mail client.
#include "messaging/mail/contactos.h"
#include "messaging/mail/cuenta_correo.h"
#include "messaging/mail/email_aux.h"
#include "messaging/mail/estado_envio.h"
#include "messaging/mail/frmenviar.h"
#include "messaging/mail/zidezid.h"

#include "controls/utiljix.h"
#include "db/modglobal_sesion.h"
#include "messaging/web/adjunto_web.h"
#include "platform/reloj.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/soporte.h"

#include <cmath>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextDocumentFragment>

namespace {

const QString AvisoOperador = QStringLiteral("Aviso al operador");
constexpr int TwipsEnPixel = 15;

QString claveMensaje()
{
    return QStringLiteral("UM_") + ModGlobal::gUsuarioLogeado.trimmed() +
           ToziJix2::NombreEjecutable().trimmed();
}

bool esFacturacionAutomatica()
{
    return Mensajeria::esPrograma(Mensajeria::programasSuite().facturacionAutomatica);
}

// The subject as the mail writes it: lower case, its first character upper case.
QString motivo(const QString &asunto)
{
    QString t = asunto.toLower();
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t;
}

QString hoy()
{
    return Reloj::ahora().date().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

void FrmEnviar::cmdSend_Click()
{
    Controles &c = Ctl();
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("cmdSend_Click"));
    t.paso([&] {
        Mensajeria::estadoEnvioAutomatico() = c.ChkAutomatico->checkState() != Qt::Unchecked ? 1 : 0;
    });
    if (Campo(QStringLiteral("Asunto")).trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Debe informar el asunto del mensaje"), vbInformation,
                         QStringLiteral("Aviso al operador!"));
        Caja(QStringLiteral("Asunto"))->setFocus();
        return;
    }
    t.paso([&] { EnviarPyMail(); });
}

void FrmEnviar::CargaMensaje()
{
    Ctl();
    if (Campo(QStringLiteral("Mensaje")).trimmed().isEmpty()) {
        QString aux;
        if (!esFacturacionAutomatica()) {
            ModGlobal::Cfg(claveMensaje(), &aux);
            if (aux.contains(QStringLiteral("http:"), Qt::CaseInsensitive))
                aux.clear();
        }
        FijarCampo(QStringLiteral("Mensaje"), aux);
    }
    if (ToziJix2::NormalizaTexto(Campo(QStringLiteral("Mensaje"))).trimmed().isEmpty())
        FijarCampo(QStringLiteral("Mensaje"),
                   QStringLiteral("\r\n\r\n") + ModGlobal::Cfg(QStringLiteral("Nombre")).trimmed());
}

void FrmEnviar::cmdBrowse_Click()
{
    Controles &c = Ctl();
    const std::optional<QStringList> rutas = Dialogos::AbrirArchivos(
        QStringLiteral("Select File Attachment(s)"),
        QStringLiteral("All Files (*.*)|*.*|HTML Files (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml|Images "
                       "(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif"));
    if (!rutas) {
        if (!pSilencioso)
            Dialogos::MsgBox(QStringLiteral("Cancel was selected."), vbCritical, QStringLiteral("Error"));
        return;
    }
    for (const QString &r : *rutas)
        c.txtAttach->setText(c.txtAttach->text().isEmpty() ? r : c.txtAttach->text() + u';' + r);
}

void FrmEnviar::optMetodoEnvio_Click(int Index)
{
    Controles &c = Ctl();
    if (Index != 1) {
        setWindowTitle(QStringLiteral("Formulario Envio de eMail"));
        setFixedHeight(10635 / TwipsEnPixel);
        c.frameWhatsapp->hide();
        c.frameDatos->show();
        c.frameMensaje->show();
        c.frameEstado->show();
        return;
    }
    LinkAdjuntoWeb.clear();
    c.frameWhatsapp->show();
    c.frameDatos->hide();
    c.frameMensaje->hide();
    c.frameEstado->hide();
    setFixedHeight(10635 / TwipsEnPixel);
    setWindowTitle(QStringLiteral("Formulario Envio de Whatsapp"));
    c.frmEspera->show();
    c.frmEspera->raise();
    if (archAdjunto.isEmpty())
        archAdjunto = c.txtAttach->text();
    if (!archAdjunto.trimmed().isEmpty()) {
        if (!archAdjunto.contains(u';')) {
            QString archivo = archAdjunto, nombre, ext;
            if (!TC.isEmpty()) {
                nombre = TC + IdComprobante;
                ext = QStringLiteral("PDF");
            } else {
                nombre = hoy();
                ext = archivo.contains(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? QStringLiteral("PDF")
                                                                                    : QStringLiteral("HTML");
            }
            uploadAdjuntoWeb(archivo, nombre, ext, false);
        } else {
            QString enlaces;
            const QStringList piezas = archAdjunto.split(u';');
            for (int i = 0; i < piezas.size(); ++i) {
                // An empty piece (a trailing ";") is no file: nothing goes up for it.
                if (piezas[i].trimmed().isEmpty())
                    continue;
                LinkAdjuntoWeb.clear();
                QString archivo = piezas[i], nombre = hoy() + u'_' + QString::number(i),
                        ext = QStringLiteral("PDF");
                uploadAdjuntoWeb(archivo, nombre, ext, false);
                if (!LinkAdjuntoWeb.contains(QStringLiteral(".css"), Qt::CaseInsensitive))
                    enlaces = LinkAdjuntoWeb + QStringLiteral("\r\n") + enlaces;
            }
            LinkAdjuntoWeb = QStringLiteral("\r\n") + enlaces + QStringLiteral("\r\n");
        }
    }
    c.frmEspera->hide();
    const QString mensaje = Campo(QStringLiteral("Mensaje"));
    QString texto = mensaje.trimmed().isEmpty() ? QString() : mensaje + QStringLiteral("\r\n");
    if (texto.contains(QStringLiteral("SALDO CONSOLIDADO DE CAJA "), Qt::CaseInsensitive))
        texto.clear();
    for (const char *marca : {"<a href='", "'> '", "'>", "' </a>.", "</a>."})
        texto.replace(QString::fromLatin1(marca), QString(), Qt::CaseInsensitive);
    const QString propuesta = QStringLiteral("LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI");
    texto.replace(propuesta, QStringLiteral("\r\n") + propuesta, Qt::CaseInsensitive);
    if (!texto.trimmed().isEmpty())
        texto += QStringLiteral(" \r\n");
    texto += QStringLiteral("\r\n") + Campo(QStringLiteral("Asunto")).trimmed();
    if (!LinkAdjuntoWeb.isEmpty())
        texto += QStringLiteral("\r\n\r\nLink del documento : ") + LinkAdjuntoWeb.trimmed();
    texto += QStringLiteral("\r\n");
    c.txtMensajeWhatsapp->setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QStringList FrmEnviar::destinatariosElegidos()
{
    return Mensajeria::gDestinatariosSeleccionados.mid(1);
}

bool FrmEnviar::errorDeEnvio(const ErrorVB &e)
{
    if (!pSilencioso) {
        QString titulo = QStringLiteral(" No se envió el correo. "), texto = e.Description;
        if (e.Number == Mensajeria::ErrorCuentaCorreo) {
            titulo = QStringLiteral("Aviso al Operador");
            texto = QStringLiteral(
                "Los datos de cuenta no son correctos. Por favor verifique la configuración de su Cuenta");
        } else if (e.Number == Mensajeria::ErrorSinConexionCorreo) {
            titulo = QStringLiteral("Error al enviar correo");
            texto = QStringLiteral(" No hay conexión a internet. Proceso cancelado.");
        } else if (e.Number == Mensajeria::ErrorFaltanDatosCorreo) {
            titulo = QStringLiteral("Error al enviar correo");
            // The component says which data is missing.
            texto = QStringLiteral("Faltan Datos. Verifique su Configuracion");
            if (!e.Description.trimmed().isEmpty())
                texto += QStringLiteral("\r\n") + e.Description.trimmed();
        } else if (e.Number == Mensajeria::ErrorLoginCorreo) {
            titulo = QStringLiteral(" No se envió el correo ");
            texto = QStringLiteral("La dirección de correo y/o la contraseña\r\nno son correctas.");
        }
        Dialogos::MsgBox(texto, vbOKOnly + vbCritical, titulo);
    }
    return false;
}

void FrmEnviar::cierreEnvio()
{
    Controles &c = Ctl();
    EnvioManual = false;
    c.cmdSend->setEnabled(true);
    pSalir = true;
    if (MostrarAntes) {
        const QString de = Campo(QStringLiteral("De")).trimmed();
        if (!de.isEmpty() && ModGlobal::Cfg(QStringLiteral("email_de")).trimmed().isEmpty())
            ModGlobal::GrabaDfg(QStringLiteral("email_de"), Valor(de));
    }
    DescargaFrmEnviar();
}

QString FrmEnviar::paginaMostrada() const
{
    if (ArchivoWeb.isEmpty() || m_c.WebBrowser1->isHidden())
        return {};
    QFile archivo(ArchivoWeb);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(archivo.readAll());
}

void FrmEnviar::EnviarPyMail()
{
    Controles &c = Ctl();
    bool ocupado = false;
    const auto normal = [&ocupado] {
        if (ocupado)
            ToziJix2::PunteroOcupado(false);
        ocupado = false;
    };
    const auto aviso = [this](const QString &texto, int icono) {
        if (!pSilencioso)
            Dialogos::MsgBox(texto, vbOKOnly + icono, AvisoOperador);
    };
    try {
        const QString mensaje = Campo(QStringLiteral("Mensaje"));
        if (!esFacturacionAutomatica())
            ModGlobal::GrabaDfg(claveMensaje(), Valor(QString()), mensaje.trimmed());
        GrabarContacto(QString(), QString(), QString());
        PuertoCorreo = ModGlobal::Cfg(QStringLiteral("email_puerto")).trimmed();
        std::int32_t puerto = std::int32_t(std::lround(Valor::Val(PuertoCorreo)));
        const Mensajeria::ServidoresCorreo &servidores = Mensajeria::servidoresCorreo();
        QString servidor;
        if (Textos::igual(cuenta.ServidorCorreo, QStringLiteral("Hotmail"))) {
            servidor = servidores.hotmail;
            if (puerto == 0)
                puerto = 25;
        } else if (Textos::igual(cuenta.ServidorCorreo, QStringLiteral("Gmail"))) {
            servidor = servidores.gmail;
            if (puerto == 0)
                puerto = 465;
        } else {
            servidor = cuenta.ServidorOtro;
            const QString predeterminada =
                gDLL_Inis()
                    .LeerIni(QString::fromLatin1(Mensajeria::ArchivoCuentaPredeterminada),
                             QString::fromLatin1(Mensajeria::SeccionCuentaPredeterminada),
                             QString::fromLatin1(Mensajeria::ClaveUsuarioPredeterminado))
                    .trimmed();
            const QString usuario = cuenta.UsuarioCorreo.trimmed();
            if (!usuario.isEmpty() && (Textos::igual(usuario, predeterminada) ||
                                       Textos::igual(usuario, servidores.segundoRemitente.trimmed())))
                puerto = 465;
        }
        if (Textos::igual(ModGlobal::Cfg(QStringLiteral("eMail_Outlook")).trimmed(), QStringLiteral("SI"))) {
            EnviarDesdeOutLook();
            cierreEnvio();
            return;
        }
        std::unique_ptr<ComponenteCorreo> m = Mensajeria::getPyMail();
        if (!m) {
            aviso(
                QStringLiteral(
                    "No se encuentra la biblioteca ZiDezid.DLL o la misma no esta registrada correctamente, "
                    "verifiquelo y vuelva a intentarlo"),
                vbCritical);
            return;
        }
        QString clave;
        try {
            clave = Mensajeria::ClaveParaEnviar(cuenta);
        } catch (const ErrorVB &e) {
            aviso(e.Description, vbCritical);
            return;
        }
        QString usuario = cuenta.UsuarioCorreo;
        if (!m->Conectar(servidor, usuario, clave, puerto)) {
            aviso(
                QStringLiteral("No se ha podido autenticar en el server SMTP con los parametros indicados") +
                    QStringLiteral("\r\n") +
                    QStringLiteral("Verifique los puertos habituales son: 587 465 25 ") +
                    QStringLiteral("verifique tambien usuario y contraseña") + QStringLiteral("\r\n") +
                    QStringLiteral("y vuelva a intentarlo"),
                vbCritical);
            return;
        }
        c.cmdSend->setEnabled(false);
        c.lstStatus->clear();
        ToziJix2::PunteroOcupado(true);
        ocupado = true;
        if (!m->Crear()) {
            aviso(QStringLiteral(
                      "No se ha podido crear el correo con los parametros indicados, verifiquelo y vuelva a "
                      "intentarlo"),
                  vbCritical);
            normal();
            cierreEnvio();
            return;
        }
        const QString de = Campo(QStringLiteral("De"));
        QString responder;
        if (de.contains(u'@')) {
            responder = de;
        } else {
            responder = ModGlobal::Cfg(QStringLiteral("email_de")).trimmed();
            if (responder.isEmpty()) {
                aviso(QStringLiteral("Por favor escriba el Email De, y vuelva a intentar"), vbInformation);
                Caja(QStringLiteral("De"))->setFocus();
                normal();
                return;
            }
        }
        m->Remitente(usuario);
        m->ResponderA(responder);
        const QString para = Campo(QStringLiteral("Para"));
        if (Textos::igual(para.trimmed(), Mensajeria::SeleccionMultiple)) {
            for (QString d : destinatariosElegidos())
                m->AgregarDestinatario(d);
        } else if (para.trimmed().contains(u';')) {
            for (QString d : para.trimmed().split(u';'))
                m->AgregarDestinatario(d);
        } else {
            QString d = para;
            if (!m->AgregarDestinatario(d)) {
                aviso(QStringLiteral(
                          "No se ha podido agregar los destinatarios el correo con los parametros indicados, "
                          "verifiquelo y vuelva a intentarlo"),
                      vbCritical);
                normal();
                return;
            }
        }
        QString asunto = motivo(Campo(QStringLiteral("Asunto")));
        m->Motivo(asunto);
        QString texto = mensaje;
        CuerpoHTML = eMailAux::TextoAHtml(texto);
        // The page the form shows under the message (the document and the footer) goes in the mail
        // as it shows: the message on top, then the page.
        const QString pagina = paginaMostrada();
        QString textoPlano = mensaje;
        if (!pagina.isEmpty()) {
            CuerpoHTML = eMailAux::JuntarEnPagina(pagina, eMailAux::CuerpoDePagina(CuerpoHTML));
            textoPlano += u'\n' + QTextDocumentFragment::fromHtml(pagina).toPlainText();
        }
        for (const auto &[con, sin] : {std::pair{u"á", u"a"}, std::pair{u"é", u"e"}, std::pair{u"í", u"i"},
                                       std::pair{u"ó", u"o"}, std::pair{u"ú", u"u"}})
            CuerpoHTML.replace(QString::fromUtf16(con), QString::fromUtf16(sin), Qt::CaseInsensitive);
        const auto cuerposVisibles = [&] {
            QString t = ToziJix2::NormalizaTexto(textoPlano), h = ToziJix2::NormalizaTexto(CuerpoHTML);
            m->MensajeTexto(t);
            m->MensajeHTML(h);
        };
        if (!Caja(QStringLiteral("Mensaje"))->isHidden()) {
            cuerposVisibles();
        } else if (!Textos::igual(cuenta.ServidorCorreo, QStringLiteral("Otro"))) {
            QString t = mensaje, h = mensaje;
            m->MensajeTexto(t);
            m->MensajeHTML(h);
        } else {
            const QStringList piezas = c.txtAttach->text().trimmed().split(u';');
            if (piezas.size() >= 2) {
                QString segundo = piezas[1];
                const ToziJix2::PartesRuta p = ToziJix2::SeparaRuta(segundo);
                QString nombre = p.archivo.section(u'.', 0, 0), ext = p.extension;
                uploadAdjuntoWeb(segundo, nombre, ext, true);
                QString primero = piezas[0], fecha = hoy(), ext1 = primero.section(u'.', 1);
                uploadAdjuntoWeb(primero, fecha, ext1, false);
            }
            if (!LinkAdjuntoWeb.trimmed().isEmpty()) {
                QString t = QStringLiteral("Adjunto link con la informacion: ") + LinkAdjuntoWeb, h = t;
                m->MensajeHTML(h);
                m->MensajeTexto(t);
            } else {
                cuerposVisibles();
            }
        }
        const QString adjuntos = c.txtAttach->text().trimmed();
        if (!adjuntos.isEmpty()) {
            if (!adjuntos.contains(u';')) {
                QString a = c.txtAttach->text();
                if (!m->Adjuntar(a)) {
                    aviso(
                        QStringLiteral(
                            "No se ha podido Adjuntar al correo con los parametros indicados, verifiquelo y "
                            "vuelva a intentarlo"),
                        vbCritical);
                    normal();
                    cierreEnvio();
                    return;
                }
            } else {
                for (QString a : adjuntos.split(u';'))
                    m->Adjuntar(a);
            }
        }
        if (m->Enviar())
            EnvioCorrecto();
        else
            EnvioFallido();
        normal();
        cierreEnvio();
    } catch (const ErrorVB &e) {
        errorDeEnvio(e);
        normal();
    }
}
