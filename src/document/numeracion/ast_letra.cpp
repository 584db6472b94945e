// The invoice letter of a sales document from the VAT conditions of the company and the customer.

#include "document/numeracion/ast.h"

#include "platform/errorvb.h"
#include "platform/valor.h"
#include "util/scripts.h"

#include <optional>

namespace {

// VAT-condition codes of the rule.
constexpr double ResponsableInscripto = 1;
constexpr double Monotributo = 5;

// The number a code's leading characters hold; none when it is beyond a double's range (which is
// no condition of the rule).
std::optional<double> condicion(const QString &codigo)
{
    try {
        return Valor::Val(codigo);
    } catch (const ErrorVB &) {
        return std::nullopt;
    }
}

} // namespace

namespace ast {

QDateTime CorteMonotributoLetraA()
{
    return QDateTime(QDate(2021, 7, 1), QTime(0, 0, 0));
}

QString LetraComprobante(const QString &CondIvaEmpresa, const QString &CondIvaCliente)
{
    if (condicion(CondIvaEmpresa) != ResponsableInscripto)
        return QStringLiteral("C");
    const std::optional<double> cliente = condicion(CondIvaCliente);
    if (cliente == ResponsableInscripto)
        return QStringLiteral("A");
    if (cliente == Monotributo)
        return ModGlobal::FechaServidor() >= CorteMonotributoLetraA() ? QStringLiteral("A")
                                                                      : QStringLiteral("B");
    return QStringLiteral("B");
}

} // namespace ast
