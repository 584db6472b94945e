/*
 * Turns failures of the data layer into errors its callers can catch, and picks the driver of an
 * engine. An engine's failure is first made into an Error by errorDelMotor, which raises nothing;
 * lanzarError then records such an Error and throws it, while lanzar does both from loose values.
 */
#include "platform/ado/ado_motor.h"

namespace ADODB::interno {

const QString FuenteConexion = QStringLiteral("ADODB.Connection");
const QString FuenteRecordset = QStringLiteral("ADODB.Recordset");

// Recorded before the throw, which ends the function; with a null `errores` it is only thrown.
// `estado` reaches the collection alone, as the exception is not given it.
void lanzar(ErrorsCollection *errores, long numero, const QString &descripcion, const QString &fuente,
            long nativo, const QString &estado)
{
    if (errores) {
        Error e;
        e.Number = numero;
        e.NativeError = nativo;
        e.Description = descripcion;
        e.Source = fuente;
        e.SQLState = estado;
        errores->agregar(e);
    }
    ErrorVB falla(numero, descripcion, fuente);
    falla.NativeError = nativo;
    throw falla;
}

void lanzarError(ErrorsCollection *errores, const Error &e)
{
    if (errores)
        errores->agregar(e);
    ErrorVB falla(e.Number, e.Description, e.Source);
    falla.NativeError = e.NativeError;
    throw falla;
}

Error errorDelMotor(const QString &fuente, const QString &texto, const ErrorClasico &clasico,
                    const QString &estado)
{
    Error e;
    e.Source = fuente;
    e.SQLState = estado;
    e.Number = clasico.numero;
    e.NativeError = clasico.nativo;
    // A failure is never without a description, whatever the driver gave.
    const QString propio = texto.trimmed();
    // The classic description wins, with the driver's trimmed text in parentheses: "A" and " b "
    // give "A (b)". With neither, the state is shown, if there is one.
    if (clasico.descripcion)
        e.Description = QString::fromUtf16(clasico.descripcion) +
                        (propio.isEmpty() ? QString() : QStringLiteral(" (") + propio + u')');
    else if (!propio.isEmpty())
        e.Description = texto;
    else
        e.Description = QStringLiteral("El proveedor informó un error sin descripción%1.")
                            .arg(estado.isEmpty() ? QString() : QStringLiteral(" (código %1)").arg(estado));
    return e;
}

std::unique_ptr<Controlador> crearControlador(SqlDialecto::Motor motor, const QString &nombreQt)
{
    // A value outside the enumerators also falls through to SQLite.
    switch (motor) {
    case SqlDialecto::Motor::SQLite:
        break;
    case SqlDialecto::Motor::PostgreSQL:
        return controladorPostgres(nombreQt);
    }
    return controladorSQLite(nombreQt);
}

} // namespace ADODB::interno
