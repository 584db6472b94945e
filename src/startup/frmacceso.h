#pragma once
// frmAcceso ("Control de Acceso"): the modal dialog in which the operator gives the server, the
// database, the platform and the application user and password when the program cannot connect or
// log in on its own. Its openers (the database object and the login loop of the start-up road) fill
// it, show it modally, read Aceptar and read the boxes back; "Conectar" itself hands the typed user
// name and password to gUsuarioLogeado and gClaveUsuario.
//
// The platforms offered are the ones this system opens: the embedded database file (the server box
// then reads "SQLITE" and the database box holds the file's path) and a PostgreSQL server.

#include "db/db_dll_ventanas.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmAcceso : public QDialog {
    Q_OBJECT
public:
    explicit frmAcceso(QWidget *parent = nullptr);

    // The entries of CboPlataformaDB.
    enum Plataforma { PlataformaEmbebida = 0, PlataformaServidor = 1 };
    // The server text that names the embedded engine.
    static QString servidorEmbebido() { return QStringLiteral("SQLITE"); }

    QLineEdit *TxtUserId = nullptr;
    QLineEdit *TxtUserPassword = nullptr;
    QLineEdit *TxtDbName = nullptr;
    QLineEdit *TxtServidor = nullptr;
    QComboBox *CboPlataformaDB = nullptr;
    QPushButton *bcAceptar = nullptr;  // "Conectar"
    QPushButton *bcCancelar = nullptr; // "Cancelar", answers Esc

    // True after "Conectar", false after "Cancelar".
    bool Aceptar = false;

    // What an opener does before and after the modal show.
    void llenar(const DatosAcceso &datos);
    void leer(DatosAcceso &datos) const;

    void bcAceptar_Click();
    void bcCancelar_Click();

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void CboPlataformaDB_Click();
};

// Makes the database objects and the start-up road show this dialog.
void instalarFrmAcceso();
