#pragma once
// Two small dialogs of the sales form's menu: FrmImportar ("QR"), where a QR or bar-code reader
// types its text, and FrmInputContrasenia, the password prompt of the money transfer. Both are shown
// through the dialog service (Dialogos::MostrarModal) and read back from their public members.
//
//   FrmImportar frm(this);
//   Dialogos::MostrarModal(&frm);
//   if (frm.Aceptar) usar(frm.txtqr->toPlainText());

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmImportar : public QDialog {
public:
    explicit FrmImportar(QWidget *parent = nullptr);
    bool Aceptar = false;
    QPlainTextEdit *txtqr = nullptr;
    QPushButton *CmdAceptar = nullptr;  // "F2 -  &Aceptar", also F2
    QPushButton *CmdCancelar = nullptr; // "&Cancelar"
    void CmdAceptar_Click();
    void CmdCancelar_Click();
};

class FrmInputContrasenia : public QDialog {
public:
    explicit FrmInputContrasenia(QWidget *parent = nullptr);
    bool iAcepto = false;
    QLabel *ImgCandado = nullptr;
    QLineEdit *txtfields = nullptr; // password characters
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCancelar = nullptr;
    void CmdAceptar_Click();
    void CmdCancelar_Click();
};
