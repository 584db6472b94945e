/*
 * Shows the caller's DialogoClaveAutorizacion as a window and passes the button clicks on to it.
 * The click handlers run that object's work inside conTrampa; after reading or accepting,
 * MostrarLista copies the PIN and the rows back into the widgets. The dialog closes as accepted
 * only when datos.Aceptar returns true. A painted circle and a transparent label act as the accept
 * button, with eventFilter and mouseMoveEvent supplying its colours and its click. The window
 * holds datos by reference, so the caller's object has to outlive it.
 */
#include "sales/formulario/frmclaveautorizacion.h"

#include "db/db_dll.h"
#include "platform/reloj.h"
#include "util/errores.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Runs a button's work; a failure is told through the general error handler and leaves the list as
// it stands.
template <class F> void conTrampa(const char *rutina, F &&accion)
{
    // Only ErrorVB is caught; an exception of another type passes through to the caller. After a
    // caught error control returns normally, so the lines after conTrampa in a click handler still
    // run.
    try {
        accion();
    } catch (const ErrorVB &e) {
        ModGlobal::ManejaError(e, QLatin1String(rutina));
    }
}

const QColor ColorSobreAceptar(0, 255, 0);
const QColor ColorPresionAceptar(0, 0, 255);
const QColor ColorReposoAceptar(255, 0, 0);

} // namespace

// The colour is changed through here and not by writing FillColor, because update() is what
// schedules the repaint; a bare assignment would show only at the next paint.
void CirculoAceptar::setFillColor(const QColor &c)
{
    FillColor = c;
    update();
}

void CirculoAceptar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(FillColor);
    p.setPen(Qt::black);
    // The circle takes the shorter side less 2 pixels, centred, so its outline stays inside the
    // widget: at 32 by 32 the side is 30 and the corner lies at (1, 1).
    const int lado = std::min(width(), height()) - 2;
    p.drawEllipse(QRect((width() - lado) / 2, (height() - lado) / 2, lado, lado));
}

FrmClaveAutorizacion::FrmClaveAutorizacion(Ventas::DialogoClaveAutorizacion &d, QWidget *parent)
    : QDialog(parent), datos(d)
{
    setObjectName(QStringLiteral("frmClaveAutorizacion"));
    setWindowTitle(QStringLiteral("Requiere Autorización"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Without tracking, Qt sends move events only while a button is held, and the circle would
    // keep its hover colour after the pointer left the label. Frame1 and lblAceptar need the same
    // setting, as it isn't inherited.
    setMouseTracking(true);
    auto *v = new QVBoxLayout(this);

    lblMsn = new QLabel(QStringLiteral("....."), this);
    v->addWidget(lblMsn);
    lblPIN = new QLabel(datos.PIN(), this);
    lblPIN->setAlignment(Qt::AlignCenter);
    QFont grande = lblPIN->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    lblPIN->setFont(grande);
    v->addWidget(lblPIN);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setMouseTracking(true);
    auto *fv = new QVBoxLayout(Frame1);
    fv->addWidget(new QLabel(QStringLiteral("Ingrese Clave de Autorización manual:"), Frame1));
    auto *fila = new QHBoxLayout;
    const char *campos[] = {"ClaveP1", "ClaveP2", "ClaveP3"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            fila->addWidget(new QLabel(QStringLiteral("-"), Frame1));
        auto *t = new QLineEdit(Frame1);
        t->setObjectName(QStringLiteral("txtFields_%1").arg(i));
        t->setProperty("DataField", QLatin1String(campos[i]));
        t->setProperty("Index", i);
        t->setMaxLength(4);
        t->setFixedWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")));
        t->installEventFilter(this);
        fila->addWidget(t);
        txtFields[std::size_t(i)] = t;
    }
    // The drawn accept: the circle, the transparent label over it, and the caption beside.
    auto *boton = new QWidget(Frame1);
    boton->setFixedSize(32, 32);
    auto *pila = new QStackedLayout(boton);
    pila->setStackingMode(QStackedLayout::StackAll);
    pila->setContentsMargins(0, 0, 0, 0);
    // Shape1 and lblAceptar share the same 32 by 32 area in StackAll mode. The label has to be
    // raised above the circle, since it is the label that eventFilter watches for the mouse.
    Shape1 = new CirculoAceptar(boton);
    lblAceptar = new QLabel(boton);
    lblAceptar->setObjectName(QStringLiteral("lblAceptar"));
    lblAceptar->setAttribute(Qt::WA_TranslucentBackground);
    lblAceptar->setToolTip(QStringLiteral("Aceptar"));
    lblAceptar->setCursor(Qt::PointingHandCursor);
    lblAceptar->setMouseTracking(true);
    lblAceptar->installEventFilter(this);
    pila->addWidget(Shape1);
    pila->addWidget(lblAceptar);
    lblAceptar->raise();
    fila->addSpacing(12);
    fila->addWidget(boton);
    fila->addWidget(new QLabel(QStringLiteral("Aceptar"), Frame1));
    fila->addStretch();
    fv->addLayout(fila);
    Frame1->installEventFilter(this);
    v->addWidget(Frame1);

    auto *botones = new QHBoxLayout;
    cmdEnviar = new QPushButton(QStringLiteral("Enviar Solicitud   >>>"), this);
    cmdEnviar->setAutoDefault(false);
    CmdLeer = new QPushButton(QStringLiteral("Leer Respuesta <<<"), this);
    CmdLeer->setAutoDefault(false);
    botones->addWidget(cmdEnviar);
    botones->addStretch();
    botones->addWidget(CmdLeer);
    v->addLayout(botones);

    auto *titulo = new QLabel(QStringLiteral("Politicas de negocio que requieren autorizacion"), this);
    titulo->setAutoFillBackground(true);
    titulo->setStyleSheet(QStringLiteral("QLabel { background-color: blue; color: white; }"));
    titulo->setAlignment(Qt::AlignCenter);
    v->addWidget(titulo);
    Lvw = new QTreeWidget(this);
    Lvw->setRootIsDecorated(false);
    Lvw->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(Lvw);

    connect(cmdEnviar, &QPushButton::clicked, this, [this] { cmdEnviar_Click(); });
    connect(CmdLeer, &QPushButton::clicked, this, [this] { CmdLeer_Click(); });
    MostrarLista();
}

// Rebuilds the list from datos, so nothing may be kept only in the tree: a selection made by the
// user is lost. The constructor calls it once its widgets exist, and the read and accept handlers
// call it even after a caught error.
void FrmClaveAutorizacion::MostrarLista()
{
    // A PIN spent by its wrong answers gives way to the new one drawn.
    lblPIN->setText(datos.PIN());
    Lvw->clear();
    QStringList titulos;
    for (const Ventas::ColumnaClave &c : datos.ColumnHeaders)
        titulos << c.Text;
    Lvw->setColumnCount(int(titulos.size()));
    Lvw->setHeaderLabels(titulos);
    // AnchoX is a number of letters: a column with 10 is as wide as ten X in the parent's font, or
    // in the dialog's own font when it has no parent.
    const QFontMetrics fm(parentWidget() ? parentWidget()->font() : font());
    for (int i = 0; i < int(datos.ColumnHeaders.size()); ++i)
        Lvw->setColumnWidth(i,
                            fm.horizontalAdvance(QString(datos.ColumnHeaders[std::size_t(i)].AnchoX, u'X')));
    for (const Ventas::ItemClave &item : datos.ListItems) {
        auto *f = new QTreeWidgetItem(Lvw);
        f->setText(0, item.Text);
        // Column 0 comes from Text, so SubItems is read from index 1 and its element 0 isn't
        // shown. The shorter side ends the loop: with 5 sub-items and 3 headings, only indexes 1
        // and 2 are written.
        for (int s = 1; s < int(item.SubItems.size()) && s < int(titulos.size()); ++s)
            f->setText(s, item.SubItems[std::size_t(s)]);
        f->setData(0, Qt::UserRole, item.Key);
    }
}

void FrmClaveAutorizacion::cmdEnviar_Click()
{
    // The list isn't redrawn after sending; what the call changes in datos appears at the next
    // MostrarLista.
    conTrampa("cmdEnviar_Click", [this] { datos.EnviarSolicitud(gDB_Dll(), Reloj::ahora()); });
}

void FrmClaveAutorizacion::CmdLeer_Click()
{
    conTrampa("CmdLeer_Click", [this] { datos.LeerRespuesta(gDB_Dll()); });
    MostrarLista();
}

void FrmClaveAutorizacion::lblAceptar_Click()
{
    // Starts as false and stays so if Aceptar throws ErrorVB, which keeps the dialog open. The
    // redraw comes before the close, so a refused answer shows the current PIN and rows at once.
    bool aceptada = false;
    conTrampa("lblAceptar_Click", [&] {
        aceptada = datos.Aceptar(gDB_Dll(), txtFields[0]->text(), txtFields[1]->text(), txtFields[2]->text(),
                                 Reloj::ahora());
    });
    MostrarLista();
    if (aceptada)
        accept();
}

// Serves the accept label, the frame around it and the three answer boxes, all of which have this
// dialog installed as their filter. Events it doesn't consume go on to the base class and then to
// the widget itself.
bool FrmClaveAutorizacion::eventFilter(QObject *o, QEvent *e)
{
    if (o == lblAceptar) {
        switch (e->type()) {
        case QEvent::Enter:
            Shape1->setFillColor(ColorSobreAceptar);
            break;
        case QEvent::MouseMove:
            // A move with a button held leaves the colour alone here, so the pressed blue isn't
            // turned back into the hover green.
            if (static_cast<QMouseEvent *>(e)->buttons() == Qt::NoButton)
                Shape1->setFillColor(ColorSobreAceptar);
            break;
        case QEvent::MouseButtonPress:
            Shape1->setFillColor(ColorPresionAceptar);
            break;
        case QEvent::MouseButtonRelease:
            // The position is relative to the label, so dragging off it before letting go abandons
            // the click. The release is consumed either way.
            if (lblAceptar->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
                lblAceptar_Click();
            return true;
        default:
            break;
        }
    } else if (o == Frame1 && e->type() == QEvent::MouseMove) {
        Shape1->setFillColor(ColorReposoAceptar);
    } else if (e->type() == QEvent::KeyPress) {
        // In the answer boxes Enter and Down move on, Up moves back.
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
            // Focus follows the dialog's tab order, so from the third box it goes on to whatever
            // widget comes next. Returning true keeps the key from the line edit.
            focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmClaveAutorizacion::mouseMoveEvent(QMouseEvent *e)
{
    Shape1->setFillColor(ColorReposoAceptar);
    QDialog::mouseMoveEvent(e);
}
