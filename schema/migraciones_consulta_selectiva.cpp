// The schema migration of the consolidated pick of work orders: the pending work orders' view made
// again with the amount without VAT, the account's branch, the estimated start and the comment and
// notes the pick's filters and list read.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const OrdenesPendientes = R"(
DROP VIEW V_OT_Pendientes
GO
CREATE VIEW V_OT_Pendientes AS
SELECT c.ID, c.TC, c.IDCOMPROBANTE, c.IDCOMPLEMENTO, c.FECHA, c.CUENTA, c.NOMBRE, c.IMPORTE, c.ANULADA,
  c.APROBADO, c.FINALIZADA, c.FechaHora_Grabacion, c.FechaHora_Modificacion, c.IMPORTE_S_IVA,
  c.SucursalCuenta, c.FechaEstInicio, c.COMENTARIOS, c.OBSERVACIONES
FROM V_MV_CPTE c
WHERE c.TC = 'OT' AND COALESCE(c.ANULADA, 0) = 0
  AND NOT EXISTS (SELECT 1 FROM MV_APLICACION ap
    WHERE ap.Tco_Origen = c.TC AND ap.IDCOMPROBANTE_ORIGEN = c.IDCOMPROBANTE
      AND COALESCE(ap.IDCOMPLEMENTO_ORIGEN, 0) = c.IDCOMPLEMENTO AND ap.TC IN ('FC', 'TK', 'TKFC', 'RM'))
)";

} // namespace

QString Sql::ordenesPendientesSelectivas()
{
    return lotes({OrdenesPendientes});
}

} // namespace Esquema
