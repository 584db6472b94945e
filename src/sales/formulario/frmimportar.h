#pragma once
// Two small dialogs of the sales form's menu: FrmImportar ("QR"), where a QR or bar-code reader
// types its text, and FrmInputContrasenia, the password prompt of the money transfer. Both are shown
// through the dialog service (Dialogos::MostrarModal) and read back from their public members.
//
//   FrmImportar frm(this);
//   Dialogos::MostrarModal(&frm);
//   if (frm.Aceptar) usar(frm.txtqr->toPlainText());

#include <optional>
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
    // Esc and the close box: the same as "&Cancelar".
    void reject() override;
};

// The password prompt: a white header band with the padlock and two centred captions over the
// masked entry box; a fixed tool window centred on the screen. Enter accepts; Esc and the close box
// cancel.
class FrmInputContrasenia : public QDialog {
public:
    explicit FrmInputContrasenia(QWidget *parent = nullptr);
    // Asks for a password with the padlock shown: what the operator typed when accepted, nothing when
    // cancelled. The box is blanked before and after.
    static std::optional<QString> Pedir(QWidget *parent);
    bool iAcepto = false;
    QWidget *FrmEncabezado = nullptr;  // the white header band
    QLabel *ImgCandado = nullptr;      // the padlock; the caller shows it
    QLabel *lblDescripcion = nullptr;  // "Ingrese la clave de autorizacion "
    QLabel *Label1 = nullptr;          // "Ingrese la clave de autorizacion para Salir"
    QLabel *ImgPrincipal = nullptr;    // an empty picture place
    QLineEdit *txtfields = nullptr;    // password characters
    QPushButton *CmdAceptar = nullptr; // the default button
    QPushButton *CmdCancelar = nullptr;
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    void reject() override;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    bool m_centrada = false;
};
