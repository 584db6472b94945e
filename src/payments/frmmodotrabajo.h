#pragma once
// frmModoTrabajo ("Configuración modo de trabajo "): the work mode, the usual document type and the
// electronic-invoice print format of this computer (the rules are payments/modo_trabajo.h). Loaded
// once, it hides itself on Aceptar and on Cancelar; a later opening shows it as it was left.

#include "payments/modo_trabajo.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmModoTrabajo : public QDialog {
public:
    explicit frmModoTrabajo(QWidget *parent = nullptr);

    QLabel *lblcfggral = nullptr;
    std::vector<QRadioButton *> optmodo; // 0 "Modo PUNTO DE VENTA", 1 "Modo completo", 2 general
    std::vector<QRadioButton *> OptTC2;  // 0 "TK", 1 "FP", 2 "eFC", 3 "RM"
    QLineEdit *txtCpteDef = nullptr;
    QRadioButton *OptA4 = nullptr;
    QRadioButton *Opt58 = nullptr;
    QRadioButton *Opt80 = nullptr;
    QRadioButton *OptPersonalizado = nullptr;
    QPushButton *cmdAceptar = nullptr;
    QPushButton *cmdCancelar = nullptr;

    void Form_Load();
    void CmdAceptar_Click();
    void cmdCancelar_Click();
    void OptTC2_Click(int Index);

    // Esc is Cancelar.
    void reject() override;
};
