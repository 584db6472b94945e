// The currency and rate form's rules.

#include "payments/cotizacion_moneda.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "util/formato.h"

#include <optional>

namespace Cotizaciones {

namespace {

std::optional<Moneda> leerImporte(const QString &texto)
{
    const auto invariante = Regional::numeroInvariante(texto.trimmed());
    if (!invariante)
        return std::nullopt;
    try {
        return Moneda::desdeInvariante(*invariante);
    } catch (const ErrorVB &) {
        return std::nullopt;
    }
}

} // namespace

bool esNumerico(const QString &texto)
{
    return leerImporte(texto).has_value();
}

Moneda importeDe(const QString &texto)
{
    return leerImporte(texto).value_or(Moneda(0));
}

QString importeCotizado(const QString &cantidad, const QString &cotizacion)
{
    try {
        return ModGlobal::FmtMoneda(Valor(importeDe(cantidad) * importeDe(cotizacion)), -1);
    } catch (const ErrorVB &) {
        return {};
    }
}

QString rechazoCotizacion(const QString &cotizacion)
{
    if (!esNumerico(cotizacion))
        return RateNoNumerica;
    if (importeDe(cotizacion) == Moneda(0))
        return RateCero;
    return {};
}

QStringList monedas()
{
    QStringList lista;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM TA_MONEDAS  with(nolock)  ORDER BY CODIGO");
    try {
        db.AbrirRecordset(sql, rs);
        while (rs.State() != ADODB::adStateClosed && !rs.Eof()) {
            lista << rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo().trimmed();
            rs.MoveNext();
        }
    } catch (const ErrorVB &) {
        // The list keeps the currencies read so far.
    }
    db.CierraRecordset(rs);
    return lista;
}

} // namespace Cotizaciones
