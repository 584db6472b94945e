// The receipt print work: the receipt under which each application is printed, the social-security
// withholding of a receipt's header, and the view of the open balance of each applied document.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// MV_APLICACION.TC_PRINT and IDCOMPROBANTE_PRINT: the receipt or payment order whose print lists the
// application (its type, trimmed, and its 13-character key). V_MV_CPTE.RETSUSS_Importe: the
// social-security withholding of a receipt. VE_SALDOAPLICACION: the open balance of each document by
// account (one row of balances a document and account), under the names of the origin of an
// application; the balances are indexed by document, which is how the receipt looks them up.
const char *const Recibos = R"(
ALTER TABLE MV_APLICACION ADD
  TC_PRINT varchar(4) NULL,
  IDCOMPROBANTE_PRINT varchar(13) NULL
GO
CREATE INDEX IX_MV_APLICACION_PRINT ON MV_APLICACION (TC_PRINT, IDCOMPROBANTE_PRINT)
GO
ALTER TABLE V_MV_CPTE ADD RETSUSS_Importe money NULL
GO
CREATE INDEX IX_V_MV_CPTE_SALDOS_DOCUMENTO ON V_MV_CPTE_SALDOS (TC, SUCURSAL, NUMERO, LETRA)
GO
CREATE VIEW VE_SALDOAPLICACION AS
SELECT TC AS TCO_ORIGEN, SUCURSAL AS SUCURSAL_ORIGEN, NUMERO AS NUMERO_ORIGEN, LETRA AS LETRA_ORIGEN, CUENTA,
  SALDO
FROM V_MV_CPTE_SALDOS
)";

} // namespace

QString Sql::impresionDeRecibos()
{
    return QString::fromUtf8(Recibos).trimmed();
}

} // namespace Esquema
