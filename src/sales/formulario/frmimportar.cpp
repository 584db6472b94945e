// The QR entry form and the transfer's password prompt.

#include "sales/formulario/frmimportar.h"

#include "platform/ui/dialogos.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

// Builds the reader's text box and its two buttons. F2 is a shortcut of the window, so it accepts
// even while the text box has the focus, where Enter just adds a line.
FrmImportar::FrmImportar(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImportar"));
    setWindowTitle(QStringLiteral("QR"));
    auto *v = new QVBoxLayout(this);
    txtqr = new QPlainTextEdit(this);
    txtqr->setObjectName(QStringLiteral("txtqr"));
    v->addWidget(txtqr);
    auto *h = new QHBoxLayout;
    CmdAceptar = new QPushButton(QStringLiteral("F2 -  &Aceptar"), this);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdAceptar->setAutoDefault(false); // Enter belongs to the reader's text
    CmdCancelar->setAutoDefault(false);
    h->addWidget(CmdAceptar);
    h->addWidget(CmdCancelar);
    v->addLayout(h);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, [this] { CmdAceptar_Click(); });
    resize(420, 300);
}

// The caller looks at Aceptar after the modal call returns, so the flag is set before the window
// goes. The text is not checked: an empty box is accepted too.
void FrmImportar::CmdAceptar_Click()
{
    Aceptar = true;
    hide();
    done(QDialog::Accepted);
}

void FrmImportar::CmdCancelar_Click()
{
    Aceptar = false;
    hide();
    // Ends through done, not reject: reject is overridden to call this method, and the two would
    // call each other without end.
    QDialog::done(QDialog::Rejected);
}

// QDialog turns Esc and the close box of a visible dialog into reject, so this override brings
// both to the same path as the button.
void FrmImportar::reject()
{
    CmdCancelar_Click();
}

FrmInputContrasenia::FrmInputContrasenia(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmInputContrasenia"));
    setWindowTitle(QStringLiteral("Contraseña"));
    // A fixed tool window: no minimise or maximise box and no task-bar button.
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto *v = new QVBoxLayout(this);
    // No side or top margins, so the white band touches the window's edges; the body below sets
    // its own side margins of 9.
    v->setContentsMargins(0, 0, 0, 9);

    FrmEncabezado = new QFrame(this);
    FrmEncabezado->setObjectName(QStringLiteral("FrmEncabezado"));
    // Without this the frame would not paint its own background and the white set in the palette
    // would not show.
    FrmEncabezado->setAutoFillBackground(true);
    QPalette blanco = FrmEncabezado->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    FrmEncabezado->setPalette(blanco);
    auto *banda = new QHBoxLayout(FrmEncabezado);
    ImgCandado = new QLabel(QStringLiteral("\U0001F512"), FrmEncabezado);
    ImgCandado->setObjectName(QStringLiteral("ImgCandado"));
    // Stays hidden unless the caller shows it, as Pedir does.
    ImgCandado->setVisible(false);
    auto *leyendas = new QVBoxLayout;
    // Makes one header caption: bold, centred and dark blue, with the given object name.
    const auto leyenda = [this](const char *nombre, const QString &texto) {
        auto *l = new QLabel(texto, FrmEncabezado);
        l->setObjectName(QLatin1String(nombre));
        l->setAlignment(Qt::AlignCenter);
        QFont negrita = l->font();
        negrita.setBold(true);
        l->setFont(negrita);
        QPalette azul = l->palette();
        azul.setColor(QPalette::WindowText, QColor(0, 0, 128));
        l->setPalette(azul);
        return l;
    };
    lblDescripcion = leyenda("lblDescripcion", QStringLiteral("Ingrese la clave de autorizacion "));
    Label1 = leyenda("Label1", QStringLiteral("Ingrese la clave de autorizacion para Salir"));
    leyendas->addWidget(lblDescripcion);
    leyendas->addWidget(Label1);
    ImgPrincipal = new QLabel(FrmEncabezado);
    ImgPrincipal->setObjectName(QStringLiteral("ImgPrincipal"));
    banda->addWidget(ImgCandado);
    // The stretch of 1 gives the captions the band's spare width, between the padlock and the
    // picture place.
    banda->addLayout(leyendas, 1);
    banda->addWidget(ImgPrincipal);
    v->addWidget(FrmEncabezado);

    auto *cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(9, 0, 9, 0);
    txtfields = new QLineEdit(this);
    txtfields->setObjectName(QStringLiteral("txtfields"));
    txtfields->setEchoMode(QLineEdit::Password);
    cuerpo->addWidget(txtfields);
    auto *b = new QHBoxLayout;
    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    // Enter in the password box clicks this button, since a line edit leaves the key to the
    // dialog.
    CmdAceptar->setDefault(true);
    b->addWidget(CmdAceptar);
    b->addWidget(CmdCancelar);
    cuerpo->addLayout(b);
    v->addLayout(cuerpo);
    // The size follows the contents, so showing the padlock after construction still gives a
    // window that fits.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

// Runs the whole prompt in one call. The optional separates two cases an empty string would merge:
// Enter on an empty box returns a present but empty string, while Esc returns no value.
std::optional<QString> FrmInputContrasenia::Pedir(QWidget *parent)
{
    FrmInputContrasenia prompt(parent);
    prompt.ImgCandado->setVisible(true);
    prompt.txtfields->clear();
    Dialogos::MostrarModal(&prompt);
    std::optional<QString> tecleada;
    // iAcepto starts false, so a prompt that ends without an acceptance yields nothing.
    if (prompt.iAcepto)
        tecleada = prompt.txtfields->text();
    // The text was taken as a separate QString, so blanking the box leaves the returned value
    // intact.
    prompt.txtfields->clear();
    return tecleada;
}

// Centres by the window's actual size, once: with a 1920x1040 free area at the origin and a
// 300x150 window, the corner goes to (809, 444). A later showing keeps the place the operator gave
// it.
void FrmInputContrasenia::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_centrada)
        return;
    // In the middle of the screen; a placement that fails leaves the window where it is.
    m_centrada = true;
    if (const QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void FrmInputContrasenia::reject()
{
    CmdCancelar_Click();
}

// Pedir reads iAcepto, not the dialog's result code, so the flag must be set on this path.
void FrmInputContrasenia::CmdAceptar_Click()
{
    iAcepto = true;
    done(QDialog::Accepted);
}

void FrmInputContrasenia::CmdCancelar_Click()
{
    iAcepto = false;
    // As in FrmImportar, calling reject here would recurse through the override.
    QDialog::done(QDialog::Rejected);
}
