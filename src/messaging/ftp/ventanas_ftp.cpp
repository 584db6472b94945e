#include "messaging/ftp/ventanas_ftp.h"

#include "db/db_dll.h"
#include "messaging/ftp/cftp.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "util/estilos.h"

#include <algorithm>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QLabel *etiqueta(QWidget *padre, const char *nombre, const QString &texto)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QProgressBar *barra(QWidget *padre)
{
    auto *b = new QProgressBar(padre);
    b->setObjectName(QStringLiteral("pb"));
    b->setTextVisible(false);
    return b;
}

// The dialogs' fixed border without minimise or maximise and outside the task bar.
constexpr Qt::WindowFlags BordeFijo = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Hidden windows of the session; a new session closes them (a window left at the program's end goes
// with the process).
KD_GLOBAL(QPointer<FrmMsg>, g_frmMsg);
KD_GLOBAL(QPointer<FrmNotificacionRecepcioon>, g_notificacion);
KD_REINICIO(ventanasFtp, [] {
    delete g_frmMsg.data();
    delete g_notificacion.data();
});

// A byte count on a bar of 32-bit range, kept in proportion for files of 2 GiB or more.
int escala(qint64 total)
{
    int s = 0;
    while ((total >> s) > 0x7fffffff)
        ++s;
    return s;
}

void fijarBarra(QProgressBar *pb, qint64 actual, qint64 total)
{
    const int s = escala(total);
    pb->setMinimum(0);
    pb->setMaximum(int(total >> s));
    pb->setValue(int(std::min(actual, total) >> s));
}

} // namespace

FrmMsg::FrmMsg(QWidget *parent) : QDialog(parent, BordeFijo)
{
    setObjectName(QStringLiteral("FrmMsg"));
    setWindowTitle(QStringLiteral("Transferencia de archivos"));
    setFixedSize(439, 116);
    auto *l = new QVBoxLayout(this);
    lbllinea1 = etiqueta(this, "lbllinea1", QStringLiteral("..."));
    Label1 = etiqueta(this, "Label1", QStringLiteral("..."));
    pb = barra(this);
    l->addWidget(lbllinea1);
    l->addWidget(Label1);
    l->addWidget(pb);
}

void FrmMsg::Form_Load()
{
    ModGlobal::AplicaEstiloFormulario(this, true);
}

FrmNotificacionRecepcioon::FrmNotificacionRecepcioon(QWidget *parent) : QDialog(parent, BordeFijo)
{
    setObjectName(QStringLiteral("FrmNotificacionRecepcioon"));
    setWindowTitle(QStringLiteral("Recepcionando..."));
    setFixedSize(419, 122);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    LblTitulo = etiqueta(this, "LblTitulo", QStringLiteral("Recepcionando información de Puntos de Venta"));
    LblInfo = etiqueta(this, "LblInfo", QStringLiteral("..."));
    LblProgreso = etiqueta(this, "LblProgreso", QStringLiteral("."));
    pb = barra(this);
    l->addWidget(LblTitulo);
    l->addWidget(LblInfo);
    l->addWidget(LblProgreso);
    l->addWidget(pb);
}

void FrmNotificacionRecepcioon::CargarSkin(QWidget &Formulario)
{
    const ModGlobal::ConfigEstilo config =
        ModGlobal::LeeConfigEstilo(ToziJix2::UsuarioWindows(), gDB_Dll().gDBName);
    const ModGlobal::Skin skin = ModGlobal::SkinDeEstilo(config.estilo);
    skinArchivo = skin.archivo;
    skinAjustes = skin.ajustes;
    Formulario.setStyleSheet(skin.hoja);
    Formulario.setProperty("Skin", skin.nombre);
}

namespace VentanasFtp {

FrmMsg &frmMsg()
{
    if (!g_frmMsg) {
        g_frmMsg = new FrmMsg();
        g_frmMsg->Form_Load();
    }
    return *g_frmMsg;
}

FrmNotificacionRecepcioon &frmNotificacionRecepcioon()
{
    if (!g_notificacion) {
        g_notificacion = new FrmNotificacionRecepcioon();
        g_notificacion->Form_Load();
    }
    return *g_notificacion;
}

bool hayFrmMsg()
{
    return g_frmMsg != nullptr;
}

bool hayNotificacion()
{
    return g_notificacion != nullptr;
}

void instalar()
{
    modFTP::fijarVentanaAvance([](bool recepcion, qint64 actual, qint64 total) {
        if (!recepcion) {
            fijarBarra(frmMsg().pb, actual, total);
            return;
        }
        FrmNotificacionRecepcioon &n = frmNotificacionRecepcioon();
        fijarBarra(n.pb, actual, total);
        n.LblProgreso->setText(cFTP::MuestraMB(actual, total));
    });
    modFTP::fijarVentanaRespuesta([](const QString &respuesta) {
        FrmMsg &m = frmMsg();
        m.Label1->setText(respuesta);
        m.repaint();
    });
}

} // namespace VentanasFtp
