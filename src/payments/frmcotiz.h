#pragma once
// FrmCotiz: the currency and rate form of a payment in foreign currency (the rules are
// payments/cotizacion_moneda.h). The rate prompt fills it, shows it through the dialog service and
// reads it back; leaving the rate or quantity box, Enter in the quantity box, every keypad value or
// move and Aceptar put quantity × rate into the amount box. Neither button answers Enter or Esc.
//
//   ModMediosDePago::fijarPideCotizacion(mostrarFrmCotiz);   // what the program installs

#include "payments/datos_medios_pago.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class UCTecladoNum;

class FrmCotiz : public QDialog {
public:
    explicit FrmCotiz(QWidget *parent = nullptr);

    QComboBox *CmbMoneda = nullptr;
    QLineEdit *TxtCotiz = nullptr;
    QLineEdit *TxtCantidad = nullptr;
    QLineEdit *TxtImporte = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCancelar = nullptr;
    UCTecladoNum *UCTecladoNum1 = nullptr;

    // True once the operator left with Cancelar.
    bool Cancelar = false;

    // The amount box takes quantity × rate.
    void ObtieneTxtImporte();

    // No close box, and Esc does nothing: only the two buttons leave the form.
    void reject() override {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CargarMonedas();
    void CmdOK_Click();
    void CmdCancelar_Click();

    QLineEdit *m_destino = nullptr; // the keypad's target: the box that last received the focus
};

// The rate prompt's form: the quantity, the amount, the currency (position Moneda − 1, the list then
// disabled) and the rate into a fresh FrmCotiz; shown modally; the four values and Cancelar read
// back. A currency number beyond the list raises ErrorVB 380.
void mostrarFrmCotiz(ModMediosDePago::DatosCotizacion &d);
