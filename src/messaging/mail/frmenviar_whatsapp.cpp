// FrmEnviar: the commands of the WhatsApp frame (the send through the service's web send page, the
// copy of the message, the exit), the two method pictures and the attachment's opening.
#include "messaging/mail/frmenviar.h"
#include "messaging/web/pagina_whatsapp.h"

#include "articles/pictures/frmimgnew.h"

#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/archivos.h"

#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int PixelEnTwips = 15;

// Positions are given in twips and cut to whole pixels at 15 twips each: enTwips(6000, 8200, 2400,
// 480) gives x 400, y 546 (546.67 cut), width 160 and height 32.
QRect enTwips(int izquierda, int arriba, int ancho, int alto)
{
    return QRect(izquierda / PixelEnTwips, arriba / PixelEnTwips, ancho / PixelEnTwips, alto / PixelEnTwips);
}

// A click on a picture label runs its routine.
class ClickEnImagenMetodo : public QObject {
public:
    // The filter is a child of the label it watches, so destroying the label also frees the filter
    // and the routine it holds.
    ClickEnImagenMetodo(QObject *padre, std::function<void()> rutina)
        : QObject(padre), m_rutina(std::move(rutina))
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // The routine runs on the release, and returning true stops that event here; other events
        // take the normal path to the label.
        if (evento->type() == QEvent::MouseButtonRelease) {
            m_rutina();
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_rutina;
};

const QString TituloWhatsapp = QStringLiteral("Aviso");

} // namespace

// The frame, txtMensajeWhatsapp, CmdAbrir, Image1 and Image2 are used here but not created, so
// they must exist before the call. The controls made here are children of the frame, which deletes
// them with itself.
void FrmEnviar::crearControlesWhatsapp()
{
    auto boton = [this](const char *texto, const char *nombre, const QRect &r) {
        auto *b = new QPushButton(QString::fromUtf8(texto), m_c.frameWhatsapp);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setGeometry(r);
        return b;
    };
    m_c.cmdEnviarWhatsapp = boton("[F2] Enviar Mensaje", "cmdEnviarWhatsapp", enTwips(6000, 8200, 2400, 480));
    m_c.CmdCopiar = boton("Copiar mensaje", "CmdCopiar", enTwips(8520, 8200, 1500, 480));
    m_c.CmdCopiar->setToolTip(QStringLiteral("copiar el mensaje a memoria"));
    m_c.cmdSalir = boton("[ESC] Salir", "cmdSalir", enTwips(10140, 8200, 1500, 480));
    m_c.lblAviso = new QLabel(QStringLiteral("COPIADO"), m_c.frameWhatsapp);
    m_c.lblAviso->setObjectName(QStringLiteral("lblAviso"));
    // The label shares the left edge of CmdCopiar and starts at pixel 580, two below the button's
    // bottom (546 + 32 = 578). It stays hidden until a copy is made.
    m_c.lblAviso->setGeometry(enTwips(8520, 8700, 1500, 285));
    m_c.lblAviso->hide();
    auto *ayuda =
        new QLabel(QStringLiteral("Mensaje : (Recuerde que tambien puede copiar el mensaje y pegarlo en un "
                                  "whatsapp)"),
                   m_c.frameWhatsapp);
    ayuda->setGeometry(enTwips(120, 700, 11500, 255));
    // The picture of the message: pasted or chosen, shown fitted and centred, opened in the viewer.
    m_c.txtMensajeWhatsapp->setGeometry(enTwips(120, 960, 11500, 2900));
    for (auto [texto, arriba] :
         {std::pair{"Si lo desea, puede pegar una imagen.", 3900},
          std::pair{"Al pegar o buscar una imagen, se adjuntara automáticamente al mensaje.", 4140}}) {
        auto *l = new QLabel(QString::fromUtf8(texto), m_c.frameWhatsapp);
        l->setGeometry(enTwips(120, arriba, 8000, 255));
    }
    m_c.cmdPegar = boton("Pegar imagen", "cmdPegar", enTwips(8200, 3900, 1500, 400));
    m_c.CmdBuscar = boton("Buscar", "CmdBuscar", enTwips(9760, 3900, 900, 400));
    m_c.cmdAbrirImg = boton("Abrir", "cmdAbrirImg", enTwips(10720, 3900, 900, 400));
    m_c.cmdAbrirImg->setToolTip(QStringLiteral("Abrir URL"));
    m_c.PicLogo = new CajaImagenAjustada(m_c.frameWhatsapp);
    m_c.PicLogo->setObjectName(QStringLiteral("PicLogo"));
    // The box spans pixels 292 to 544, between the picture buttons, which end at 286, and the
    // command row, which starts at 546.
    m_c.PicLogo->setGeometry(enTwips(120, 4380, 11295, 3780));
    m_c.imglogo = new QLabel(m_c.frameWhatsapp);
    m_c.imglogo->setObjectName(QStringLiteral("imglogo"));
    m_c.imglogo->hide();
    connect(m_c.cmdPegar, &QPushButton::clicked, this, [this] { cmdPegar_Click(); });
    connect(m_c.CmdBuscar, &QPushButton::clicked, this, [this] { CmdBuscar_Click(); });
    connect(m_c.cmdAbrirImg, &QPushButton::clicked, this, [this] { cmdAbrirImg_Click(); });
    // The send and the exit go through m_servicios, which is handed the form; the other buttons
    // call the form's own methods directly.
    connect(m_c.cmdEnviarWhatsapp, &QPushButton::clicked, this,
            [this] { m_servicios.cmdEnviarWhatsapp_Click(*this); });
    connect(m_c.CmdCopiar, &QPushButton::clicked, this, [this] { CmdCopiar_Click(); });
    connect(m_c.cmdSalir, &QPushButton::clicked, this, [this] { m_servicios.cmdSalir_Click(*this); });
    connect(m_c.CmdAbrir, &QPushButton::clicked, this, [this] { CmdAbrir_Click(); });
    m_c.Image1->installEventFilter(new ClickEnImagenMetodo(m_c.Image1, [this] { Image1_Click(); }));
    m_c.Image2->installEventFilter(new ClickEnImagenMetodo(m_c.Image2, [this] { Image2_Click(); }));
}

// A blank phone or message stops with a notice before a page is opened or a send is logged. The
// trimming serves these two checks only: the address is built from the texts as typed.
void FrmEnviar::cmdEnviarWhatsapp_Click()
{
    Controles &c = Ctl();
    if (c.txtParaWhatsapp->text().trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Debe informar el número de contacto"), vbInformation,
                         TituloWhatsapp);
        return;
    }
    if (c.txtMensajeWhatsapp->toPlainText().trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Debe informar el mensaje a enviar"), vbInformation, TituloWhatsapp);
        return;
    }
    // The page's outcome is not seen here: the send counts from the moment the page was asked for.
    ToziJix2::AbrirConShell(
        Mensajeria::DireccionWhatsapp(c.txtParaWhatsapp->text(), c.txtMensajeWhatsapp->toPlainText()),
        ast::VentanaNormal);
    RegistrarEnvio(false, QString(), QString(), true);
    pSalir = true;
}

void FrmEnviar::CmdCopiar_Click()
{
    Controles &c = Ctl();
    if (QClipboard *portapapeles = QGuiApplication::clipboard()) {
        portapapeles->clear();
        portapapeles->setText(c.txtMensajeWhatsapp->toPlainText());
    }
    // QPointer turns null if the label is destroyed during the wait, so the hide is skipped
    // instead of reaching a dead object.
    QPointer<QLabel> aviso = c.lblAviso;
    aviso->show();
    Reloj::esperar(1000);
    if (aviso)
        aviso->hide();
}

// Image1 selects option 1 and Image2 option 0. In Qt setChecked does not emit clicked, so the
// option's routine is called explicitly after it.
void FrmEnviar::Image1_Click()
{
    Controles &c = Ctl();
    c.optMetodoEnvio[1]->setChecked(true);
    optMetodoEnvio_Click(1);
}

void FrmEnviar::Image2_Click()
{
    Controles &c = Ctl();
    c.optMetodoEnvio[0]->setChecked(true);
    optMetodoEnvio_Click(0);
}

// The flags are set before the unload, so they already hold their final values while it runs.
void FrmEnviar::cmdSalir_Click()
{
    pSalir = true;
    SalidaWhatsapp = true;
    EnvioManual = false;
    DescargaFrmEnviar();
}

void FrmEnviar::CmdAbrir_Click()
{
    AbrirAdjunto(Ctl().txtAttach->text(), true);
}

// The quotes come off first, so the empty test and the executable test both work on the bare path.
// An empty path does nothing, and an executable stops with a message that shows the file name
// without its folder. mostrar only selects the window state passed to the shell.
void FrmEnviar::AbrirAdjunto(const QString &ruta, bool mostrar)
{
    const QString archivo = ModGlobal::RutaSinComillas(ruta);
    if (archivo.isEmpty())
        return;
    const QFileInfo info(archivo);
    if (ast::EsEjecutable(info)) {
        Dialogos::MsgBox(QStringLiteral("ERROR AL ABRIR EL ARCHIVO ") + info.fileName(), vbExclamation,
                         TituloWhatsapp);
        return;
    }
    ToziJix2::AbrirConShell(archivo, mostrar ? ast::VentanaMinimizada : 0);
}
