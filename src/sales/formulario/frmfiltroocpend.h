#pragma once
// FrmFiltroOCPend, "Filtro de OCs Pendientes": the window of the document-number filter (the rules
// are Ventas::FiltroOCPend). A fresh window for every prompt, over the caller's model, shown through
// the dialog service: Enter in a box fills it with zeros and moves on, OK checks and builds Whr,
// "X" and the close box cancel.
//
//   Ventas::MostrarFiltroOCPend mostrar = mostrarFiltroOCPend();
//   bool hayError = false;
//   const QString aplicado = Ventas::PideComprobanteAplicado(mostrar, hayError);

#include "sales/escritura/aplicaciones_cpte.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmFiltroOCPend : public QDialog {
public:
    explicit FrmFiltroOCPend(Ventas::FiltroOCPend &modelo, QWidget *parent = nullptr);

    // Data fields SUCURSAL (4 characters), NUMERO (8), LETRA (1) and TC (4), by the model's order.
    std::vector<QLineEdit *> TxtFields;
    std::vector<QLabel *> lblTitulo;  // 0 the type's label, 1 the hint, 4 the number's label (2, 3 none)
    QPushButton *cmdOK = nullptr;     // "OK"
    QPushButton *cmdCancel = nullptr; // "X"

protected:
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void leer();
    void mostrar();
    template <typename Accion> void paso(Accion accion);

    Ventas::FiltroOCPend &m_modelo;
    bool m_centrada = false;
};

// Shows a fresh FrmFiltroOCPend over f, modally, and leaves its boxes and Whr in f.
Ventas::MostrarFiltroOCPend mostrarFiltroOCPend();
