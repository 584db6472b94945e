// The schema migration of the authorisation of an electronic sales document: the request row of
// V_MV_CPTE_ELECTRONICOS with every field the tax agency was sent and answered, the CAE and its due
// date on the document's entry lines and the issuer's CBU on its header.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The request row: the CAE also as the request's id, the number of vouchers, goods or services
// (Presta_Serv 1, 2 or 3), the customer's document and the voucher type as the tax agency codes
// them, the point of sale and the numbers, the amounts, the service period and payment due date
// ("YYYYMMDD" texts, as the request carried them), the result and the CAE's bar-code text. The
// confidential view over the entry lines is made again so that it shows the new columns.
const char *const CpteElectronico = R"(
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD
  IdRequerimiento varchar(20) NULL,
  CantReg int NULL,
  Presta_Serv int NULL,
  Tipo_Doc int NULL,
  Nro_Doc varchar(20) NULL,
  Tipo_Cpte int NULL,
  Punto_Vta int NULL,
  Cpte_Desde varchar(8) NULL,
  Cpte_Hasta varchar(8) NULL,
  Imp_Total money NULL,
  Imp_NoGrav money NULL,
  Imp_NetoGrav money NULL,
  Imp_ImpuestoLiquidado money NULL,
  Imp_Impuestos_Rni money NULL,
  Imp_OPExentas money NULL,
  Fh_Serv_Desde varchar(8) NULL,
  Fh_Serv_Hasta varchar(8) NULL,
  Fh_Vto varchar(8) NULL,
  Resultado varchar(1) NULL,
  Motivo varchar(255) NULL,
  Error varchar(255) NULL,
  CodigoBarraCAE varchar(60) NULL
GO
ALTER TABLE MV_ASIENTOS ADD
  NROCAI varchar(20) NULL,
  FHVTOCAI datetime NULL
GO
DROP VIEW SS_MV_ASIENTOS
GO
CREATE VIEW SS_MV_ASIENTOS AS SELECT * FROM MV_ASIENTOS
GO
ALTER TABLE V_MV_CPTE ADD CBU_ALIAS varchar(50) NULL
)";

} // namespace

QString Sql::comprobantesElectronicos()
{
    return QString::fromUtf8(CpteElectronico).trimmed();
}

} // namespace Esquema
