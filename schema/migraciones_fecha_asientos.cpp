// The latest accounting entry of a document type at a point of sale, read from the end of an index
// on type, point of sale and date (the date order of the sales invoices).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::fechaDeAsientosPorPuntoDeVenta()
{
    return QStringLiteral(R"(
CREATE INDEX IX_MV_ASIENTOS_FECHA ON MV_ASIENTOS (TC, SUCURSAL, Fecha)
)");
}

} // namespace Esquema
