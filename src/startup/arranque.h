#pragma once
// The connect-and-login road: every window that can be the program's first window calls
// ModGlobal::IniciarAplicacion first thing. It reads the connection keys of the command line (or
// the connection INI file), opens the main database object, loads the business settings, checks
// the application user against TA_USUARIOS (with up to three attempts in the connection dialog)
// and writes the access-log row. A failure the operator cannot repair ends the program at once
// (Programa::terminarYa), after writing it to KDERR.LOG.
//
// Two credential pairs never mix: the application user (gUsuarioLogeado, gClaveUsuario) is checked
// against the users table; the database login of the connection is a setting of the installation
// (fijarLoginInstalacion), never built into the program.
//
// The road has no widgets: the connection dialog is reached through VentanasDB (db_dll_ventanas.h),
// which startup_ui fills with frmAcceso, and the progress notice through AvisosProgreso
// (util/avisoprogreso.h), which the program fills with its notice window. The notice ("Conectando
// Base de Datos") shows only while a connection of the road is being opened, never behind a dialog.

#include "db/modglobal_sesion.h"

#include <cstdint>
#include <optional>
#include <QString>

class Valor;

namespace ModGlobal {

// ---- Globals of the logged-in run (they live until the program ends) ----------------------------
// gUsuarioLogeado, gClaveUsuario and gCaja are the data layer's (db/modglobal_sesion.h), gParametroAdicional
// the utilities' (util/globales.h).

// INI section of this machine and operating-system user: "MACHINE|USER", at most 50 characters.
extern QString gSeccionIni;
// That section's name as the road computes it, before or without a login.
QString SeccionIniDelPuesto();
// "FlatToolbars" of that section (default 1): the style of each form's command bars.
extern int gEstiloBarra;
// The Administrador flag of the logged-in user's row (copied to DB_Dll::gEsAdmin).
extern bool gUsuarioAdministrador;
// "DSN=<database>; UID=<login>; PWD=<password>": the connection text handed to the report object.
// Holds the database password: never log or show it.
extern QString gConexionODBC;
// Colours of a text box while it has the focus (red in the low byte): reset to white back and black
// letters by every run of the road, then replaced by the settings "CFondo" and "CLetra".
extern std::int32_t gColorFondoFoco;
extern std::int32_t gColorLetraFoco;
// The program's help file.
extern QString gArchivoAyuda;

// ---- The command line ----------------------------------------------------------------------------

// The connection keys of a command line. A key that is absent is nullopt (its absent-key rule is
// the road's).
struct LineaComando {
    std::optional<QString> ParametroAdicional;
    std::optional<QString> Menu; // accepted, no effect
    std::optional<QString> Server;
    std::optional<QString> DbName;
    std::optional<QString> Usuario;
    std::optional<QString> UsuarioLogeado;
    std::optional<QString> Password;
    std::optional<QString> Caja;
};

// The value of one key in a line of items "key = value ;" in any order. The key is matched as a
// whole key (without regard to case) at the start of an item: at the beginning of the line or
// after a ";", blanks allowed, and followed by a blank, "=", ";" or the end of the line, so
// "@Usuario" never matches inside "@UsuarioLogeado". Only the "=" after the key is dropped (a
// value may hold "="); the value runs to the next ";" or, for the last item, to the end of the
// line, and is trimmed. The first item of the key wins; nullopt when there is none.
std::optional<QString> ValorClaveLinea(const QString &linea, const QString &clave);
// Every connection key of a line.
LineaComando LeerLineaComando(const QString &linea);
// The process's own command line: its arguments, joined by blanks.
QString LineaComandoProceso();
// Whether a value can travel as the value of a key (and inside a connection string): a ";" would
// end it there. Where an operator types such a value, a value that cannot is refused with
// MensajePuntoYComa, naming what was typed ("La clave").
bool ValorAdmitidoEnClaves(const QString &valor);
QString MensajePuntoYComa(const QString &que);

// The bare server name: what follows the first "/" when there is one, then what precedes the first
// ":" of that. "tcp/srv01:1433" gives "srv01", "a/b/c" gives "b/c"; no trimming, no case change.
QString NombreServidor(const QString &Servidor);

// ---- The installation's settings ------------------------------------------------------------------

// The database logins of the installation: the main database's login, and the statistics
// database's. Extendido is added to the connection strings the main object builds (for instance
// "Schema=name;" and the TLS keys "SslMode=verify-full;SslRootCert=file;" on a PostgreSQL server). Kept by
// the program's start from its own configuration; empty until then.
struct LoginInstalacion {
    QString usuario;
    QString clave; // never logged or shown
    QString extendido;
    QString usuarioEstadisticas;
    QString claveEstadisticas;
};
void fijarLoginInstalacion(const LoginInstalacion &login);
const LoginInstalacion &loginInstalacion();

// ---- The road ------------------------------------------------------------------------------------

// Brings the program to a usable state (see the top of this file). LeeIni: read the connection
// section of "HB316lk.INI" when the command line is empty. LineaComando: the line to parse; empty
// takes the process's own. A line without "@Password" takes the user's password from the
// environment variable KD_CLAVE when it is set (the launcher of the suite hands it there). ConnString: a
// connection string to use as it is; empty lets the database object build it (set here for Oracle). lCursor:
// the cursor location of the main connection. The keys SslMode and SslRootCert of the same INI section
// (whatever LeeIni says) are added to the connection strings the main object builds, after those of
// the installation's login (which win).
void IniciarAplicacion(bool LeeIni, const QString &LineaComando, QString &ConnString, long lCursor);

// Failed logins. Each failed attempt is written to the document action log (RegistraIntentoFallido).
// The login loop of the road, after the check of the user given, and the change of user allow
// IntentosInicioSesion attempts; after the last failed one, DemasiadosIntentos tells the operator
// "Demasiados intentos para iniciar sesión!" and ends the program at once.
inline constexpr int IntentosInicioSesion = 3;
void RegistraIntentoFallido();
[[noreturn]] void DemasiadosIntentos();

// True when Usuario names a user of this system whose stored password matches Clave (letter case
// not counted). Only then are gUsuarioLogeado, gUsuarioAdministrador and DB_Dll::gEsAdmin set. A
// failing read raises to the caller. A name that holds a NUL is an invalid user (false). Every check
// does the work of one password hash, an unknown user's too, so the time of the answer does not tell
// whether the name exists.
bool ValidaUsuario(const QString &Usuario, const QString &Clave);

// Whether a password matches the PassWord column of a TA_USUARIOS row: the column keeps a salted hash
// of the password in capitals, so letter case does not count; a user without a stored password
// enters with an empty one (after the work of a hash, as the others).
bool ClaveUsuarioCoincide(const QString &guardada, const QString &Clave);

// A flag column of a TA_USUARIOS row (Administrador, ADMINCENTRAL): a null or blank value is false; a
// value that is no flag raises error 13.
bool BanderaUsuario(const Valor &valor);

} // namespace ModGlobal
