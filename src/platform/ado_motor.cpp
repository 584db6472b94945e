#include "platform/ado_motor.h"

namespace ADODB::interno {

const QString FuenteConexion = QStringLiteral("ADODB.Connection");
const QString FuenteRecordset = QStringLiteral("ADODB.Recordset");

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
    throw ErrorVB(numero, descripcion, fuente);
}

void lanzarError(ErrorsCollection *errores, const Error &e)
{
    if (errores)
        errores->agregar(e);
    throw ErrorVB(e.Number, e.Description, e.Source);
}

Error errorDelMotor(const QString &fuente, const QString &texto, const ErrorClasico &clasico,
                    const QString &estado)
{
    Error e;
    e.Source = fuente;
    e.SQLState = estado;
    e.Number = clasico.numero;
    e.NativeError = clasico.nativo;
    e.Description = clasico.descripcion ? QString::fromUtf16(clasico.descripcion) + QStringLiteral(" (") +
                                              texto.trimmed() + u')'
                                        : texto;
    return e;
}

std::unique_ptr<Controlador> crearControlador(SqlDialecto::Motor motor, const QString &nombreQt)
{
    switch (motor) {
    case SqlDialecto::Motor::SQLite:
        break;
    case SqlDialecto::Motor::PostgreSQL:
        return controladorPostgres(nombreQt);
    }
    return controladorSQLite(nombreQt);
}

} // namespace ADODB::interno
