// The operating-date window: the range of dates on which documents may be entered, held in two
// settings that are read at every call.

#include "document/numeracion/ast.h"

#include "platform/regional.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"

#include <exception>
#include <optional>

namespace {

const QString TituloAviso = QStringLiteral("AVISO AL OPERADOR");

// The bound a setting holds: its date (day first), at the time of day its text holds; none when
// the setting cannot be read or is not a date.
std::optional<QDateTime> limiteFecha(const QString &clave)
{
    try {
        return Regional::leerFecha(ModGlobal::Cfg(clave, nullptr, QStringLiteral("DATOS")));
    } catch (const std::exception &) { // ErrorVB too
        return std::nullopt;
    }
}

// A bound, or the warning about its setting and the zero date in its place.
QDateTime limiteOAviso(const QString &clave, const QString &aviso)
{
    if (const std::optional<QDateTime> f = limiteFecha(clave))
        return *f;
    Dialogos::MsgBox(aviso, vbOKOnly + vbCritical, TituloAviso);
    return QDateTime(Regional::fechaCero(), QTime(0, 0));
}

} // namespace

namespace ast {

bool ValidaFechaOperativa(const QDateTime &Fecha)
{
    const QDateTime desde =
        limiteOAviso(QStringLiteral("FECHAOPERDESDE"),
                     QStringLiteral("Verifique la configuracion FECHA DESDE en Fechas Operativas Posibles"));
    const QDateTime hasta =
        limiteOAviso(QStringLiteral("FECHAOPERHASTA"),
                     QStringLiteral("Verifique la configuracion FECHA HASTA en Fechas Operativas Posibles"));
    return Fecha >= desde && Fecha <= hasta;
}

} // namespace ast
