// The shared objects that users who are not administrators read in place of some tables when the
// company keeps its accounting confidential: views of the same shape named with the prefix SS_.
// Each table gets its view in the migration that creates the table; the cash desks are the first.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::cajasCompartidas()
{
    return QStringLiteral("CREATE VIEW SS_V_TA_CAJAS AS SELECT * FROM V_TA_Cajas");
}

} // namespace Esquema
