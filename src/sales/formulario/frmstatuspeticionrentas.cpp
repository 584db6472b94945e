/*
 * Builds the waiting window in one pass in the constructor, which also picks the test or
 * production look from the service address and starts the timer for the dots. After that the
 * caller drives it through lblMensaje, AgregaMensaje and Show, while the timer advances m_estado
 * on its own. The dots need a running event loop; text added by AgregaMensaje is painted at once
 * without one.
 */
#include "sales/formulario/frmstatuspeticionrentas.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace Ventas {

namespace {

// Indexed by m_estado, so the number of entries must match the modulo 4 in Timer1_Timer.
const QString EstadosProgreso[] = {QString(), QStringLiteral("."), QStringLiteral(".."),
                                   QStringLiteral("...")};

QLabel *etiqueta(QWidget *padre, const char *nombre, const QString &texto, int puntos, bool negrita)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    // Zero keeps the inherited font size; setPointSize needs a value above zero.
    if (puntos > 0)
        f.setPointSize(puntos);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

} // namespace

bool VentanaStatusRentas::EsAmbientePrueba(const QString &wsfeUrl)
{
    // The search starts at index 1 of the trimmed text: "ws-homo" matches at 3, while "homo.x",
    // even with blanks before it, does not. An empty address gives -1 and so counts as production.
    return wsfeUrl.trimmed().indexOf(QStringLiteral("homo"), 1, Qt::CaseInsensitive) >= 1;
}

VentanaStatusRentas::VentanaStatusRentas(const QString &wsfeUrl, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmStatusPeticionRentas"));
    setWindowTitle(QStringLiteral("Enviando Petición"));
    setModal(false);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    lblProgress = etiqueta(this, "lblProgress", QString(), 96, true);
    txtDisplay = new QPlainTextEdit(this);
    txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
    txtDisplay->setReadOnly(true);
    txtDisplay->setFrameShape(QFrame::NoFrame);
    txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisplay->setFixedHeight(80);
    Label1 = etiqueta(this, "Label1", QStringLiteral("Enviando Petición Por favor Espere..."), 0, false);
    lblMensajeControl = etiqueta(this, "lblMensaje", QStringLiteral("..."), 12, true);
    QPalette azul = lblMensajeControl->palette();
    azul.setColor(QPalette::WindowText, QColor(44, 145, 177));
    lblMensajeControl->setPalette(azul);
    LblModo = etiqueta(this, "LblModo", QStringLiteral("MODO PRODUCCION"), 0, true);
    cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->hide();
    connect(cmdCerrar, &QPushButton::clicked, this, &QWidget::hide);

    auto *capa = new QVBoxLayout(this);
    for (QWidget *w : std::initializer_list<QWidget *>{Image1, lblProgress, txtDisplay, Label1,
                                                       lblMensajeControl, LblModo, cmdCerrar})
        capa->addWidget(w);

    // Load: the test mark, then the dots emptied.
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    if (EsAmbientePrueba(wsfeUrl)) {
        fondo.setColor(QPalette::Window, Qt::red);
        LblModo->setText(QStringLiteral("AMBIENTE DE PRUEBA"));
    }
    setPalette(fondo);
    lblProgress->clear();
    // Measured after the mode text is set, so that the layout's hint includes it; the width is at
    // least 420. The centring below needs this final size: on a 1920 wide area starting at 0, x is
    // 959 - 209 = 750.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &VentanaStatusRentas::Timer1_Timer);
    Timer1->start();
    update();
}

void VentanaStatusRentas::lblMensaje(const QString &texto)
{
    lblMensajeControl->setText(texto);
}

void VentanaStatusRentas::Show()
{
    show();
}

void VentanaStatusRentas::AgregaMensaje(const QString &Mensaje)
{
    // insertPlainText writes at the cursor, which a click in the read-only box can move; going to
    // the end first keeps the messages in order.
    txtDisplay->moveCursor(QTextCursor::End);
    txtDisplay->insertPlainText(Mensaje + u'\n');
    txtDisplay->repaint();
    repaint();
    txtDisplay->verticalScrollBar()->setValue(txtDisplay->verticalScrollBar()->maximum());
}

void VentanaStatusRentas::Timer1_Timer()
{
    // The tick runs from the event loop itself: the other pending events run around it.
    m_estado = (m_estado + 1) % 4;
    // From 0 the ticks show ".", "..", "..." and then the empty text, a two-second cycle.
    lblProgress->setText(EstadosProgreso[m_estado]);
}

} // namespace Ventas
