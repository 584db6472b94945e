/*
 * Wraps a stock model's grid and cell editor in Qt widgets and sends the operator's actions back
 * to the model. Accepting, toolbar buttons and handled keys go through paso, which runs one step
 * on the model and then has sincronizar copy the resulting editor state to the text box or close
 * the window. Typed text takes the other way, from the text box into the model's editor.
 * Cancelling skips paso and ends in reject. The two derived windows add no behaviour of their own:
 * they fill Partes with references and callbacks into their model, so the model has to outlive the
 * window.
 */
#include "stock/frmcargalotes.h"

#include "document/grilla/grilla_flex_vista.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/estilos.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace {

// Layout figures are twips, 15 to a pixel, and the division truncates: the window's 6675 by 4005
// becomes 445 by 267 pixels.
constexpr int pxLotes(int twips)
{
    return twips / 15;
}

// The model's handlers take these key codes, not Qt's: Qt::Key_Up, for one, is a different number
// from 38, so keys are translated before they are passed on.
constexpr int TeclaEnterLotes = 13;
constexpr int TeclaArribaLotes = 38;
constexpr int TeclaAbajoLotes = 40;
constexpr int TeclaF2Lotes = 113;

} // namespace

VentanaGrillaStock::VentanaGrillaStock(const QString &nombre, const QString &titulo, const QString &etiqueta,
                                       const QString &textoAceptar, const QStringList &botones, Partes partes,
                                       QWidget *parent)
    : QDialog(parent), m_p(std::move(partes))
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(pxLotes(6675), pxLotes(4005));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(0, 0, pxLotes(6675), pxLotes(420));
    // Buttons are numbered from 1 for the model while i runs from 0, so the first action calls
    // boton(1). The lambda takes i by value because the loop variable is gone when the click
    // comes.
    for (int i = 0; i < botones.size(); ++i) {
        QAction *a = Toolbar1->addAction(QString::number(i + 1));
        a->setToolTip(botones[i]);
        a->setObjectName(QStringLiteral("Boton%1").arg(i + 1));
        connect(a, &QAction::triggered, this, [this, i] { paso([this, i] { m_p.boton(i + 1); }); });
    }

    lblArticulo = new QLabel(etiqueta, this);
    lblArticulo->setObjectName(QStringLiteral("lblArticulo"));
    lblArticulo->setAlignment(Qt::AlignCenter);
    lblArticulo->setGeometry(0, pxLotes(480), pxLotes(6615), pxLotes(255));
    QFont fuente(QStringLiteral("Times New Roman"), 9);
    fuente.setItalic(true);
    lblArticulo->setFont(fuente);

    // The grid model gets the same offset in twips as its view gets in pixels (720 is 48 pixels).
    // The text box is a child of the window, not of the view, so the editor's Left and Top have to
    // be window coordinates.
    m_p.grilla.setLeft(0);
    m_p.grilla.setTop(720);
    MSFlexGrid1 = new GrillaFlexVista(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setGeometry(0, pxLotes(720), pxLotes(6615), pxLotes(2895));
    MSFlexGrid1->setGrilla(&m_p.grilla);
    MSFlexGrid1->installEventFilter(this);

    // Created after the grid view, so that it stacks above it; the other way round the view would
    // cover the open cell.
    TxtEdit = new QLineEdit(this);
    TxtEdit->setObjectName(QStringLiteral("TxtEdit"));
    TxtEdit->setFrame(false);
    TxtEdit->hide();
    TxtEdit->installEventFilter(this);
    // textEdited fires for the operator's typing but not for setText, so the text that sincronizar
    // writes into the box does not come back here.
    connect(TxtEdit, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_p.editor.setText(t);
        m_p.editor.setSelStart(TxtEdit->cursorPosition());
    });

    CmdAceptar = new QPushButton(textoAceptar, this);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    CmdAceptar->setAutoDefault(false);
    CmdAceptar->setGeometry(pxLotes(1080), pxLotes(3720), pxLotes(1815), pxLotes(255));
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { paso([this] { m_p.aceptar(); }); });
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    CmdCancelar->setAutoDefault(false);
    CmdCancelar->setGeometry(pxLotes(3720), pxLotes(3720), pxLotes(1815), pxLotes(255));
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
    m_p.edicion.FocoAceptar = [this] { CmdAceptar->setFocus(Qt::OtherFocusReason); };

    ToziJix2::PreparaFormulario(this);
    ModGlobal::AplicaIconoFormulario(this);
    // Measured with the view's own font, before the first sincronizar, so the columns fit the text
    // as it is drawn here. A window may leave medir empty.
    if (m_p.medir)
        m_p.medir(medidorDeFuente(MSFlexGrid1->font()));
    sincronizar();
}

// Widgets are compared with the model after the step has ended, so one accion may commit a cell,
// open the next and hide the model, and just the final state is shown.
void VentanaGrillaStock::paso(const std::function<void()> &accion)
{
    accion();
    sincronizar();
}

void VentanaGrillaStock::sincronizar()
{
    const EditorCelda &e = m_p.editor;
    if (e.isVisible()) {
        TxtEdit->setGeometry(pxLotes(e.Left()), pxLotes(e.Top()), pxLotes(e.Width()), pxLotes(e.Height()));
        // A maxLength of 0 or less means no limit of the model's own; 32767 is the default of
        // QLineEdit.
        TxtEdit->setMaxLength(e.maxLength() > 0 ? e.maxLength() : 32767);
        if (TxtEdit->text() != e.text())
            TxtEdit->setText(e.text());
        TxtEdit->setCursorPosition(e.SelStart());
        // Focus is taken when the box appears, not on each pass, so later steps with the editor
        // still open do not pull it back.
        if (!TxtEdit->isVisible()) {
            TxtEdit->show();
            TxtEdit->setFocus(Qt::OtherFocusReason);
        }
    } else if (TxtEdit->isVisible()) {
        TxtEdit->hide();
        MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    }
    // m_cerrando lets done run once, however many steps follow. The result 1 tells that the model
    // hid itself; what was entered is in the model.
    if (m_p.oculto() && !m_cerrando) {
        m_cerrando = true;
        done(1);
    }
}

bool VentanaGrillaStock::teclaEnGrilla(QKeyEvent *evento)
{
    // These keys are left to the view or the form. They are sorted out before the text test below,
    // as Esc and Tab can carry a control character as text and would open the editor with it.
    if (evento->key() == Qt::Key_Escape || evento->key() == Qt::Key_F2 || evento->key() == Qt::Key_Up ||
        evento->key() == Qt::Key_Down || evento->key() == Qt::Key_Left || evento->key() == Qt::Key_Right ||
        evento->key() == Qt::Key_Tab)
        return false;
    // A printable key is passed as its character code: typing 5 calls MsflexGridEdt(53), and
    // Enter, from either keypad, gives 13. Keys without text, such as Shift, stay with the view.
    int codigo = 0;
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        codigo = TeclaEnterLotes;
    else if (!evento->text().isEmpty())
        codigo = evento->text().at(0).unicode();
    else
        return false;
    paso([&] { m_p.edicion.MsflexGridEdt(codigo); });
    return true;
}

bool VentanaGrillaStock::teclaEnCaja(QKeyEvent *evento)
{
    int codigo = 0;
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        codigo = TeclaEnterLotes;
        break;
    case Qt::Key_Up:
        codigo = TeclaArribaLotes;
        break;
    case Qt::Key_Down:
        codigo = TeclaAbajoLotes;
        break;
    default:
        return false;
    }
    // The handler works on the model's editor, so the text on screen is stored there before the
    // key is passed on.
    m_p.editor.setText(TxtEdit->text());
    paso([&] { m_p.edicion.TxtEdit_KeyDown(codigo, 0); });
    if (TxtEdit->isVisible())
        TxtEdit->selectAll(); // refused: what is typed next replaces it
    return true;
}

// Watches the grid view and the text box. F2 and Esc are taken first for both, then each has its
// own keys; returning true keeps the key from the widget. teclaF2 is tested before use because
// calling an empty std::function throws, and the position window leaves it empty.
bool VentanaGrillaStock::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // The form sees every key first.
        if (m_p.teclaF2 && tecla->key() == Qt::Key_F2) {
            paso([&] { m_p.teclaF2(TeclaF2Lotes); });
            return true;
        }
        if (tecla->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (objeto == MSFlexGrid1 && teclaEnGrilla(tecla))
            return true;
        if (objeto == TxtEdit && teclaEnCaja(tecla))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Receives keys while a button has the focus, or those the filter let through. Enter stops here so
// that QDialog does not look for a default button; Esc goes on to QDialog, which calls the reject
// below.
void VentanaGrillaStock::keyPressEvent(QKeyEvent *evento)
{
    if (m_p.teclaF2 && evento->key() == Qt::Key_F2) {
        paso([&] { m_p.teclaF2(TeclaF2Lotes); });
        return;
    }
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(evento);
}

void VentanaGrillaStock::reject()
{
    // Cancel, Esc or the close box: the open text is not committed, the lists stay.
    m_p.edicion.Cancelar();
    m_p.cancelar();
    // Set before the window closes, so that a later sincronizar, finding the model hidden, does
    // not call done(1) over the rejected result.
    m_cerrando = true;
    QDialog::reject();
}

// Partes is filled by position. Accept and cancel have the same type, so swapping them would still
// compile.
FrmCargaLotesySeriesVentana::FrmCargaLotesySeriesVentana(Stock::CargaLotesySeries &m, QWidget *parent)
    : VentanaGrillaStock(QStringLiteral("FrmCargaLotesySeries"), m.Caption, m.lblArticulo(),
                         QStringLiteral("F2 &Aceptar"),
                         {QStringLiteral("Llenar las demas celdas con el valor de las seleccionadas"),
                          QStringLiteral("Blanquear las Celdas a partir de la celda seleccionada")},
                         Partes{m.MSFlexGrid1, m.TxtEdit, m.Editor(), [&m] { m.CmdAceptar_Click(); },
                                [&m] { m.cmdCancelar_Click(); }, [&m](int i) { m.Toolbar1_ButtonClick(i); },
                                [&m](int k) { return m.Form_KeyDown(k); }, [&m] { return m.Oculto; },
                                [&m](const MedidorTexto &medidor) {
                                    // The new measurer goes in first, as the column widths are
                                    // worked out from it.
                                    m.TextWidth = medidor;
                                    m.AjustaAnchoColumnas();
                                }},
                         parent)
{
}

// Has a third button, which reaches the model as 3, and an empty teclaF2, so F2 is not intercepted
// here.
FrmLoteyPosicionVentana::FrmLoteyPosicionVentana(Stock::LoteyPosicion &m, QWidget *parent)
    : VentanaGrillaStock(QStringLiteral("FrmLoteyPosicion"), m.Caption, m.lblArticulo(),
                         QStringLiteral("&Aceptar"),
                         {QStringLiteral("Llenar las demas celdas con el valor de las seleccionadas"),
                          QStringLiteral("Blanquear las Celdas a partir de la celda seleccionada"),
                          QStringLiteral("Proponer Automaticamente")},
                         Partes{m.MSFlexGrid1,
                                m.TxtEdit,
                                m.Editor(),
                                [&m] { m.CmdAceptar_Click(); },
                                [&m] { m.CmdCancelar_Click(); },
                                [&m](int i) { m.Toolbar1_ButtonClick(i); },
                                {},
                                [&m] { return m.Oculto; },
                                [&m](const MedidorTexto &medidor) {
                                    m.TextWidth = medidor;
                                    m.AjustaAnchoColumnas();
                                }},
                         parent)
{
    lblArticulo->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));
}

// The window lives on the stack and is destroyed on return; the caller finds the outcome in f, as
// the dialog's result is not passed on.
void mostrarFrmCargaLotesySeries(Stock::CargaLotesySeries &f)
{
    FrmCargaLotesySeriesVentana w(f);
    Dialogos::MostrarModal(&w);
}

void mostrarFrmLoteyPosicion(Stock::LoteyPosicion &f)
{
    FrmLoteyPosicionVentana w(f);
    Dialogos::MostrarModal(&w);
}
