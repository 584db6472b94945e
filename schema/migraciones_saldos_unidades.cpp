// The schema migration of the stock balances and warehouses of the stock helpers: the balance of an
// article per unit and warehouse, its count of units in the kilogram mode, the warehouses a business
// unit works with and the business unit each warehouse belongs to.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The stock of an article in a warehouse expressed in one of its units (EQUIVALENCIA), codes in
// their stored form.
const char *const SaldosPorUnidad = R"(
CREATE TABLE STK_SALDOS_UNIDADES (
  IDARTICULO varchar(25) NOT NULL,
  EQUIVALENCIA varchar(4) NOT NULL,
  IDDEPOSITO varchar(4) NOT NULL,
  STOCK float NULL,
  CONSTRAINT PK_STK_SALDOS_UNIDADES PRIMARY KEY (IDARTICULO, EQUIVALENCIA, IDDEPOSITO))
)";

// In the kilogram mode ("USA_STK_STOCK_UDKG"): the units of an article in a warehouse.
const char *const StockUnidadesKg = R"(
CREATE TABLE STK_STOCK_UDKG (
  IDARTICULO varchar(25) NOT NULL,
  IDDEPOSITO varchar(4) NOT NULL,
  CantidadUd float NULL,
  CONSTRAINT PK_STK_STOCK_UDKG PRIMARY KEY (IDARTICULO, IDDEPOSITO))
)";

// The warehouse a business unit's documents take (and the one for stock differences, with its stock
// reason and whether the operator may change it); the business unit of a warehouse (blank: every
// unit's).
const char *const DepositosDeUnidades = R"(
ALTER TABLE V_TA_UnidadNegocio ADD
  DEPOSITOSASOCIADOS varchar(4) NULL,
  IDDEPOSITODIF varchar(4) NULL,
  MOTIVOPARADIFERENCIAS varchar(4) NULL,
  MODIFICADIFERENCIAS bit NULL
GO
ALTER TABLE V_TA_DEPOSITO ADD UnidadNegocio varchar(4) NULL
)";

} // namespace

QString Sql::saldosYDepositosDeUnidades()
{
    return lotes({SaldosPorUnidad, StockUnidadesKg, DepositosDeUnidades});
}

} // namespace Esquema
