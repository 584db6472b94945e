#pragma once
// The run globals of the logged-in session that the data layer reads. The start-up road sets them
// (user check, connection dialog, settings loaded at start); they live until the program ends
// (EstadoGlobal puts them back to the state before any login).

#include <QString>

namespace ModGlobal {

// The name of the application user and the password given for that user (as typed or passed).
// Never written to a log or shown.
extern QString gUsuarioLogeado;
extern QString gClaveUsuario;
// The environment variable in which a program of the suite hands that password to the program it
// starts (never on the command line, where every local user sees it in the process list).
inline constexpr char VariableClave[] = "KD_CLAVE";
// The connection string the program was started with in the environment variable KD_CONEXION (it may
// carry the database password): taken out of the environment once read, so that no program started
// later inherits it, and handed again only to the suite's own programs. Never written to a log or
// shown.
inline constexpr char VariableConexion[] = "KD_CONEXION";
extern QString gConexionEntorno;
// Cash desk of this run: the "@Caja" value; "1" when the command line has none.
extern QString gCaja;
// True when the setting SS_CONFIDENCIALIDAD of group "DATOS" read "SI" at start: the accounting
// entries of non-administrators are read through their shared synonym too.
extern bool gConfidencialidad;

} // namespace ModGlobal
