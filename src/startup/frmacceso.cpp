#include "startup/frmacceso.h"

#include "db/modglobal_sesion.h"
#include "platform/dialogos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLineEdit *caja(QWidget *padre, const char *nombre, const QString &ayuda)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setToolTip(ayuda);
    return c;
}

QLabel *titulo(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

frmAcceso::frmAcceso(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAcceso"));
    setWindowTitle(QStringLiteral("Control de Acceso"));
    setModal(true);

    auto *banda = new QLabel(QStringLiteral("Control de Acceso"), this);
    banda->setObjectName(QStringLiteral("lblTitulo"));
    banda->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    banda->setStyleSheet(QStringLiteral("background-color: #404040; color: white; font-weight: bold; padding: 8px;"));

    TxtUserId = caja(this, "TxtUserId", QStringLiteral("Ingrese el nombre de usuario"));
    TxtUserPassword = caja(this, "TxtUserPassword", QStringLiteral("Ingrese la contraseña"));
    TxtUserPassword->setEchoMode(QLineEdit::Password);
    TxtDbName = caja(this, "TxtDbName", QStringLiteral("ingrese el nombre de la base de datos"));
    TxtServidor = caja(this, "TxtServidor", QStringLiteral("ingrese el nombre del servidor e instancia"));
    CboPlataformaDB = new QComboBox(this);
    CboPlataformaDB->setObjectName(QStringLiteral("CboPlataformaDB"));
    CboPlataformaDB->addItem(QStringLiteral("Base embebida (archivo)"));
    CboPlataformaDB->addItem(QStringLiteral("Servidor PostgreSQL"));

    bcAceptar = new QPushButton(QStringLiteral("Conectar"), this);
    bcAceptar->setObjectName(QStringLiteral("bcAceptar"));
    bcCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bcCancelar->setObjectName(QStringLiteral("bcCancelar"));

    auto *campos = new QFormLayout;
    campos->setHorizontalSpacing(12);
    campos->addRow(QStringLiteral("Usuario"), TxtUserId);
    campos->addRow(QStringLiteral("Contraseña"), TxtUserPassword);
    campos->addRow(QStringLiteral("Base de datos"), TxtDbName);
    campos->addRow(QStringLiteral("Servidor"), TxtServidor);
    campos->addRow(QStringLiteral("Plataforma"), CboPlataformaDB);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(bcAceptar);
    botones->addWidget(bcCancelar);

    auto *cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(16, 12, 16, 16);
    cuerpo->addWidget(titulo(QStringLiteral("AUTENTICACION"), this));
    cuerpo->addLayout(campos);
    cuerpo->addSpacing(8);
    cuerpo->addLayout(botones);

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(banda);
    columna->addLayout(cuerpo);
    setStyleSheet(QStringLiteral("frmAcceso { border: 1px solid #404040; }"));
    setMinimumWidth(480);

    connect(bcAceptar, &QPushButton::clicked, this, &frmAcceso::bcAceptar_Click);
    connect(bcCancelar, &QPushButton::clicked, this, &frmAcceso::bcCancelar_Click);
    connect(CboPlataformaDB, &QComboBox::activated, this, &frmAcceso::CboPlataformaDB_Click);

    adjustSize();
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void frmAcceso::keyPressEvent(QKeyEvent *evento)
{
    // Enter in a box moves on: user, password, database, server (when it can be typed in), then
    // "Conectar", which answers Enter once it has the focus. No button is pressed from a box.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        QWidget *siguiente = nullptr;
        QWidget *foco = focusWidget();
        if (foco == TxtUserId)
            siguiente = TxtUserPassword;
        else if (foco == TxtUserPassword)
            siguiente = TxtDbName;
        else if (foco == TxtDbName)
            siguiente = TxtServidor->isEnabled() ? static_cast<QWidget *>(TxtServidor) : bcAceptar;
        else if (foco == TxtServidor)
            siguiente = bcAceptar;
        if (siguiente) {
            siguiente->setFocus();
            evento->accept();
            return;
        }
    }
    QDialog::keyPressEvent(evento);
}

void frmAcceso::llenar(const DatosAcceso &datos)
{
    TxtDbName->setText(datos.TxtDbName);
    TxtServidor->setText(datos.TxtServidor);
    TxtUserId->setText(datos.TxtUserId);
    TxtUserPassword->setText(datos.TxtUserPassword);
    // The openers select the first entry; the platform shown is the one the server text names.
    const bool embebida = datos.TxtServidor.trimmed().compare(servidorEmbebido(), Qt::CaseInsensitive) == 0;
    CboPlataformaDB->setCurrentIndex(embebida ? PlataformaEmbebida : PlataformaServidor);
    TxtServidor->setEnabled(!embebida);
    (TxtUserId->text().trimmed().isEmpty() ? TxtUserId : TxtUserPassword)->setFocus();
}

void frmAcceso::leer(DatosAcceso &datos) const
{
    datos.Aceptar = Aceptar;
    datos.TxtDbName = TxtDbName->text();
    datos.TxtServidor = TxtServidor->text();
    datos.TxtUserId = TxtUserId->text();
    datos.TxtUserPassword = TxtUserPassword->text();
    // Neither platform is Oracle: the server text tells the engine.
    datos.CboPlataformaDB = 0;
}

void frmAcceso::bcAceptar_Click()
{
    ModGlobal::gUsuarioLogeado = TxtUserId->text();
    ModGlobal::gClaveUsuario = TxtUserPassword->text();
    Aceptar = true;
    accept();
}

void frmAcceso::bcCancelar_Click()
{
    Aceptar = false;
    reject();
}

void frmAcceso::CboPlataformaDB_Click()
{
    const bool embebida = CboPlataformaDB->currentIndex() == PlataformaEmbebida;
    if (embebida)
        TxtServidor->setText(servidorEmbebido());
    else if (TxtServidor->text().trimmed().compare(servidorEmbebido(), Qt::CaseInsensitive) == 0)
        TxtServidor->clear();
    TxtServidor->setEnabled(!embebida);
}

void instalarFrmAcceso()
{
    VentanasDB::fijarDialogoAcceso([](DatosAcceso &datos) {
        frmAcceso formulario;
        formulario.llenar(datos);
        Dialogos::MostrarModal(&formulario);
        formulario.leer(datos);
    });
}
