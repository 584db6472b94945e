// The totals dialog's window: the payment grid's cell editor. The grid's and the editor's keys,
// focus and double click reach the model's handlers (after the dialog's key preview), the typed
// text follows the line edit, and the line edit lies over the grid's current cell while the model
// shows the editor.

#include "document/grilla/grilla_flex_vista.h"
#include "platform/teclas_vb.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "util/controles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int Twips = 15;

// The character a key types; 0 for none (Tab moves the focus and types nothing here).
int caracter(const QKeyEvent *e)
{
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        return 0;
    const QString t = e->text();
    return t.isEmpty() ? 0 : int(t.at(0).unicode());
}

} // namespace

void FrmMvVadozaTotales::conectarEditorPagos()
{
    connect(txtEdit2W, &QLineEdit::textEdited, this, [this](const QString &t) { txtEdit2.Text = t; });
    // What the operator types in the quick entry is the model's at once, so that a proposal that
    // follows the balance never takes the place of a typed amount.
    connect(TxtAux1W, &QLineEdit::textEdited, this, [this](const QString &t) { TxtAux1.Text = t; });
    connect(TxtAux2W, &QLineEdit::textEdited, this, [this](const QString &t) { TxtAux2.Text = t; });
    connect(&MSFlexGrid2, &GrillaFlex::LeaveCell, this, [this] {
        if (!m_refrescando)
            MSFlexGrid2_LeaveCell();
    });
    MSFlexGrid2W->viewport()->installEventFilter(this);
    // Tab leaves the grid, as the grid control does; it never walks the cells (the editor hidden
    // while it has the focus would otherwise move the current cell).
    MSFlexGrid2W->setTabKeyNavigation(false);
}

void FrmMvVadozaTotales::colocarEditor()
{
    if (!txtEdit2.Visible)
        return;
    const QRect celda(MSFlexGrid2.CellLeft() / Twips, MSFlexGrid2.CellTop() / Twips,
                      MSFlexGrid2.CellWidth() / Twips, MSFlexGrid2.CellHeight() / Twips);
    txtEdit2W->setGeometry(celda.translated(MSFlexGrid2W->frameWidth(), MSFlexGrid2W->frameWidth()));
    txtEdit2W->raise();
}

void FrmMvVadozaTotales::EventosPendientes()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool FrmMvVadozaTotales::eventoEditorPagos(QObject *objeto, QEvent *evento)
{
    if (!MSFlexGrid2W || !txtEdit2W)
        return false; // still being built
    const QEvent::Type tipo = evento->type();
    const auto despues = [this] {
        refrescar();
        aplicarFoco();
        if (txtEdit2.Visible && txtEdit2W->hasFocus())
            txtEdit2W->setCursorPosition(
                int(std::min<qsizetype>(txtEdit2.SelStart, txtEdit2W->text().size())));
    };
    if (objeto == txtEdit2W) {
        if (tipo == QEvent::FocusIn) {
            txtEdit2_GotFocus();
            refrescar();
            txtEdit2W->setSelection(txtEdit2.SelStart, txtEdit2.SelLength);
            return false;
        }
        if (tipo != QEvent::KeyPress)
            return false;
        const auto *e = static_cast<QKeyEvent *>(evento);
        int KeyCode = TeclasVB::Codigo(e->key());
        if (KeyCode == TeclasVB::TeclaEnter || KeyCode == TeclasVB::TeclaArriba ||
            KeyCode == TeclasVB::TeclaAbajo) {
            txtEdit2.Text = txtEdit2W->text();
            txtEdit2_KeyDown(KeyCode, Controles::EstadoShift(e));
            despues();
            return true;
        }
        int KeyAscii = caracter(e);
        if (KeyAscii == 0)
            return false;
        txtEdit2.Text = txtEdit2W->text();
        txtEdit2.SelLength = int(txtEdit2W->selectedText().size());
        txtEdit2_KeyPress(KeyAscii);
        return KeyAscii == 0;
    }
    if (objeto == MSFlexGrid2W->viewport() && tipo == QEvent::MouseButtonDblClick) {
        MSFlexGrid2_DblClick();
        despues();
        return true;
    }
    if (objeto != MSFlexGrid2W)
        return false;
    if (tipo == QEvent::FocusIn) {
        MSFlexGrid2_GotFocus();
        refrescar();
        return false;
    }
    if (tipo != QEvent::KeyPress)
        return false;
    const auto *e = static_cast<QKeyEvent *>(evento);
    int KeyCode = TeclasVB::Codigo(e->key());
    if (KeyCode == TeclasVB::TeclaArriba || KeyCode == TeclasVB::TeclaAbajo)
        return false; // the view moves along the lines
    if (KeyCode == TeclasVB::TeclaInsert || KeyCode == TeclasVB::TeclaSupr) {
        MSFlexGrid2_KeyDown(KeyCode, Controles::EstadoShift(e));
        despues();
        return true;
    }
    int KeyAscii = caracter(e);
    if (KeyAscii == 0)
        return false;
    MSFlexGrid2_KeyPress(KeyAscii);
    despues();
    return true;
}
