// The totals dialog's quick-entry boxes in the window: the keys typed in TxtAux1 (account code) and
// TxtAux2 (amount) reach the model's handlers, and so do their focus changes.

#include "sales/formulario/frmmvvadozatotales.h"

#include <QKeyEvent>
#include <QLineEdit>

bool FrmMvVadozaTotales::eventoEntradaRapida(QObject *objeto, QEvent *evento)
{
    if (!TxtAux1W || !TxtAux2W || (objeto != TxtAux1W && objeto != TxtAux2W))
        return false;
    const bool esAux1 = objeto == TxtAux1W;
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::FocusOut) {
        if (esAux1)
            TxtAux1_LostFocus();
        else
            TxtAux2_LostFocus();
        refrescar();
        return false;
    }
    if (tipo == QEvent::FocusIn && !esAux1) {
        TxtAux2.Text = TxtAux2W->text();
        TxtAux2_GotFocus();
        refrescar();
        aplicarFoco();
        // The amount proposed is selected, so that what the operator types replaces it.
        if (TxtAux2W->hasFocus())
            TxtAux2W->setSelection(TxtAux2.SelStart, TxtAux2.SelLength);
        return false;
    }
    if (tipo != QEvent::KeyPress)
        return false;
    const auto *e = static_cast<QKeyEvent *>(evento);
    TxtAux1.Text = TxtAux1W->text();
    TxtAux2.Text = TxtAux2W->text();
    if (esAux1) {
        int KeyCode = e->key();
        TxtAux1_KeyDown(KeyCode, 0);
    }
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        refrescar();
        return false;
    }
    int KeyAscii = 13;
    if (esAux1)
        TxtAux1_KeyPress(KeyAscii);
    else
        TxtAux2_KeyPress(KeyAscii);
    refrescar();
    aplicarFoco();
    return true;
}
