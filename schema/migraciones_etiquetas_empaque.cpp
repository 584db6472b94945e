// The primary labels of the packing station write the description of their cut (up to 100
// characters) into the romaneo work table's CLASIF2. SQLite keeps a longer text as it comes.
#include "schema/migraciones.h"

namespace Esquema {

QStringList Sql::descripcionEtiquetaPrimariaPostgres()
{
    return {QStringLiteral("ALTER TABLE v_mv_tropa_aux ALTER COLUMN clasif2 TYPE varchar(100)")};
}

} // namespace Esquema
