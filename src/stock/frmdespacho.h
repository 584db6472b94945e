#pragma once
// FrmDespacho, "Información del Despacho": the window of the import dispatch data of a lot (the
// rules are Stock::InfoDespacho). A fresh window for every showing, loaded from the caller's model; F2
// accepts from any box, F5 looks the origin up, Enter validates a box and moves on. "&Cancelar" is no
// cancel button: Esc does nothing, and the close box neither accepts nor cancels.
//
//   Stock::fijarMostrarFrmDespacho(mostrarFrmDespacho);   // what stock_ui installs

#include "stock/despacho.h"

#include <functional>
#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmDespacho : public QDialog {
public:
    explicit FrmDespacho(Stock::InfoDespacho &modelo, QWidget *parent = nullptr);

    std::vector<QLineEdit *> TxtFields; // in the model's order
    QLabel *LblNumero = nullptr;        // Label5(4)
    QLabel *LblOrigen = nullptr;        // Label5(0)
    QLabel *LblAduana = nullptr;        // Label5(1)
    QLabel *LblDesc = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdConsultar = nullptr;
    QPushButton *CmdCancelar = nullptr;

    QLineEdit *campo(const QString &DataField) const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Form_Load();
    // Runs a step of the model on the boxes' texts, shows what it changed, and closes the window
    // when it hid the dialog.
    void paso(const std::function<void()> &accion);
    // The model's boxes, labels and buttons shown.
    void mostrar();
    void consultar();
    // Enter in a box: validated, and the focus moves on.
    void enter(QLineEdit *caja);

    Stock::InfoDespacho &m_modelo;
};

// Shows a fresh FrmDespacho over d through the dialog service.
void mostrarFrmDespacho(Stock::InfoDespacho &d);
