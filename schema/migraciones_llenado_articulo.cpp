// The unit an article's stock is kept in, which the unit equivalences of a sales line start from, and
// the length a measured article brings to its line (lumber yards; thickness and width are the
// article record's own columns).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// UD_STOCK: a unit code in its stored form (right-aligned in four characters); null: none.
// Largo: the length of an article sold by measures (PIDEMEDIDAS).
QString Sql::unidadDeStockDeArticulos()
{
    return QStringLiteral(R"(
ALTER TABLE V_MA_ARTICULOS ADD
  UD_STOCK varchar(4) NULL,
  Largo float NULL
)");
}

} // namespace Esquema
