#pragma once
// The window of the cost-centre split of an entry line, "Confirmación de Centros de Costo" (the rules
// are Contabilidad::FrmConfirmaCCosto). It shows the model's grid, boxes, labels and lists, hands the
// model the operator's steps (keys on the grid, the cell editor and the boxes, the search list, the
// distribution-table list, the buttons, F2, F5 and Esc) and closes once the model is Oculto. Its
// close box cancels, as Esc does.
//
//   Contabilidad::fijarMostrarFrmConfirmaCCosto(mostrarFrmConfirmaCCosto);   // what accounting_ui installs

#include "accounting/confirma_ccosto.h"

#include <functional>
#include <QDialog>

class GrillaFlexVista;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class VentanaConfirmaCCosto : public QDialog {
public:
    explicit VentanaConfirmaCCosto(Contabilidad::FrmConfirmaCCosto &modelo, QWidget *parent = nullptr);

    QLabel *LblTitulo = nullptr;
    QLabel *lblCuenta = nullptr;
    QLabel *lblImporte = nullptr;
    QComboBox *cboTablasDist = nullptr;
    QLineEdit *txtCCosto = nullptr;
    QLineEdit *txtPorcentaje = nullptr;
    QLineEdit *TxtImporte = nullptr;
    QListWidget *list = nullptr;
    GrillaFlexVista *FgCCosto = nullptr;
    QLineEdit *txtEdit2 = nullptr;
    QLabel *lblRestoPorc = nullptr;
    QLabel *lblRestoImporte = nullptr;
    QLabel *lblSaldoPorc = nullptr;
    QLabel *lblSaldoImporte = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCancelar = nullptr;
    QPushButton *cmdConsultar = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void reject() override;

private:
    // Runs a step of the model on the boxes' texts and shows what it changed; closes the window when
    // the step hid the dialog.
    void paso(const std::function<void()> &accion);
    void tomarTextos();
    void mostrar();
    bool teclaDeFormulario(int tecla);
    bool teclaGrilla(QKeyEvent *tecla);
    bool teclaEditor(QKeyEvent *tecla);

    Contabilidad::FrmConfirmaCCosto &m_modelo;
    bool m_mostrando = false;
};

// Shows a fresh window over f through the dialog service.
void mostrarFrmConfirmaCCosto(Contabilidad::FrmConfirmaCCosto &f);
