#pragma once
// FrmAsociarOTRM, "Asociar OT a RM": the operator types a work order's and a delivery note's
// identifiers and "Asociar" links them (Visor::AsociarOTRM); the result goes to the status line and
// the dialog stays open for the next link. Shown modally by the viewer, which reads nothing back.
//
//   FrmAsociarOTRM f(this);
//   Dialogos::MostrarModal(&f);

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmAsociarOTRM : public QDialog {
public:
    explicit FrmAsociarOTRM(QWidget *parent = nullptr);

    QLineEdit *txtOT = nullptr;
    QLineEdit *txtRM = nullptr;
    QLabel *lblEstado = nullptr;
    QPushButton *cmdAsociar = nullptr;

    void cmdAsociar_Click();
};
