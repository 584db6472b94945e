#pragma once
// The account a message of the send form goes from, chosen once per load of the form: the
// logged-in user's own (his row of ta_usuarios), completed member by member from the company's
// settings, else the installation's default account (provider "Otro"). The From address of the
// form comes from the user's row, else from the setting "eMail_De".
//
// The password stays as it is kept (enciphered under the installation key) until the send needs it:
// ClaveParaEnviar deciphers it, or takes a password written in clear and writes it back enciphered
// where it came from. Neither an empty nor an enciphered password leaves this routine.
//
//   const Mensajeria::CuentaCorreo c = Mensajeria::CargaCuentaCorreo(gUsuarioLogeado);
//   correo.usuario = c.UsuarioCorreo;
//   correo.clave = Mensajeria::ClaveParaEnviar(c);   // ErrorVB with the reason when it cannot

#include <QString>

namespace Mensajeria {

struct CuentaCorreo {
    // Where the password came from, for writing it back enciphered.
    enum class Origen { Ninguno, Usuario, Ajuste, Predeterminada };

    QString ServidorCorreo; // provider: "Hotmail", "Gmail", "Otro" or another text
    QString UsuarioCorreo;  // mailbox address: the login, the sender and the log's account
    QString ClaveCorreo;    // as kept (enciphered, or clear as written by hand); never shown
    QString ServidorOtro;   // outgoing host for any other provider
    QString CorreoDe;       // From address for an empty De box
    Origen origenClave = Origen::Ninguno;
    QString usuarioFila; // the ta_usuarios row's name, when the password came from it
};

CuentaCorreo CargaCuentaCorreo(const QString &usuario);

// The password to log in with. Raises ErrorVB (Secretos::ErrorSecreto) with the reason when it
// cannot be deciphered or the account has none.
QString ClaveParaEnviar(const CuentaCorreo &cuenta);

} // namespace Mensajeria
