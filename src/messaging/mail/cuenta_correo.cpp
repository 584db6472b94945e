/*
 * Gathers the mail account to send with and yields its password in clear. CargaCuentaCorreo fills
 * each value from the user's row, then from the settings, and takes a default account from an INI
 * file when no mail user was found. It also notes where the password came from. ClaveParaEnviar
 * relies on that origin: it deciphers a stored password, or enciphers a plain one back into the
 * place it was read from, so origin and password must change together.
 */
#include "messaging/mail/cuenta_correo.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "messaging/mail/estado_envio.h"
#include "platform/errorvb.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"

namespace Mensajeria {

namespace {

const QString QueClave = QStringLiteral("la clave del correo");

// Blanks alone count as missing, so a field holding only spaces falls through to the next source.
bool falta(const QString &v)
{
    return v.trimmed().isEmpty();
}

QString iniPredeterminada(const char *clave)
{
    return gDLL_Inis()
        .LeerIni(QString::fromLatin1(ArchivoCuentaPredeterminada),
                 QString::fromLatin1(SeccionCuentaPredeterminada), QString::fromLatin1(clave))
        .trimmed();
}

} // namespace

CuentaCorreo CargaCuentaCorreo(const QString &usuario)
{
    CuentaCorreo c;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    // The call also opens the row in rs, which the reads below use; a user with no row keeps empty
    // values and goes on to the settings.
    if (db.ExisteEnTabla(QStringLiteral("ta_usuarios"), usuario, QStringLiteral("nombre"), &rs)) {
        const auto texto = [&rs](const char *columna) {
            return ToziJix2::ValorNoNulo(rs.Fields(QString::fromLatin1(columna)).Value()).textoNoNulo();
        };
        c.ServidorCorreo = texto("eMail_Server");
        c.UsuarioCorreo = texto("email_usuario");
        c.ClaveCorreo = texto("email_Password");
        c.ServidorOtro = texto("email_ServerOtro");
        c.CorreoDe = texto("email_de");
        if (!falta(c.ClaveCorreo)) {
            c.origenClave = CuentaCorreo::Origen::Usuario;
            // The name as the row holds it, kept so that the enciphered password is later written
            // back to that same row.
            c.usuarioFila = texto("nombre");
        }
    }
    // Each value is completed on its own, so one account can mix sources: a server from the user's
    // row and a mail user from the settings.
    const auto completa = [](QString &miembro, const char *ajuste) {
        if (falta(miembro))
            miembro = ModGlobal::Cfg(QString::fromLatin1(ajuste)).trimmed();
    };
    completa(c.ServidorCorreo, "email_server");
    completa(c.UsuarioCorreo, "email_usuario");
    // Not done through the helper because the origin has to follow the password. A row with a mail
    // user but no password takes the setting's, and the origin becomes Ajuste.
    if (falta(c.ClaveCorreo)) {
        c.ClaveCorreo = ModGlobal::Cfg(QStringLiteral("email_password")).trimmed();
        c.origenClave = falta(c.ClaveCorreo) ? CuentaCorreo::Origen::Ninguno : CuentaCorreo::Origen::Ajuste;
    }
    completa(c.ServidorOtro, "eMail_OtroServer");
    // With no mail user in the row or the settings, server, user and password are replaced as a
    // set, even a password already found: it would not belong to the default user.
    if (falta(c.UsuarioCorreo)) {
        c.ServidorCorreo = QStringLiteral("Otro");
        c.UsuarioCorreo = iniPredeterminada(ClaveUsuarioPredeterminado);
        c.ClaveCorreo = iniPredeterminada(ClaveClavePredeterminada);
        c.ServidorOtro = iniPredeterminada(ClaveServidorPredeterminado);
        c.origenClave = CuentaCorreo::Origen::Predeterminada;
        c.usuarioFila.clear();
    }
    completa(c.CorreoDe, "eMail_De");
    return c;
}

// Returns the password in clear or throws; it never returns a blank one. The account passed in is
// not changed, so it goes on holding the stored form.
QString ClaveParaEnviar(const CuentaCorreo &cuenta)
{
    const QString guardada = cuenta.ClaveCorreo.trimmed();
    if (guardada.isEmpty()) {
        // Where a user, the company or the installation gives the account (CargaCuentaCorreo).
        const QString donde = QStringLiteral(
            "el usuario del programa (email_usuario, email_Password), los ajustes «email_usuario» y "
            "«email_password» o, en HB316lk.INI, «CorreoPredeterminadoUsuario» y «CorreoPredeterminadoClave» "
            "de [Instalacion]");
        const QString usuario = cuenta.UsuarioCorreo.trimmed();
        throw ErrorVB(
            Secretos::ErrorSecreto,
            usuario.isEmpty()
                ? QStringLiteral("No hay una cuenta de correo configurada (ni usuario ni clave). "
                                 "Cárguela en ") +
                      donde + u'.'
                : QStringLiteral("La cuenta de correo «%1» no tiene clave configurada. Cárguela en ")
                          .arg(usuario) +
                      donde + u'.');
    }
    // An enciphered password that cannot be deciphered raises an error here, so the enciphered
    // text is never used as the password.
    if (Secretos::pareceCifrado(guardada))
        return Secretos::descifrarOFallar(guardada, QueClave);
    // Written in clear by hand: enciphered in its place, where this workstation holds the key.
    if (Secretos::tieneClaveInstalacion()) {
        const QString cifrada = Secretos::cifrar(guardada, Secretos::Ambito::Instalacion);
        switch (cuenta.origenClave) {
        case CuentaCorreo::Origen::Usuario: {
            ADODB::Guion g{{QStringLiteral("UPDATE ta_usuarios SET email_Password = ? WHERE nombre = ?"),
                            {Valor(cifrada), Valor(cuenta.usuarioFila)}}};
            gDB_Dll().gCnn().Execute(g);
            break;
        }
        case CuentaCorreo::Origen::Ajuste:
            ModGlobal::GrabaDfg(QStringLiteral("email_password"), Valor(cifrada));
            break;
        case CuentaCorreo::Origen::Predeterminada:
            gDLL_Inis().GuardarIni(QString::fromLatin1(ArchivoCuentaPredeterminada),
                                   QString::fromLatin1(SeccionCuentaPredeterminada),
                                   QString::fromLatin1(ClaveClavePredeterminada), cifrada);
            break;
        // CargaCuentaCorreo gives this origin only with a blank password, which has already thrown
        // above.
        case CuentaCorreo::Origen::Ninguno:
            break;
        }
    }
    // The clear text is returned, not the new enciphered form; the next load reads the enciphered
    // one and takes the deciphering path.
    return guardada;
}

} // namespace Mensajeria
