#pragma once
// Frm_LoginV ("Introduzca contraseña"): another user takes over the running program without
// restarting it. The operator picks a user of the program and types its password; on success the
// logged-in user and the cash desk of the run become that user's (cambio_usuario.h). The openers
// show it modally and read nothing from it. Every wrong password is logged as a failed login; the
// third one in an opening ends the program, as at start (ModGlobal::DemasiadosIntentos).

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

class Frm_LoginV : public QDialog {
    Q_OBJECT
public:
    explicit Frm_LoginV(QWidget *parent = nullptr);

    QListWidget *LstUsuarios = nullptr; // "Usuarios del Sistema"
    QLineEdit *txtContrasenia = nullptr;
    QPushButton *CmdAceptar = nullptr;  // "&Aceptar", also Enter in txtContrasenia
    QPushButton *CmdCancelar = nullptr; // "Cancelar"

    void CmdAceptar_Click();
    void CmdCancelar_Click();

protected:
    // The window closes only through its two buttons.
    void reject() override {}
    void closeEvent(QCloseEvent *evento) override;

private:
    void Form_Load();

    int m_fallidos = 0; // wrong passwords since the form opened
};

// Shows the form modally: what the "Cambiar de Usuario" commands do.
void MostrarFrm_LoginV(QWidget *padre = nullptr);
