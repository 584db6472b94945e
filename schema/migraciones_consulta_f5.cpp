// The schema migration of the sales form's article search by description: the articles view of the
// lookups made again with the article type, the cost and the first three list prices it shows.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const PreciosDeArticulos = R"(
DROP VIEW VT_MA_ARTICULOS
GO
CREATE VIEW VT_MA_ARTICULOS AS SELECT IDARTICULO, DESCRIPCION, SUSPENDIDO, idTipo, COSTO, PRECIO1, PRECIO2, PRECIO3 FROM V_MA_ARTICULOS
)";

} // namespace

QString Sql::costoYPreciosDeArticulos()
{
    return lotes({PreciosDeArticulos});
}

} // namespace Esquema
