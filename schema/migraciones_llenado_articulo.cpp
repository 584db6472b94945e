// The unit an article's stock is kept in, which the unit equivalences of a sales line start from, and
// the dimensions a measured article brings to its line (lumber yards).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// UD_STOCK: a unit code in its stored form (right-aligned in four characters); null: none.
// Espesor, Ancho, Largo: thickness, width and length of an article sold by measures (PIDEMEDIDAS).
QString Sql::unidadDeStockDeArticulos()
{
    return QStringLiteral(R"(
ALTER TABLE V_MA_ARTICULOS ADD
  UD_STOCK varchar(4) NULL,
  Espesor float NULL,
  Ancho float NULL,
  Largo float NULL
)");
}

} // namespace Esquema
