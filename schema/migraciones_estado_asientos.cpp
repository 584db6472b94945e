// The state of accounting entry lines: the lines of a document that a supplier-return note came from
// are open again (0) once that note is reversed. The view over the table is made again so that it
// shows the new column.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::estadoDeAsientos()
{
    return QStringLiteral(R"(
ALTER TABLE MV_ASIENTOS ADD ESTADO int NULL
GO
DROP VIEW SS_MV_ASIENTOS
GO
CREATE VIEW SS_MV_ASIENTOS AS SELECT * FROM MV_ASIENTOS
)")
        .trimmed();
}

} // namespace Esquema
