// The unit an article's stock is kept in, which the unit equivalences of a sales line start from.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// A unit code in its stored form (right-aligned in four characters); null: none.
QString Sql::unidadDeStockDeArticulos()
{
    return QStringLiteral(R"(
ALTER TABLE V_MA_ARTICULOS ADD UD_STOCK varchar(4) NULL
)");
}

} // namespace Esquema
