// The reconciled mark of accounting entry lines.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// An entry line that a later document reconciled (a pending supplier credit note closed by the debit
// note issued to the supplier) carries CONCILIADO = 1; 0 otherwise. The view over the table is made
// again so that it shows the new column.
const char *const LineasConciliadas = R"(
ALTER TABLE MV_ASIENTOS ADD
  CONCILIADO smallint NULL DEFAULT 0
GO
DROP VIEW SS_MV_ASIENTOS
GO
CREATE VIEW SS_MV_ASIENTOS AS SELECT * FROM MV_ASIENTOS
)";

} // namespace

QString Sql::lineasConciliadas()
{
    return QString::fromUtf8(LineasConciliadas).trimmed();
}

} // namespace Esquema
