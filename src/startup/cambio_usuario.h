#pragma once
// What the change-of-user form (Frm_LoginV) reads and decides: the users of this program to choose
// from, and whether a password lets the chosen one take over the running program.

#include <optional>
#include <QString>
#include <QStringList>

namespace CambioUsuario {

// The system code of this program's users in TA_USUARIOS.
inline constexpr const char *Sistema = "HB316LK";

// The names of this program's users (groups left out), in name order.
QStringList usuarios();

// The user that takes over: the name of its row, trimmed, and its cash desk in the fixed-width code
// form; whether it is an administrator.
struct Aceptado {
    QString nombre;
    QString caja;
    bool administrador = false;
};
// The user's row (name trimmed, this program's system code) when the password matches it, letter
// case not counted; nullopt when there is no row or the password is wrong.
std::optional<Aceptado> comprobar(const QString &nombre, const QString &clave);

// The logged-in run becomes that user's: gUsuarioLogeado, gCaja, and with them the password of the
// run (handed to the suite's programs) and the administrator flag (which tables the data layer
// reads).
void asumir(const Aceptado &usuario, const QString &clave);

} // namespace CambioUsuario
