// The schema migration of the accounting entry of a sale: the columns an entry line of a sales
// document carries beyond those of the stock entry (the customer's branch, the seller and motive,
// the copy of the document header and its VAT-book amounts on the entry's header line, the bank and
// card data of a receipt's payment lines and the due date).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The view over the table is made again so that it shows the new columns.
const char *const LineasDeAsientoDeVenta = R"(
ALTER TABLE MV_ASIENTOS ADD
  SucursalCuenta int NULL,
  IdVendedor varchar(4) NULL,
  IdMotivo varchar(4) NULL,
  CabCuit varchar(15) NULL,
  CabCondIVA varchar(4) NULL,
  LIVA_TIPO varchar(10) NULL,
  LIVA_TOTAL money NULL,
  LIVA_IMPNETOGRAV money NULL,
  LIVA_IMPNETONGRAV money NULL,
  LIVA_IMPIVA money NULL,
  LIVA_IMPIVAREC money NULL,
  LIVA_IMPIVA2 money NULL,
  LIVA_IMPIVA3 money NULL,
  LIVA_EXENTO money NULL,
  LIVA_ITC money NULL,
  LIVA_RET_GANANCIAS money NULL,
  LIVA_RET_IBTOS money NULL,
  LIVA_RET_PERC money NULL,
  LIVA_ALICIVA money NULL,
  LIVA_ALICIVAREC money NULL,
  LIVA_ALICIVA2 money NULL,
  LIVA_ALICIVA3 money NULL,
  IdBanco varchar(4) NULL,
  Clearing smallint NULL,
  ChPropio bit NULL,
  Vencimiento datetime NULL,
  CuentaOrigen varchar(15) NULL,
  TJ_NroSocio varchar(30) NULL,
  TJ_NroCupon varchar(30) NULL,
  TJ_Cuotas int NULL,
  TJ_Autorizo varchar(30) NULL,
  TJ_Observaciones varchar(255) NULL
GO
DROP VIEW SS_MV_ASIENTOS
GO
CREATE VIEW SS_MV_ASIENTOS AS SELECT * FROM MV_ASIENTOS
)";

} // namespace

QString Sql::asientosDeVentas()
{
    return lotes({LineasDeAsientoDeVenta});
}

} // namespace Esquema
