#pragma once
// FrmFiltroReposicion, "Seleccione la Familia a Reponer": the window of the replenishment family
// choice (the rules are Stock::FiltroReposicion). A fresh window for every showing, over the
// caller's model: the list, its selection and the check box start from the model; "Aceptar", Enter
// or a double click on a line accept, and the close box counts as "Cancelar".
//
//   Stock::fijarMostrarFiltroReposicion(mostrarFrmFiltroReposicion);   // what stock_ui installs

#include "stock/filtro_reposicion.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class FrmFiltroReposicion : public QDialog {
public:
    explicit FrmFiltroReposicion(Stock::FiltroReposicion &modelo, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QListWidget *lstFamilias = nullptr;
    QCheckBox *chkReponerTodas = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCancelar = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    // Runs a step of the model on the controls' state, and closes the window when it hid the dialog.
    template <typename Accion> void paso(Accion accion);

    Stock::FiltroReposicion &m_modelo;
    bool m_centrada = false;
};

// Shows a fresh FrmFiltroReposicion over r through the dialog service.
void mostrarFrmFiltroReposicion(Stock::FiltroReposicion &r);
