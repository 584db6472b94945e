// The line rows of a saved sales document: the columns the save writes into V_MV_CPTEINSUMOS and
// V_MV_CPTETAREAS beside those the document viewer and the loader already have.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// Article lines: the discount amount, the surcharge VAT rate, the cash desk, the previous price, the
// quantity still to apply from the origin, the stock at the time of the sale, and the prepared and
// still-to-invoice quantities in the line's second unit (those an order note keeps for the
// documents made from it). Task lines: exempt mark, VAT rate, the grid row, and the document that
// invoiced the task (on a work order's rows).
const char *const ColumnasRenglones = R"(
ALTER TABLE V_MV_CPTEINSUMOS ADD
  ImporteDto money NULL,
  AlicIVARec float NULL,
  IdCaja varchar(4) NULL,
  PrecioOld money NULL,
  CANTIDAD_ORIGEN decimal(18,4) NULL,
  StockAct decimal(18,4) NULL,
  CANTIDADPREPARADAUD decimal(18,4) NULL,
  CANTIDADAFACTURARUD decimal(18,4) NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD
  Exento bit NULL DEFAULT 0,
  AlicIVA float NULL,
  Secuencia int NULL,
  NROFACTURA varchar(13) NULL
)";

} // namespace

QString Sql::renglonesDeComprobantes()
{
    return QString::fromUtf8(ColumnasRenglones).trimmed();
}

} // namespace Esquema
