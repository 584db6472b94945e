#pragma once
// The two windows the database object opens, behind hooks so the data layer needs no widgets:
// - the connection dialog frmAcceso, run modally by OpenServerADODB when the operator must enter
//   or correct the server and database (startup_ui installs the real form: StartupUi::instalar);
// - the reconnection window frmReconectar, shown without blocking while the connection is being
//   repaired (db_ui installs the real form: DbUi::instalar).
// Beside them, what is shown while a connection opens (the start-up road shows its progress notice).
// In the program, which requires its hooks, reaching either without it installed is an error naming
// the hook ("VentanasDB::dialogoAcceso", "VentanasDB::fabricaReconectar").

#include <functional>
#include <memory>
#include <QString>

// What the connection dialog is filled with and what it gives back.
struct DatosAcceso {
    QString TxtDbName;
    QString TxtServidor;
    QString TxtUserId;
    QString TxtUserPassword; // the box masks it; never logged or shown elsewhere
    int CboPlataformaDB = 0; // the entry selected: 0 "SQL Server", any other Oracle
    bool Aceptar = false;    // the operator accepted
    // The database login stored with the registered connection the operator chose, while the server,
    // port and database boxes still show that registration: the opener connects with it. False: the
    // opener keeps the login it holds.
    bool LoginRegistrado = false;
    QString LoginUsuario{};
    QString LoginClave{}; // never logged or shown
};

// The reconnection window as the reconnection loop drives it. Cancelar and Reintentar carry the
// operator's choice ("Cerrar Sistema" and "Reintentar") to the loop.
class VentanaReconectar {
public:
    virtual ~VentanaReconectar() = default;
    bool Cancelar = false;
    bool Reintentar = false;
    virtual void ponerMensaje(const QString &texto) = 0;   // lblMensaje
    virtual void ponerProgreso(int valor) = 0;             // prgIntentos, 0 to 100
    virtual void habilitarReintentar(bool habilitado) = 0; // CmdReintentar
    virtual void mostrar() = 0;                            // shown without blocking the program
    virtual void refrescar() = 0;
};

namespace VentanasDB {

// Runs the connection dialog modally on the data given; it sets Aceptar and the typed values.
// Without a dialog installed the operator cannot be asked: Aceptar stays false (as cancelled).
using DialogoAcceso = std::function<void(DatosAcceso &)>;
DialogoAcceso fijarDialogoAcceso(DialogoAcceso dialogo);
void correrDialogoAcceso(DatosAcceso &datos);

// Makes the reconnection window (loading it); destroying it unloads it. Without a factory
// installed a window that shows nothing stands in.
using FabricaReconectar = std::function<std::unique_ptr<VentanaReconectar>()>;
FabricaReconectar fijarFabricaReconectar(FabricaReconectar fabrica);
std::unique_ptr<VentanaReconectar> crearVentanaReconectar();

// What is shown while OpenServerADODB opens a connection: called with true right before the
// connection is opened and with false right after, whatever came of it and before any message about
// it; so nothing it shows stands behind a dialog. None installed (the default): nothing is shown.
using AvisoApertura = std::function<void(bool abriendo)>;
AvisoApertura fijarAvisoApertura(AvisoApertura aviso);
void avisarApertura(bool abriendo);

} // namespace VentanasDB
