// The company database the program is started on and its server password.

#include "startup/conexion_programa.h"

#include "platform/ado/ado.h"
#include "platform/ui/dialogos.h"

namespace ConexionPrograma {

namespace {

const QString Titulo = QStringLiteral("Conexión con el servidor");

} // namespace

// Reads the string with the same parser as claveServidor, so both agree on what counts as a
// password in it. The message never repeats the password.
QString rechazoClaveEnLinea(const QString &cadena)
{
    if (ADODB::leerCadenaConexion(cadena).clave.isEmpty())
        return QString();
    return QStringLiteral("La clave del servidor no se da en la línea de comandos, donde cualquier usuario "
                          "del equipo la ve en la lista de procesos.\r\nDé la cadena de conexión en la "
                          "variable KD_CONEXION, o déjela sin la clave y el programa la pedirá.");
}

// Callers must tell nullopt from an empty text: the first means cancelled, the second means open
// without a password.
std::optional<QString> claveServidor(const QString &cadena)
{
    const ADODB::DatosConexion datos = ADODB::leerCadenaConexion(cadena);
    // Only a PostgreSQL string without a password leads to the question; any other returns what it
    // carries, even if empty.
    if (datos.motor != SqlDialecto::Motor::PostgreSQL || !datos.clave.isEmpty())
        return datos.clave;
    // Names the user, server, port and database, for example "ana", "srv", 5432 and "ventas", so
    // the operator knows which password is wanted.
    const QString pregunta = QStringLiteral("Clave del usuario %1 en el servidor %2:%3, base %4:")
                                 .arg(datos.usuario, datos.servidor)
                                 .arg(datos.puerto)
                                 .arg(datos.baseDatos);
    for (;;) {
        bool cancelado = false;
        const QString clave = Dialogos::InputBox(pregunta, Titulo, QString(), true, &cancelado);
        if (cancelado)
            return std::nullopt;
        if (!clave.contains(u';'))
            return clave;
        Dialogos::MsgBox(QStringLiteral("La clave no puede contener \";\": la conexión no la puede llevar."),
                         vbExclamation, Titulo);
    }
}

} // namespace ConexionPrograma
