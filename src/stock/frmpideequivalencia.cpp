/*
 * Lets the user type a unit and its equivalence over a model that holds the rules, the texts and
 * the hidden flag. Buttons and keys both end in paso, which copies the boxes into the model, runs
 * one step, copies changed texts back and closes the window if the step set Oculto. Keys reach it
 * through tecla, from the event filter while a box has the focus and from keyPressEvent otherwise.
 * The model is held by reference, so it must outlive the window, and the caller reads the outcome
 * from it.
 */
#include "stock/frmpideequivalencia.h"

#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// Twips to pixels at 15 twips each, fractions dropped: 4260 gives 284 and 1250 gives 83.
constexpr int pxEquiv(int twips)
{
    return twips / 15;
}

constexpr int CodigoEnterEquiv = 13;
constexpr int CodigoEscEquiv = 27;
constexpr int CodigoF5Equiv = 116;

} // namespace

FrmPideEquivalencia::FrmPideEquivalencia(Stock::PideEquivalencia &modelo, QWidget *parent)
    : QDialog(parent), m_modelo(modelo)
{
    setObjectName(QStringLiteral("FrmPideEquivalencia"));
    setWindowTitle(QStringLiteral("Equivalencia"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(pxEquiv(4260), pxEquiv(1740));

    lblArticulo = new QLabel(m_modelo.lblArticulo, this);
    lblArticulo->setObjectName(QStringLiteral("lblArticulo"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    lblArticulo->setFont(arial);
    lblArticulo->setGeometry(pxEquiv(120), pxEquiv(90), pxEquiv(4000), pxEquiv(285));
    auto *l1 = new QLabel(QStringLiteral("UD:"), this);
    l1->setObjectName(QStringLiteral("Label1"));
    l1->setGeometry(pxEquiv(120), pxEquiv(480), pxEquiv(400), pxEquiv(285));
    txtUD = new QLineEdit(m_modelo.txtUD, this);
    txtUD->setObjectName(QStringLiteral("txtUD"));
    // A model text longer than the limit is cut here, and the next paso writes the cut text back
    // to the model.
    txtUD->setMaxLength(Stock::PideEquivalencia::MaxLengthUD);
    txtUD->setGeometry(pxEquiv(540), pxEquiv(450), pxEquiv(700), pxEquiv(315));
    auto *l2 = new QLabel(QStringLiteral("Equivalencia"), this);
    l2->setObjectName(QStringLiteral("Label2"));
    l2->setGeometry(pxEquiv(1500), pxEquiv(480), pxEquiv(1250), pxEquiv(285));
    txtEquiv = new QLineEdit(m_modelo.txtEquiv, this);
    txtEquiv->setObjectName(QStringLiteral("txtEquiv"));
    txtEquiv->setMaxLength(Stock::PideEquivalencia::MaxLengthEquiv);
    txtEquiv->setGeometry(pxEquiv(2800), pxEquiv(450), pxEquiv(900), pxEquiv(315));
    txtUD->installEventFilter(this);
    txtEquiv->installEventFilter(this);

    const auto boton = [this](const char *nombre, const char *texto, int left) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nombre));
        // Keeps Enter from clicking a focused button by itself, so that tecla decides what Enter
        // does.
        b->setAutoDefault(false);
        b->setGeometry(pxEquiv(left), pxEquiv(900), pxEquiv(1215), pxEquiv(420));
        return b;
    };
    cmdConsultar = boton("cmdConsultar", "Consulta", 120);
    cmdAceptar = boton("cmdAceptar", "Aceptar", 1500);
    cmdCancelar = boton("cmdCancelar", "Cancelar", 2880);
    connect(cmdAceptar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdAceptar_Click(); }); });
    connect(cmdCancelar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdCancelar_Click(); }); });
    connect(cmdConsultar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdConsultar_Click(); }); });

    ToziJix2::PreparaFormulario(this);
    // Needs the fixed size set above, since half of it is subtracted from the screen's centre.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void FrmPideEquivalencia::paso(const std::function<void()> &accion)
{
    m_modelo.txtUD = txtUD->text();
    m_modelo.txtEquiv = txtEquiv->text();
    accion();
    // Only a changed text is set again, because setText moves the cursor to the end and drops the
    // selection.
    if (txtUD->text() != m_modelo.txtUD)
        txtUD->setText(m_modelo.txtUD);
    if (txtEquiv->text() != m_modelo.txtEquiv)
        txtEquiv->setText(m_modelo.txtEquiv);
    // Accepting and cancelling both end with result 1, so the dialog's result does not tell them
    // apart.
    if (m_modelo.Oculto)
        done(1);
}

bool FrmPideEquivalencia::tecla(int key)
{
    int codigo = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        codigo = CodigoEnterEquiv;
    else if (key == Qt::Key_Escape)
        codigo = CodigoEscEquiv;
    else if (key == Qt::Key_F5)
        codigo = CodigoF5Equiv;
    // A key without a code is left to Qt's normal handling.
    if (codigo == 0)
        return false;
    paso([&] { m_modelo.Form_KeyDown(codigo); });
    return true;
}

bool FrmPideEquivalencia::eventFilter(QObject *objeto, QEvent *evento)
{
    // Selection waits for the next turn of the event loop, because a mouse click that gives the
    // focus places the cursor afterwards and would undo it.
    if (objeto == txtEquiv && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtEquiv, [this] { txtEquiv->selectAll(); });
    if (evento->type() == QEvent::KeyPress && tecla(static_cast<QKeyEvent *>(evento)->key()))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

void FrmPideEquivalencia::keyPressEvent(QKeyEvent *evento)
{
    // Esc must be caught before QDialog sees it, or the dialog would be rejected without running
    // the model's step.
    if (tecla(evento->key()))
        return;
    QDialog::keyPressEvent(evento);
}

void mostrarFrmPideEquivalencia(Stock::PideEquivalencia &p)
{
    FrmPideEquivalencia frm(p);
    Dialogos::MostrarModal(&frm);
}
