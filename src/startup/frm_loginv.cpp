#include "startup/frm_loginv.h"

#include "platform/ui/dialogos.h"
#include "startup/arranque.h"
#include "startup/cambio_usuario.h"
#include "util/estilos.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

Frm_LoginV::Frm_LoginV(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Frm_LoginV"));
    setWindowTitle(QStringLiteral("Introduzca contraseña"));
    setModal(true);

    auto *icono = new QLabel(this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24));
    auto *encabezado = new QLabel(QStringLiteral("Usuarios del Sistema"), this);
    QFont negrita = encabezado->font();
    negrita.setBold(true);
    encabezado->setFont(negrita);

    LstUsuarios = new QListWidget(this);
    LstUsuarios->setObjectName(QStringLiteral("LstUsuarios"));
    txtContrasenia = new QLineEdit(this);
    txtContrasenia->setObjectName(QStringLiteral("txtContrasenia"));
    txtContrasenia->setEchoMode(QLineEdit::Password);
    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    CmdAceptar->setAutoDefault(false);
    CmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    CmdCancelar->setAutoDefault(false);

    auto *cabeza = new QHBoxLayout;
    cabeza->addWidget(icono);
    cabeza->addWidget(encabezado, 1);
    auto *clave = new QHBoxLayout;
    clave->addWidget(new QLabel(QStringLiteral("Contraseña"), this));
    clave->addWidget(txtContrasenia, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(cabeza);
    columna->addWidget(LstUsuarios, 1);
    columna->addLayout(clave);
    columna->addLayout(botones);
    resize(320, 360);
    setFixedSize(size());

    connect(CmdAceptar, &QPushButton::clicked, this, &Frm_LoginV::CmdAceptar_Click);
    connect(CmdCancelar, &QPushButton::clicked, this, &Frm_LoginV::CmdCancelar_Click);
    connect(txtContrasenia, &QLineEdit::returnPressed, this, &Frm_LoginV::CmdAceptar_Click);

    Form_Load();
}

void Frm_LoginV::Form_Load()
{
    ModGlobal::AplicaIconoFormulario(this);
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    // A failing read ends the load without a message, the list as far as it was filled.
    QStringList usuarios;
    try {
        usuarios = CambioUsuario::usuarios();
    } catch (...) {
        // Passed over as said above: the list stays as far as it was filled.
    }
    LstUsuarios->clear();
    LstUsuarios->addItems(usuarios);
    if (LstUsuarios->count() > 0)
        LstUsuarios->setCurrentRow(0);
}

void Frm_LoginV::CmdAceptar_Click()
{
    const QListWidgetItem *elegido = LstUsuarios->currentItem();
    const QString nombre = elegido ? elegido->text().trimmed() : QString();
    if (nombre.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No ha seleccionado un Usuario"), vbCritical,
                         QStringLiteral("Contraseñas"));
        return;
    }
    const auto aceptado = CambioUsuario::comprobar(nombre, txtContrasenia->text());
    if (!aceptado) {
        Dialogos::MsgBox(QStringLiteral("Clave Incorrecta"), vbInformation, QStringLiteral("Atención"));
        ModGlobal::RegistraIntentoFallido();
        if (++m_fallidos >= ModGlobal::IntentosInicioSesion)
            ModGlobal::DemasiadosIntentos();
        return;
    }
    CambioUsuario::asumir(*aceptado, txtContrasenia->text());
    accept();
}

void Frm_LoginV::CmdCancelar_Click()
{
    QDialog::reject();
}

void Frm_LoginV::closeEvent(QCloseEvent *evento)
{
    // No control box: only the buttons close it.
    evento->ignore();
}

void MostrarFrm_LoginV(QWidget *padre)
{
    Frm_LoginV formulario(padre);
    Dialogos::MostrarModal(&formulario);
}
