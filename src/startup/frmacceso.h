#pragma once
// frmAcceso ("Control de Acceso"): the modal dialog in which the operator gives the server, the
// database, the platform and the application user and password when the program cannot connect or
// log in on its own. Its openers (the database object and the login loop of the start-up road) fill
// it, show it modally, read Aceptar and read the boxes back; "Conectar" itself hands the typed user
// name and password to gUsuarioLogeado and gClaveUsuario.
//
// The platforms offered are the ones this system opens: the embedded database file (the server box
// then reads "SQLITE" and the database box holds the file's path) and a PostgreSQL server.
//
// Beside the boxes the dialog keeps the registered connections of "BASES.TXT" (bases_registradas.h):
// choosing one fills the server and database boxes; "Registrar" tests the typed connection and
// appends it; the first "Conectar" without the file registers the connection it accepts. "Crear
// Acceso Directo" puts a shortcut on the desktop that starts the program with the typed server,
// database and user.

#include "db/db_dll_ventanas.h"
#include "startup/bases_registradas.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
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
    QLineEdit *TxtPuerto = nullptr;         // the port of a chosen registration; not used to connect
    QListWidget *lstBases = nullptr;        // "Conexiones registradas"
    QPushButton *bcAceptar = nullptr;       // "Conectar"
    QPushButton *bcCancelar = nullptr;      // "Cancelar", answers Esc
    QPushButton *CmdRegistrar = nullptr;    // "Registrar"
    QPushButton *CmdLineaComando = nullptr; // "Crear Acceso Directo"
    QLabel *lblWeb = nullptr;               // the maker's web address

    // True after "Conectar", false after "Cancelar".
    bool Aceptar = false;

    // What an opener does before and after the modal show.
    void llenar(const DatosAcceso &datos);
    void leer(DatosAcceso &datos) const;

    void bcAceptar_Click();
    void bcCancelar_Click();
    void CmdRegistrar_Click();
    void CmdLineaComando_Click();

    // The first-registration rule: without "BASES.TXT", the register command runs.
    void RegistrarBases();
    // Fills lstBases from "BASES.TXT" and chooses its first entry.
    void llenarlist();
    // Looks up the registration of that description; nothing changes when none matches.
    void DatosBase(const QString &nombre);
    // Fills the server, database and port boxes from the entry chosen in lstBases, and empties the
    // user and password boxes.
    void AsignarDatosBase();
    // Empties a blank box and gives it its hint, a placeholder shown while the box is empty and
    // unfocused; the hint is never the box's text.
    void MensajeInicial(QLineEdit *caja);
    // The hint of a box ("" for the password box).
    QString pista(const QLineEdit *caja) const;

    // The registration last looked up (its password deciphered, never shown) and the port kept from it.
    const BasesRegistradas::Registrada &registrada() const { return m_registrada; }
    QString puertoRecordado() const { return m_puerto; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CboPlataformaDB_Click();
    // The platform entry and the server box's state follow the server text.
    void plataformaSegunServidor();
    void lblWeb_Click();
    // Shows the box's hint (while it is empty), or none while it has the focus.
    void mostrarPista(QLineEdit *caja, bool mostrar);

    BasesRegistradas::Registrada m_registrada;
    QString m_puerto;
    // The server box's text as the choice of a registration that carried a port left it.
    QString m_servidorConPuerto;
    QString m_rutaBases;
    bool m_llenandoLista = false;
};

// Makes the database objects and the start-up road show this dialog; part of StartupUi::instalar.
void instalarFrmAcceso();
