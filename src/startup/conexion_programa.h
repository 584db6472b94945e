#pragma once
// The company database the program is started on, given as a connection string (the KD_CONEXION
// setting of the environment, or --conexion on the command line), and the server password that
// goes with it. A password never travels on the command line, where every local user sees it in the
// process list: a string given there with a password is refused, and a server string without one
// has its password asked to the operator.
//
//   if (const QString no = ConexionPrograma::rechazoClaveEnLinea(cadena); !no.isEmpty()) { ... }
//   const std::optional<QString> clave = ConexionPrograma::claveServidor(cadena);
//   if (!clave) return 1; // the operator cancelled
//   cn.Open(cadena, QString(), *clave);

#include <optional>
#include <QString>

namespace ConexionPrograma {

// The message that refuses a connection string given on the command line when it carries a
// password; empty text when it carries none. Raises ErrorVB for a string of no engine here.
QString rechazoClaveEnLinea(const QString &cadena);

// The password to open the connection string with: its own when it has one (empty for an embedded
// database); for a server string without one, the password asked to the operator (masked; an empty
// answer goes on without one, for servers that need none). A ";" is refused, since the connection
// strings built from it cannot carry it. nullopt when the operator cancels. Raises ErrorVB for a
// string of no engine here.
std::optional<QString> claveServidor(const QString &cadena);

} // namespace ConexionPrograma
