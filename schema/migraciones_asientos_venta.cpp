// The schema migration of the accounting entry of a sale: the columns an entry line of a sales
// document carries beyond those of the stock entry (the customer's branch, the seller and motive,
// the copy of the document header and its VAT-book amounts on the entry's header line, the bank and
// card data of a receipt's payment lines and the due date), and the company's default tax
// accounts.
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
  TJ_NroSocio varchar(50) NULL,
  TJ_NroCupon varchar(50) NULL,
  TJ_Cuotas int NULL,
  TJ_Autorizo varchar(50) NULL,
  TJ_Observaciones varchar(255) NULL
GO
DROP VIEW SS_MV_ASIENTOS
GO
CREATE VIEW SS_MV_ASIENTOS AS SELECT * FROM MV_ASIENTOS
)";

// The single row of the company's default tax accounts (account codes of MA_CUENTAS): purchase VAT
// credit by VAT condition and purchase perceptions, internal taxes and discounts (CFI_, C_CFI_), sales
// VAT debit by VAT condition and sales perceptions, internal taxes and discounts (DFI_, V_DFI_), and
// the withholdings and discounts of receipts (CB_) and payment orders (PG_).
const char *const CuentasIva = R"(
CREATE TABLE TA_CUENTASIVA (
  CFI_IVARI varchar(15) NULL,
  CFI_IVARI1 varchar(15) NULL,
  CFI_IVARI2 varchar(15) NULL,
  CFI_IVARI3 varchar(15) NULL,
  CFI_IVARI4 varchar(15) NULL,
  CFI_IVARI5 varchar(15) NULL,
  C_CFI_PERCIVA varchar(15) NULL,
  C_CFI_PERCIB varchar(15) NULL,
  C_CFI_PERCGAN varchar(15) NULL,
  C_CFI_IMPINT varchar(15) NULL,
  C_CFI_DESCUENTO varchar(15) NULL,
  CFI_RETPERC varchar(15) NULL,
  CFI_RETIGAN varchar(15) NULL,
  CFI_RETIBTOS varchar(15) NULL,
  DFI_IVARI varchar(15) NULL,
  DFI_IVARNI varchar(15) NULL,
  DFI_IVACF varchar(15) NULL,
  DFI_IVARM varchar(15) NULL,
  DFI_IVAREC varchar(15) NULL,
  V_DFI_PERCIVA varchar(15) NULL,
  V_DFI_PERCIB varchar(15) NULL,
  DFI_RETPERC varchar(15) NULL,
  DFI_RETIBTOS varchar(15) NULL,
  V_DFI_IMPINT varchar(15) NULL,
  V_DFI_DESCUENTO varchar(15) NULL,
  CB_RETIVA varchar(15) NULL,
  CB_RETGAN varchar(15) NULL,
  CB_RETIB varchar(15) NULL,
  CB_DESCUENTO varchar(15) NULL,
  PG_RETIVA varchar(15) NULL,
  PG_RETGAN varchar(15) NULL,
  PG_RETIB varchar(15) NULL,
  PG_DESCUENTO varchar(15) NULL)
)";

} // namespace

QString Sql::asientosDeVentas()
{
    return lotes({LineasDeAsientoDeVenta, CuentasIva});
}

} // namespace Esquema
