// The schema migration of the annulment of a stored sales document: the columns it clears or marks
// (the fourth VAT amount of the entry lines, the annulment mark of the stock rows) and the vouchers
// and mutual-society items a document takes, which it frees again.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// An entry line carries a fourth VAT amount of the VAT book; a stock row whether its document was
// annulled. The confidential view over the entry lines is made again so that it shows the new
// column.
const char *const Marcas = R"(
ALTER TABLE MV_ASIENTOS ADD LIVA_IMPIVA4 money NULL
GO
DROP VIEW SS_MV_ASIENTOS
GO
CREATE VIEW SS_MV_ASIENTOS AS SELECT * FROM MV_ASIENTOS
GO
ALTER TABLE V_MV_STOCK ADD ANULADO bit NULL DEFAULT 0
)";

// A voucher received (V_MV_BONOS_DETALLE, by its reception stamp `FECHARECEPCION`) names the credit
// note that took it (`IDNC`, null while free); a mutual-society item (V_MV_MUTUALES) the invoice
// that billed it (`FACTURA`, null while pending).
const char *const BonosYMutuales = R"(
CREATE TABLE V_MV_BONOS_DETALLE (
  ID int IDENTITY(1,1) NOT NULL,
  FECHARECEPCION varchar(30) NULL,
  IDNC varchar(13) NULL,
  CONSTRAINT PK_V_MV_BONOS_DETALLE PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_BONOS_DETALLE_NC ON V_MV_BONOS_DETALLE (IDNC)
GO
CREATE TABLE V_MV_MUTUALES (
  ID int IDENTITY(1,1) NOT NULL,
  CODIGO varchar(4) NULL,
  FECHAHORA_GRABACION datetime NULL,
  FACTURA varchar(13) NULL,
  CONSTRAINT PK_V_MV_MUTUALES PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_MUTUALES_FACTURA ON V_MV_MUTUALES (FACTURA)
)";

} // namespace

QString Sql::anulacionDeComprobantes()
{
    return lotes({Marcas, BonosYMutuales});
}

} // namespace Esquema
