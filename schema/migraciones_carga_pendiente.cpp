// The schema migration of the load of a picked pending document: the article an order-note line
// stands in for.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// SUSTITUTO_DE: the article that this order-note line replaces; not blank on a substitute line.
QString Sql::cargaDePendientes()
{
    return lotes({R"(
ALTER TABLE V_MV_CPTEINSUMOS ADD SUSTITUTO_DE varchar(25) NULL
)"});
}

} // namespace Esquema
