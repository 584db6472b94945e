#pragma once
// FrmPideEquivalencia, "Equivalencia": the window of the unit equivalence prompt (the rules are
// Stock::PideEquivalencia). A fresh window for every showing, from the caller's model: Enter accepts,
// Esc cancels and F5 looks the unit up wherever the focus is; the close box changes nothing.
//
//   Stock::fijarMostrarFrmPideEquivalencia(mostrarFrmPideEquivalencia);   // what stock_ui installs

#include "stock/pide_equivalencia.h"

#include <functional>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmPideEquivalencia : public QDialog {
public:
    explicit FrmPideEquivalencia(Stock::PideEquivalencia &modelo, QWidget *parent = nullptr);

    QLabel *lblArticulo = nullptr; // lblArtículo
    QLineEdit *txtUD = nullptr;
    QLineEdit *txtEquiv = nullptr;
    QPushButton *cmdAceptar = nullptr;
    QPushButton *cmdCancelar = nullptr;
    QPushButton *cmdConsultar = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    // Runs a step of the model on the boxes' texts and closes the window when it hid the dialog.
    void paso(const std::function<void()> &accion);
    bool tecla(int key);

    Stock::PideEquivalencia &m_modelo;
};

// Shows a fresh FrmPideEquivalencia over p through the dialog service.
void mostrarFrmPideEquivalencia(Stock::PideEquivalencia &p);
