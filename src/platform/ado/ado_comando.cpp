#include "platform/ado/ado_comando.h"

#include "platform/estado_global.h"

#include <QHash>
#include <QRegularExpression>

namespace ADODB {

namespace {

using TablaProcedimientos = QHash<QString, Procedimiento>;
KD_GLOBAL(TablaProcedimientos, g_procedimientos);

[[noreturn]] void fallarComando(Connection *cn, long numero, const QString &texto)
{
    if (cn) {
        Error e;
        e.Number = numero;
        e.Description = texto;
        e.Source = QStringLiteral("ADODB.Command");
        cn->Errors().Clear();
        cn->Errors().agregar(e);
    }
    throw ErrorVB(numero, texto, QStringLiteral("ADODB.Command"));
}

// A procedure's name as a PostgreSQL identifier: letters, digits, "_" and "." (schema) only.
bool nombreProcedimientoValido(const QString &nombre)
{
    static const QRegularExpression patron(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return patron.match(nombre).hasMatch();
}

} // namespace

Parameter &Parameters::Item(int i)
{
    if (i < 0 || i >= Count())
        throw ErrorVB(Errores::ElementoNoEncontrado,
                      QStringLiteral("No se encontró el elemento en la colección."),
                      QStringLiteral("ADODB.Parameters"));
    return m_items[size_t(i)];
}

Parameter &Parameters::Item(const QString &nombre)
{
    for (Parameter &p : m_items)
        if (p.Name.compare(nombre, Qt::CaseInsensitive) == 0)
            return p;
    throw ErrorVB(Errores::ElementoNoEncontrado,
                  QStringLiteral("No se encontró el elemento en la colección."),
                  QStringLiteral("ADODB.Parameters"));
}

Parameter Command::CreateParameter(const QString &nombre, int tipo, int direccion, long tamano,
                                   const Valor &valor)
{
    Parameter p;
    p.Name = nombre;
    p.Type = tipo;
    p.Direction = direccion;
    p.Size = tamano;
    p.Value = valor;
    return p;
}

void registrarProcedimiento(const QString &nombre, Procedimiento rutina)
{
    if (rutina)
        g_procedimientos.insert(nombre.toLower(), std::move(rutina));
    else
        g_procedimientos.remove(nombre.toLower());
}

void Command::Execute()
{
    if (!ActiveConnection || ActiveConnection->State() != adStateOpen)
        fallarComando(ActiveConnection, Errores::ConexionInvalida,
                      QStringLiteral("La conexión no se puede usar para realizar esta operación."));
    if (CommandType != adCmdStoredProc)
        fallarComando(ActiveConnection, Errores::OperacionNoPermitida,
                      QStringLiteral("Tipo de comando no admitido."));
    for (Parameter &p : Parameters)
        if (p.esSalida())
            p.Value = Valor::Null();
    Connection &cn = *ActiveConnection;
    const QString nombre = CommandText.trimmed();
    auto vaciarSalidas = [this] {
        for (Parameter &p : Parameters)
            if (p.esSalida())
                p.Value = Valor::Null();
    };
    if (cn.motor() == SqlDialecto::Motor::SQLite) {
        const auto it = g_procedimientos.constFind(nombre.toLower());
        if (it == g_procedimientos.constEnd())
            fallarComando(&cn, Errores::ErrorEnComando,
                          QStringLiteral("No se encontró el procedimiento almacenado '%1'.").arg(nombre));
        ADODB::Parameters copia = Parameters;
        try {
            (*it)(cn, copia);
        } catch (const ErrorVB &e) {
            vaciarSalidas();
            fallarComando(&cn, e.Number, e.Description);
        }
        Parameters = std::move(copia);
        return;
    }
    if (!nombreProcedimientoValido(nombre))
        fallarComando(&cn, Errores::ErrorEnComando,
                      QStringLiteral("No se encontró el procedimiento almacenado '%1'.").arg(nombre));
    QList<Valor> entradas;
    QStringList marcas;
    for (Parameter &p : Parameters)
        if (p.esEntrada()) {
            entradas.append(p.Value);
            marcas.append(QStringLiteral("?"));
        }
    std::shared_ptr<Recordset> rs;
    try {
        rs = cn.Execute(QStringLiteral("SELECT * FROM %1(%2)").arg(nombre, marcas.join(u',')), entradas);
    } catch (const ErrorVB &) {
        vaciarSalidas();
        throw;
    }
    if (!rs || rs->State() != adStateOpen || rs->Eof())
        fallarComando(&cn, Errores::ErrorEnComando,
                      QStringLiteral("El procedimiento almacenado '%1' no devolvió valores.").arg(nombre));
    int columna = 0;
    for (Parameter &p : Parameters) {
        if (!p.esSalida())
            continue;
        if (columna >= rs->FieldCount()) {
            vaciarSalidas();
            fallarComando(
                &cn, Errores::ErrorEnComando,
                QStringLiteral("El procedimiento almacenado '%1' devolvió menos valores que los esperados.")
                    .arg(nombre));
        }
        p.Value = rs->Fields(columna++).Value();
    }
}

} // namespace ADODB
