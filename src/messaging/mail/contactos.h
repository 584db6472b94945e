#pragma once
// The send form's recipients as contacts: the contact of a known address (the view vt_e_mail), a
// new recipient recorded in MA_CONTACTOS with what the operator typed, its link to an account
// (MA_CONTACTOS_CUENTAS), and a contact's id. Addresses, names and accounts are bound as typed.
//
//   if (auto c = Mensajeria::ContactoDeDireccion(para)) nombre = c->nombre;
//   Mensajeria::GrabarContacto({para, QString(), QString(), QString(), nombre, cargo, celular});

#include <cstdint>
#include <optional>
#include <QString>

namespace Mensajeria {

inline const QString SeleccionMultiple = QStringLiteral("Seleccion Multiple");

struct Contacto {
    QString nombre, cargo, telefono;
};

// The first row of vt_e_mail for the trimmed address; nullopt when it knows none.
std::optional<Contacto> ContactoDeDireccion(const QString &direccion);

struct DatosContacto {
    QString Para;                   // the To box
    QString EMail;                  // the contact's address (empty: the To box)
    QString Cuenta;                 // an account to link it to (empty: none)
    QString NombreCuenta;           // the name when the operator typed none
    QString nombre, cargo, celular; // the contact boxes, hints already taken as empty
};

// A recipient unknown to vt_e_mail is inserted; a known one is updated only when NombreCuenta is
// given; "Seleccion Multiple" records nothing. With an account, the link is written. Failing steps
// go to the general error handler (routine "GrabarContacto"); the statements run through the
// script runner, whose failure it shows.
void GrabarContacto(const DatosContacto &d);

// The IdContacto of the first MA_CONTACTOS row whose address is the trimmed To text or the trimmed
// address; 0 when none (or both are empty).
std::int32_t ObtenerIdContacto(const QString &Para, const QString &EMail);

} // namespace Mensajeria
