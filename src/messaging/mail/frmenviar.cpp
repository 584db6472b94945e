#include "messaging/mail/frmenviar.h"

#include "controls/utiljix.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "messaging/mail/cliente_escritorio.h"
#include "messaging/mail/contactos.h"
#include "messaging/mail/email_aux.h"
#include "messaging/mail/estado_envio.h"
#include "messaging/web/adjunto_web.h"
#include "messaging/web/obtener_link.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/msgboxtemporal.h"

#include <algorithm>
#include <memory>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>

namespace {

KD_GLOBAL(ServiciosFrmEnviar, g_servicios);
KD_GLOBAL(std::unique_ptr<FrmEnviar>, g_frmEnviar);

constexpr int TwipsPorPixel = 15;
// The message box's height in its frame, alone and with the document's page below it (in twips).
constexpr int AltoMensaje = 4980;
constexpr int AltoMensajeConPagina = 1260;

QRect twips(int izquierda, int arriba, int ancho, int alto)
{
    return QRect(izquierda / TwipsPorPixel, arriba / TwipsPorPixel, ancho / TwipsPorPixel,
                 alto / TwipsPorPixel);
}

QString textoDe(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLineEdit *>(w))
        return l->text();
    // A multi-line box's lines end in CR LF, as the message texts the roads compose.
    if (const auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return QString();
}

void fijarTexto(QWidget *w, const QString &texto)
{
    if (auto *l = qobject_cast<QLineEdit *>(w))
        l->setText(texto);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QGroupBox *marco(QWidget *padre, const QString &titulo, const QRect &r)
{
    auto *g = new QGroupBox(titulo, padre);
    g->setGeometry(r);
    return g;
}

QLineEdit *caja(QWidget *padre, const QString &nombre, const QRect &r, int largo = 0)
{
    auto *l = new QLineEdit(padre);
    l->setObjectName(nombre);
    l->setGeometry(r);
    if (largo > 0)
        l->setMaxLength(largo);
    return l;
}

// The caption of a box at its left, ending just before it; a caption wider than the room left of the
// box moves the box's left edge, its right edge staying where it was.
void rotular(QWidget *padre, const QString &texto, QWidget *caja)
{
    auto *l = new QLabel(texto, padre);
    l->setBuddy(caja);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int ancho = l->sizeHint().width();
    QRect r = caja->geometry();
    const int izquierda = std::max(r.left(), ancho + 8);
    r.setLeft(izquierda);
    caja->setGeometry(r);
    l->setGeometry(izquierda - ancho - 4, r.top(), ancho, r.height());
}

} // namespace

void fijarServiciosFrmEnviar(const ServiciosFrmEnviar &servicios)
{
    g_servicios = servicios;
}

FrmEnviar::FrmEnviar(QWidget *parent) : QDialog(parent), m_servicios(g_servicios)
{
    setObjectName(QStringLiteral("FrmEnviar"));
    if (!m_servicios.cmdEnviarWhatsapp_Click)
        m_servicios.cmdEnviarWhatsapp_Click = [](FrmEnviar &f) { f.cmdEnviarWhatsapp_Click(); };
    if (!m_servicios.cmdSalir_Click)
        m_servicios.cmdSalir_Click = [](FrmEnviar &f) { f.cmdSalir_Click(); };
    if (!m_servicios.ObtenerLink)
        m_servicios.ObtenerLink = Mensajeria::ObtenerLink;
}

FrmEnviar::~FrmEnviar() = default;

FrmEnviar::Controles &FrmEnviar::Ctl()
{
    if (!m_cargado && !m_cargando) {
        m_cargando = true;
        crearControles();
        Form_Load();
        m_cargando = false;
        m_cargado = true;
    }
    return m_c;
}

void FrmEnviar::crearControles()
{
    setWindowTitle(QStringLiteral("Formulario Envio de eMail"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(12045 / TwipsPorPixel, 10185 / TwipsPorPixel);

    m_c.UtilJix1 = new UtilJix(this);
    m_c.UtilJix1->setObjectName(QStringLiteral("UtilJix1"));
    m_c.UtilJix1->setGeometry(twips(-120, 0, 12375, 975));
    connect(m_c.UtilJix1, &UtilJix::click, this, [this](QString &caption) { UtilJix1_Click(caption); });

    m_c.frameMetodo = marco(this, QString(), twips(120, 975, 11655, 345));
    m_c.frameMetodo->setFlat(true);
    m_c.ChkAutomatico = new QCheckBox(QStringLiteral("ENVIO AUTOMATICO"), m_c.frameMetodo);
    m_c.ChkAutomatico->setObjectName(QStringLiteral("ChkAutomatico"));
    m_c.ChkAutomatico->setToolTip(QStringLiteral("No pide confirmacion"));
    m_c.ChkAutomatico->setTristate(true);
    m_c.ChkAutomatico->setGeometry(twips(120, 45, 2400, 255));
    m_c.lblinfo2 = new QLabel(QStringLiteral("USA OUTLOOK "), m_c.frameMetodo);
    m_c.lblinfo2->setObjectName(QStringLiteral("lblinfo2"));
    m_c.lblinfo2->setStyleSheet(QStringLiteral("color: white; background: green;"));
    m_c.lblinfo2->setGeometry(twips(2700, 45, 1800, 255));
    m_c.lblinfo2->hide();
    for (const QString &t : {QStringLiteral("Email"), QStringLiteral("Whatsapp")}) {
        auto *o = new QRadioButton(t, m_c.frameMetodo);
        o->setObjectName(QStringLiteral("optMetodoEnvio"));
        ToziJix2::FijaIndiceDeControl(o, int(m_c.optMetodoEnvio.size()));
        o->hide();
        m_c.optMetodoEnvio << o;
    }
    m_c.optMetodoEnvio[0]->setChecked(true);
    m_c.Image2 = new QLabel(m_c.frameMetodo);
    m_c.Image2->setToolTip(QStringLiteral("Email"));
    m_c.Image2->hide();
    m_c.Image1 = new QLabel(m_c.frameMetodo);
    m_c.Image1->setToolTip(QStringLiteral("Whatsapp"));
    m_c.Image1->hide();

    m_c.frameDatos = marco(this, QStringLiteral("Datos de email"), twips(120, 1320, 11775, 1215));
    m_c.txtfields << caja(m_c.frameDatos, QStringLiteral("txtfields"), twips(720, 240, 5000, 285), 150);
    m_c.txtfields[0]->setStyleSheet(QStringLiteral("background: #E0E0E0;"));
    m_c.txtfields << caja(m_c.frameDatos, QStringLiteral("txtfields"), twips(720, 600, 5000, 285), 150);
    rotular(m_c.frameDatos, QStringLiteral("De:"), m_c.txtfields[0]);
    rotular(m_c.frameDatos, QStringLiteral("Para:"), m_c.txtfields[1]);
    m_c.TxtNombre = caja(m_c.frameDatos, QStringLiteral("TxtNombre"), twips(6000, 240, 5600, 285));
    m_c.TxtNombre->setToolTip(QStringLiteral("Nombre del contacto"));
    m_c.TxtCargo = caja(m_c.frameDatos, QStringLiteral("TxtCargo"), twips(6000, 600, 2700, 285));
    m_c.TxtCargo->setToolTip(QStringLiteral("Cargo"));
    m_c.TxtTelefono = caja(m_c.frameDatos, QStringLiteral("TxtTelefono"), twips(8800, 600, 2800, 285));
    m_c.TxtTelefono->setToolTip(QStringLiteral("Telefono"));

    m_c.frameMensaje = marco(this, QStringLiteral("Mensaje"), twips(120, 2520, 11775, 6420));
    m_c.txtfields << caja(m_c.frameMensaje, QStringLiteral("txtfields"), twips(720, 360, 10920, 285), 250);
    rotular(m_c.frameMensaje, QStringLiteral("Asunto:"), m_c.txtfields[2]);
    m_c.txtAttach = caja(m_c.frameMensaje, QStringLiteral("txtAttach"), twips(5400, 720, 3990, 285));
    // A long path shows its start while the operator is not in the box; the whole path is its tip.
    connect(m_c.txtAttach, &QLineEdit::textChanged, this, [this](const QString &ruta) {
        m_c.txtAttach->setToolTip(ruta);
        if (!m_c.txtAttach->hasFocus())
            m_c.txtAttach->setCursorPosition(0);
    });
    rotular(m_c.frameMensaje, QStringLiteral("Adjunto:"), m_c.txtAttach);
    m_c.txtAttach->setStyleSheet(QStringLiteral("background: #C0FFC0;"));
    m_c.txtAttach->setProperty("DataField", QStringLiteral("Adjunto"));
    m_c.cmdBrowse = new QPushButton(QStringLiteral("Agregar"), m_c.frameMensaje);
    m_c.cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    m_c.cmdBrowse->setToolTip(QStringLiteral("Buscar"));
    m_c.cmdBrowse->setGeometry(twips(9450, 720, 1150, 285));
    m_c.CmdAbrir = new QPushButton(QStringLiteral("Abrir"), m_c.frameMensaje);
    m_c.CmdAbrir->setObjectName(QStringLiteral("CmdAbrir"));
    m_c.CmdAbrir->setGeometry(twips(10650, 720, 1000, 285));
    m_c.WebBrowser1 = new QTextBrowser(m_c.frameMensaje);
    m_c.WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    m_c.WebBrowser1->setGeometry(
        twips(0, AltoMensajeConPagina + 1380, 11655, 6300 - AltoMensajeConPagina - 1380));
    m_c.WebBrowser1->hide();
    auto *mensaje = new QPlainTextEdit(m_c.frameMensaje);
    mensaje->setObjectName(QStringLiteral("txtfields"));
    mensaje->setGeometry(twips(0, 1320, 11655, AltoMensaje));
    mensaje->setFont(QFont(QStringLiteral("Arial"), 8));
    m_c.txtfields << mensaje;

    m_c.frameEstado = marco(this, QStringLiteral("Estado"), twips(120, 9000, 11775, 1095));
    m_c.lblProgress = new QLabel(QStringLiteral("%"), m_c.frameEstado);
    m_c.lblProgress->setObjectName(QStringLiteral("lblProgress"));
    m_c.lblProgress->setGeometry(twips(120, 240, 3000, 255));
    m_c.lstStatus = new QListWidget(m_c.frameEstado);
    m_c.lstStatus->setGeometry(twips(3240, 240, 8400, 735));
    m_c.LblMailWSapp = new QLabel(QStringLiteral("..."), this);
    m_c.LblMailWSapp->setFont(QFont(QString(), 12, QFont::Bold));
    m_c.LblMailWSapp->hide();
    for (auto [boton, texto, nombre] : {std::tuple{&m_c.cmdSend, "[F2] Enviar Email", "cmdSend"},
                                        std::tuple{&m_c.CmdConsultar, "[F5] Consultar", "CmdConsultar"},
                                        std::tuple{&m_c.cmdExit, "[ESC] Salir", "cmdExit"}}) {
        *boton = new QPushButton(QString::fromLatin1(texto), this);
        (*boton)->setObjectName(QString::fromLatin1(nombre));
        (*boton)->hide();
    }
    connect(m_c.cmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
    connect(m_c.CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
    connect(m_c.cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(m_c.cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    for (int i = 0; i < m_c.optMetodoEnvio.size(); ++i)
        connect(m_c.optMetodoEnvio[i], &QRadioButton::clicked, this, [this, i] { optMetodoEnvio_Click(i); });

    m_c.frameWhatsapp = marco(this, QStringLiteral("Datos de Whatsapp"), twips(0, 0, 11775, 9135));
    m_c.txtParaWhatsapp =
        caja(m_c.frameWhatsapp, QStringLiteral("txtParaWhatsapp"), twips(720, 360, 5000, 285), 150);
    m_c.txtMensajeWhatsapp = new QPlainTextEdit(m_c.frameWhatsapp);
    m_c.txtMensajeWhatsapp->setObjectName(QStringLiteral("txtMensajeWhatsapp"));
    m_c.txtMensajeWhatsapp->setGeometry(twips(120, 960, 11500, 7000));
    m_c.txtfields << caja(m_c.frameWhatsapp, QStringLiteral("txtfields"), twips(720, 8200, 5000, 285));
    m_c.txtfields[4]->hide();
    crearControlesWhatsapp();
    m_c.frameWhatsapp->hide();
    m_c.frmEspera = marco(this, QString(), twips(0, 0, 11775, 2175));
    m_c.frmEspera->setStyleSheet(QStringLiteral("background: #FFFFC0;"));
    for (auto [texto, puntos, arriba] :
         {std::tuple{"SUBIENDO ARCHIVO", 24, 120}, std::tuple{"Aguarde por favor", 18, 840},
          std::tuple{"Al enviar mensaje, el sistema pedirá que tenga abierto WhatsApp Web", 12, 1440}}) {
        auto *l = new QLabel(QString::fromUtf8(texto), m_c.frmEspera);
        l->setFont(QFont(QString(), puntos));
        l->setGeometry(twips(120, arriba, 11500, 600));
    }
    m_c.frmEspera->hide();

    const char *const campos[] = {"De", "Para", "Asunto", "Mensaje", "RutaImagen"};
    for (int i = 0; i < m_c.txtfields.size(); ++i) {
        ToziJix2::FijaIndiceDeControl(m_c.txtfields[i], i);
        m_c.txtfields[i]->setProperty("DataField", QString::fromLatin1(campos[i]));
        m_c.dataFields << QString::fromLatin1(campos[i]);
    }
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

QWidget *FrmEnviar::Caja(const QString &dataField)
{
    Controles &c = Ctl();
    const int i = ToziJix2::BuscaCampo(dataField, c.dataFields);
    return i < 0 ? nullptr : c.txtfields[i];
}

QString FrmEnviar::Campo(const QString &dataField)
{
    return textoDe(Caja(dataField));
}

void FrmEnviar::FijarCampo(const QString &dataField, const QString &texto)
{
    if (QWidget *w = Caja(dataField))
        fijarTexto(w, texto);
}

int FrmEnviar::Mostrar()
{
    Ctl();
    return Dialogos::MostrarModal(this);
}

void FrmEnviar::Form_Load()
{
    // Every step with errors ignored: a failing one is passed over.
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Load"));
    t.paso([&] {
        if (pSilencioso)
            setWindowState(windowState() | Qt::WindowMinimized);
    });
    t.paso([&] {
        if (!archAdjunto.contains(QStringLiteral(".RPT"), Qt::CaseInsensitive))
            return;
        QString extension = QStringLiteral("PDF");
        const QString pdf = eMailAux::ArchivoTemporal(QString(), extension);
        const QString reporte = archAdjunto;
        archAdjunto = pdf;
        m_c.txtAttach->setText(pdf);
        eMailAux::ExportarReporte(reporte, pdf, eMailAux::FormatoPdf);
    });
    t.paso([&] {
        m_c.lblinfo2->setVisible(ModGlobal::Cfg(QStringLiteral("eMail_Outlook"))
                                     .trimmed()
                                     .compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0);
    });
    t.paso([&] {
        m_c.frameWhatsapp->move(120 / TwipsPorPixel, 1320 / TwipsPorPixel);
        m_c.frmEspera->move(120 / TwipsPorPixel, 1920 / TwipsPorPixel);
    });
    t.paso([&] { GeneraLinkPresupuesto = ModGlobal::Cfg(QStringLiteral("GeneralinkPrespuesto")); });
    t.paso([&] { CargaCuentaCorreo(); });
    t.paso([&] { CargaMensaje(); });
    t.paso([&] {
        if (Campo(QStringLiteral("De")).trimmed().isEmpty())
            FijarCampo(QStringLiteral("De"), cuenta.CorreoDe);
    });
    t.paso([&] { Caja(QStringLiteral("Mensaje"))->setVisible(true); });
    t.paso([&] { VerificarContacto(); });
    t.paso([&] {
        if (Mensajeria::esPrograma(Mensajeria::programasSuite().crm)) {
            m_c.optMetodoEnvio[1]->setChecked(false);
            m_c.optMetodoEnvio[1]->setEnabled(false);
            m_c.Image1->setEnabled(false);
        }
    });
    t.paso([&] { configurarBarra(); });
    t.paso([&] {
        const QString seccion = ToziJix2::UsuarioWindows().toUpper() + u'_' + gDB_Dll().gDBName.toUpper() +
                                QStringLiteral("Styles");
        const QString estilo = gDLL_Inis().LeerIni(QStringLiteral("hb316lk.ini"), seccion,
                                                   QStringLiteral("Styles"), Valor(QStringLiteral("4")));
        m_c.UtilJix1->Estilo(std::int16_t(Valor::Val(estilo) + 1));
    });
}

void FrmEnviar::configurarBarra()
{
    UtilJix &b = *m_c.UtilJix1;
    b.NuevoVisible(Valor(false));
    b.BorrarVisible(Valor(false));
    b.ReporteVisible(Valor(false));
    b.CancelarVisible(Valor(false));
    b.GrabarVisible(Valor(false));
    b.ClearItems();
    b.LoadIconsFromFolder(ToziJix2::CarpetaConBarra(ModGlobal::CarpetaPrograma()) +
                          QStringLiteral("img_menu/"));
    b.AddItem(QStringLiteral("ENVIAR"), QStringLiteral("Enviar"), QStringLiteral("Enviar"));
    b.AddItem(QStringLiteral("CONSULTAR_50"), QStringLiteral("Consultar"), QStringLiteral("Consultar"));
    b.AddItem(QStringLiteral("SALIR_50"), QStringLiteral("Cerrar"), QStringLiteral("Cerrar"));
    b.AddItem(QStringLiteral("Email"), QStringLiteral("Email"), QStringLiteral("Email"), true);
    b.AddItem(QStringLiteral("Whatsapp"), QStringLiteral("Whatsapp"), QStringLiteral("Whatsapp"), true);
    for (const char *k : {"ENVIAR", "CONSULTAR_50", "SALIR_50", "Email", "Whatsapp"})
        b.SetItemEnabled(QString::fromLatin1(k), true);
    b.SetItemChecked(QStringLiteral("Email"), true);
    b.TopOffset(90);
}

void FrmEnviar::CargaCuentaCorreo()
{
    cuenta = Mensajeria::CargaCuentaCorreo(ModGlobal::gUsuarioLogeado);
    ToziJix2::PreparaFormulario(this, false);
    Mensajeria::gDestinatariosSeleccionados = QStringList{QString()};
    m_c.WebBrowser1->setAcceptDrops(false);
    if (!ArchivoWeb.isEmpty() && MostrarAntes) {
        m_c.WebBrowser1->setVisible(true);
        m_c.WebBrowser1->setGeometry(10 / TwipsPorPixel, m_c.WebBrowser1->y(), width() - 260 / TwipsPorPixel,
                                     m_c.WebBrowser1->height());
        m_c.WebBrowser1->setSource(QUrl::fromLocalFile(ArchivoWeb));
    }
    if (ArchivoWeb.isEmpty() || EnvioManual)
        m_c.WebBrowser1->setVisible(false);
    QWidget *mensaje = Caja(QStringLiteral("Mensaje"));
    mensaje->setVisible(true);
    if (!Mensajeria::esPrograma(Mensajeria::programasSuite().tareasProgramadas)) {
        mensaje->resize(mensaje->width(),
                        (m_c.WebBrowser1->isVisibleTo(this) ? AltoMensajeConPagina : AltoMensaje) /
                            TwipsPorPixel);
    } else {
        m_c.WebBrowser1->setGeometry(m_c.WebBrowser1->x(), mensaje->y(), m_c.WebBrowser1->width(),
                                     AltoMensaje / TwipsPorPixel);
    }
}

bool FrmEnviar::modoWhatsapp() const
{
    return m_c.optMetodoEnvio.size() > 1 && m_c.optMetodoEnvio[1]->isChecked();
}

void FrmEnviar::Form_KeyDown(int codigoTecla)
{
    Ctl();
    if (!modoWhatsapp()) {
        if (codigoTecla == TeclaF2)
            cmdSend_Click();
        else if (codigoTecla == TeclaF5)
            CmdConsultar_Click();
        else if (codigoTecla == TeclaEsc)
            cmdExit_Click();
    } else {
        if (codigoTecla == TeclaF2)
            m_servicios.cmdEnviarWhatsapp_Click(*this);
        else if (codigoTecla == TeclaF5)
            cmdConsultarContacto_Click();
    }
}

void FrmEnviar::UtilJix1_Click(const QString &caption)
{
    Controles &c = Ctl();
    const auto es = [&caption](const char *t) {
        return caption.compare(QString::fromLatin1(t), Qt::CaseInsensitive) == 0;
    };
    if (c.frameWhatsapp->isVisibleTo(this)) {
        if (es("Enviar"))
            m_servicios.cmdEnviarWhatsapp_Click(*this);
        else if (es("Consultar"))
            cmdConsultarContacto_Click();
        else if (es("Cerrar"))
            m_servicios.cmdSalir_Click(*this);
    } else {
        if (es("Enviar"))
            cmdSend_Click();
        else if (es("Consultar"))
            CmdConsultar_Click();
        else if (es("Cerrar"))
            cmdExit_Click();
    }
    if (!HayFrmEnviar() || &gFrmEnviar() != this || !m_cargado)
        return;
    if (es("Email")) {
        c.UtilJix1->SetItemChecked(QStringLiteral("Whatsapp"), false);
        c.optMetodoEnvio[0]->setChecked(true);
        optMetodoEnvio_Click(0);
    } else if (es("Whatsapp")) {
        c.UtilJix1->SetItemChecked(QStringLiteral("EMAIL"), false);
        c.optMetodoEnvio[1]->setChecked(true);
        optMetodoEnvio_Click(1);
    }
}

void FrmEnviar::cmdExit_Click()
{
    Mensajeria::estadoEnvioAutomatico() = 2;
    EnvioManual = false;
    pSalir = true;
    DescargaFrmEnviar();
}

void FrmEnviar::Form_Unload()
{
    pSalir = true;
    if (!SalidaWhatsapp)
        EnvioManual = false;
}

void FrmEnviar::EnvioCorrecto()
{
    Controles &c = Ctl();
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("EnvioCorrecto"));
    t.paso([&] { RegistrarEnvio(false, QString(), QString(), false); });
    if (!IdEvento.isEmpty()) {
        c.lblProgress->clear();
        hide();
        if (isModal())
            done(0);
        return;
    }
    if (Mensajeria::gDestinatariosSeleccionados.size() - 1 >= 2) {
        c.lblProgress->clear();
        return;
    }
    t.paso([&] {
        if (!pSilencioso)
            MsgBoxTemporal::AvisoTemporal(QStringLiteral("Mensaje Enviado correctamente"),
                                          QStringLiteral("Aviso del mail"), 2);
    });
    c.lblProgress->clear();
}

void FrmEnviar::EnvioFallido()
{
    MuestraErrorEnvio(QStringLiteral("No se pudo enviar el correo, verifique la configuracion de la cuenta"));
}

void FrmEnviar::MuestraErrorEnvio(const QString &motivo)
{
    Controles &c = Ctl();
    if (MostrarAntes && !pSilencioso)
        Dialogos::MsgBox(QStringLiteral("El envío del Email falló por las posibles razones:: ") + u'\n' +
                             motivo,
                         vbOKOnly);
    c.lblProgress->clear();
    ToziJix2::PunteroOcupado(false);
    c.cmdSend->setEnabled(true);
    RegistrarEnvio(true, motivo, QString(), false);
}

Mensajeria::MensajeEnviado FrmEnviar::mensaje()
{
    Controles &c = Ctl();
    Mensajeria::MensajeEnviado m;
    m.De = Campo(QStringLiteral("De"));
    m.Para = Campo(QStringLiteral("Para"));
    m.Asunto = Campo(QStringLiteral("Asunto"));
    m.Mensaje = Campo(QStringLiteral("Mensaje"));
    m.Adjunto = c.txtAttach->text();
    m.ParaWhatsapp = c.txtParaWhatsapp->text();
    m.MensajeWhatsapp = c.txtMensajeWhatsapp->toPlainText();
    m.TC = TC;
    m.IdComprobante = IdComprobante;
    m.Cuenta = Cuenta;
    m.CuentaEmail = cuenta.UsuarioCorreo;
    return m;
}

void FrmEnviar::RegistrarEnvio(bool HayError, const QString &TextoError, const QString &CodigoActivador,
                               bool esWhatsapp)
{
    Mensajeria::RegistrarEnvio(mensaje(), HayError, TextoError, CodigoActivador, esWhatsapp);
}

void FrmEnviar::ActualizaContestado(const QString &Usuario, const QString &UIDL, const QString &CuentaEmail)
{
    Mensajeria::ActualizaContestado(Usuario, UIDL, CuentaEmail);
}

QString FrmEnviar::uploadAdjuntoWeb(QString &archivoOriginal, QString &nombreArchivo, QString &extension,
                                    bool MantenerNombre)
{
    return Mensajeria::uploadAdjuntoWeb(archivoOriginal, nombreArchivo, extension, MantenerNombre,
                                        LinkAdjuntoWeb, pSilencioso);
}

void FrmEnviar::EnviarDesdeOutLook()
{
    Controles &c = Ctl();
    Mensajeria::EnvioEscritorio e;
    e.Para = Campo(QStringLiteral("Para"));
    if (e.Para.trimmed().compare(Mensajeria::SeleccionMultiple, Qt::CaseInsensitive) == 0)
        e.Para = destinatariosElegidos().join(u';');
    e.Asunto = Campo(QStringLiteral("Asunto"));
    e.Mensaje = Campo(QStringLiteral("Mensaje"));
    e.Adjuntos = c.txtAttach->text();
    e.EnvioCorrecto = [this] { EnvioCorrecto(); };
    e.EnvioFallido = [this] { EnvioFallido(); };
    e.RegistrarEnvio = [this](bool HayError, const QString &TextoError) {
        RegistrarEnvio(HayError, TextoError, QString(), false);
    };
    e.MensajeTemporal = [](const QString &mensaje, int estilo, const QString &titulo, int espera) {
        MsgBoxTemporal::MensajeTemporal(mensaje, estilo, titulo, std::int16_t(espera));
    };
    Mensajeria::EnviarDesdeOutLook(e);
}

void FrmEnviar::keyPressEvent(QKeyEvent *event)
{
    const int codigo = UtilJix::codigoDeTecla(event->key());
    if (codigo == TeclaF2 || codigo == TeclaF5 || codigo == TeclaEsc) {
        Form_KeyDown(codigo);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmEnviar::reject()
{
    // Esc comes through Form_KeyDown; closing the window is the e-mail mode's exit.
    if (!modoWhatsapp())
        cmdExit_Click();
}

FrmEnviar &gFrmEnviar()
{
    if (!g_frmEnviar)
        g_frmEnviar = std::make_unique<FrmEnviar>();
    return *g_frmEnviar;
}

bool HayFrmEnviar()
{
    return bool(g_frmEnviar);
}

void DescargaFrmEnviar()
{
    if (!g_frmEnviar)
        return;
    FrmEnviar *f = g_frmEnviar.release();
    f->Form_Unload();
    f->hide();
    if (f->isModal())
        f->done(0);
    f->deleteLater();
}
