// The order-note lines still to prepare, which the print of a delivery note made from the order
// note lists after its own lines.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// VT_V_MV_Insumos_NPPendiente: the article lines of order notes whose prepared quantity is below the
// ordered one (a missing quantity counts 0).
const char *const VistaPendientes = R"(
CREATE VIEW VT_V_MV_Insumos_NPPendiente AS
SELECT ID, TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Cantidad, Cantidadpreparada
FROM V_MV_CPTEINSUMOS
WHERE TC = 'NP' AND COALESCE(Cantidadpreparada, 0) < COALESCE(Cantidad, 0)
)";

} // namespace

QString Sql::insumosPendientesDeNotasDePedido()
{
    return QString::fromUtf8(VistaPendientes).trimmed();
}

} // namespace Esquema
