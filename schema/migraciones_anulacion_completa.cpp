// The schema migration of the complete deletion of an annulled document: the links and the entry
// rows are found by the parts of the document's key (type, point of sale, number, letter), as the
// applying document and as the applied one, and the entry rows generated from a supplier note by
// their origin.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const IndicesAnulacion = R"(
CREATE INDEX IX_MV_APLICACION_PARTES ON MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA)
GO
CREATE INDEX IX_MV_APLICACION_PARTES_ORIGEN ON MV_APLICACION (TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN)
GO
CREATE INDEX IX_MV_ASIENTOS_ORIGEN ON MV_ASIENTOS (TC_ORIGEN, CPTE_ORIGEN)
)";

} // namespace

QString Sql::anulacionCompleta()
{
    return lotes({IndicesAnulacion});
}

} // namespace Esquema
