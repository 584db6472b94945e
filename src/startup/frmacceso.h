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
// The port box shows the port the connection uses: the one of the server text or of the chosen
// registration, else the platform's default (5432 for PostgreSQL, none for the embedded file).
// A ";" cannot travel in the program's connection keys: "Conectar" refuses it in the password,
// database and server boxes, with a message, and the dialog stays.
//
// Beside the boxes the dialog keeps the registered connections of "BASES.TXT" (bases_registradas.h):
// choosing one fills the server, port and database boxes, and the opener connects to it with the
// database login stored with it; "Registrar" tests the typed connection on a connection of its own
// (the program's connection is left as it is) and appends it, saying so and keeping the boxes as
// typed; the first "Conectar" without the file registers the connection it accepts. "Crear Acceso
// Directo" puts a shortcut on the desktop that starts the program with the typed server, database
// and user.

#include "db/db_dll_ventanas.h"
#include "startup/bases_registradas.h"

#include <optional>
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
    // The port a platform connects to when the server text names none ("" for the embedded file).
    static QString puertoPorDefecto(Plataforma plataforma);

    QLineEdit *TxtUserId = nullptr;
    QLineEdit *TxtUserPassword = nullptr;
    QLineEdit *TxtDbName = nullptr;
    QLineEdit *TxtServidor = nullptr;
    QComboBox *CboPlataformaDB = nullptr;
    QLineEdit *TxtPuerto = nullptr;         // the port the connection uses
    QListWidget *lstBases = nullptr;        // "Conexiones registradas"
    QPushButton *bcAceptar = nullptr;       // "Conectar"
    QPushButton *bcCancelar = nullptr;      // "Cancelar", answers Esc
    QPushButton *CmdRegistrar = nullptr;    // "Registrar"
    QPushButton *CmdLineaComando = nullptr; // "Crear Acceso Directo"
    QLabel *lblWeb = nullptr;               // the maker's web address

    // True after "Conectar", false after "Cancelar".
    bool Aceptar = false;

    // What an opener does before and after the modal show. llenar splits a port off the server
    // text into the port box; leer gives the server back with the port shown ("name,port"), or as
    // the opener gave it while server and port are unchanged.
    void llenar(const DatosAcceso &datos);
    void leer(DatosAcceso &datos) const;

    void bcAceptar_Click();
    void bcCancelar_Click();
    void CmdRegistrar_Click();
    void CmdLineaComando_Click();

    // The first-registration rule: without "BASES.TXT", the register command runs.
    void RegistrarBases();
    // Fills lstBases from "BASES.TXT" and chooses its first entry (elegirPrimera) or, keeping the
    // boxes, only selects the entry of the description given.
    void llenarlist(bool elegirPrimera = true, const QString &seleccionar = QString());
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

    // The registration last looked up (its password deciphered, never shown).
    const BasesRegistradas::Registrada &registrada() const { return m_registrada; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CboPlataformaDB_Click();
    // The platform entry, the server box's state and the port box follow the server text; the port
    // box shows `puerto`, or the platform's default when it is empty.
    void plataformaSegunServidor(const QString &puerto = QString());
    void lblWeb_Click();
    // Shows the box's hint (while it is empty), or none while it has the focus.
    void mostrarPista(QLineEdit *caja, bool mostrar);
    // The register command; avisar: tell the operator when the connection was registered.
    void registrar(bool avisar);
    // The boxes hold nothing the connection keys cannot carry; otherwise the operator is told and
    // the box gets the focus.
    bool cajasAdmitidas(std::initializer_list<QLineEdit *> cajas);

    BasesRegistradas::Registrada m_registrada;
    // The boxes as the opener filled them: the server text it gave goes back unchanged while the
    // server and port boxes still show it.
    struct Abridor {
        QString texto;
        QString servidor;
        QString puerto;
    };
    Abridor m_abridor;
    // The registration the operator chose, as its boxes show it, with its database login.
    struct Elegida {
        QString servidor;
        QString puerto;
        QString base;
        QString usuario;
        QString clave;
    };
    std::optional<Elegida> m_elegida;
    QString m_rutaBases;
    bool m_llenandoLista = false;
};

// Makes the database objects and the start-up road show this dialog; part of StartupUi::instalar.
void instalarFrmAcceso();
