#pragma once
// FrmFiltrosCarga, "Filtros de Carga": the window of the article loading filters (the rules are
// Stock::FiltrosCarga). A fresh window for every showing, over the caller's model: the boxes start
// from its texts and hand it every step; the window closes once a button hid the dialog, and its
// close box counts as "&Cancelar".
//
//   Stock::fijarMostrarFiltrosCarga(mostrarFrmFiltrosCarga);   // what stock_ui installs

#include "stock/filtros_carga.h"

#include <functional>
#include <QDialog>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmFiltrosCarga : public QDialog {
public:
    explicit FrmFiltrosCarga(Stock::FiltrosCarga &modelo, QWidget *parent = nullptr);

    // ---- Controls ------------------------------------------------------------------------------
    std::vector<QLineEdit *> txtFields; // by the model's order; each carries its DataField and Tag
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *lblArt = nullptr;
    QLabel *lblEspecial = nullptr;
    QGroupBox *FrmEspecial = nullptr;
    QPushButton *cmdAceptar = nullptr;
    QPushButton *cmdConsultar = nullptr;
    QPushButton *cmdCancelar = nullptr;
    QPushButton *cmdFiltrosFlias = nullptr;

    // The box of a DataField (any case).
    QLineEdit *campo(const QString &DataField) const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void Form_Load();
    // Runs a step of the model on the boxes' texts, and closes the window when it hid the dialog.
    void paso(const std::function<void()> &accion);
    void consultar(bool devolverFoco);

    Stock::FiltrosCarga &m_modelo;
    bool m_centrada = false;
};

// Shows a fresh FrmFiltrosCarga over f through the dialog service.
void mostrarFrmFiltrosCarga(Stock::FiltrosCarga &f);
