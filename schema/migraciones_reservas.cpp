// The stock reservations of the sales documents: what a document keeps aside for its deliveries.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// A document's reservations are the rows with its TC and IDCOMPROBANTE: warehouse, the preparation
// (picking) they belong to (NULL for those made from the article lines), article, unit, quantity,
// lote, the article's base unit, the quantity in units and the unit's equivalence to the base unit.
const char *const Reservas = R"(
CREATE TABLE V_MV_RESERVAS (
  ID int IDENTITY(1,1) NOT NULL,
  IDDEPOSITO varchar(4) NULL,
  IDPREPARACION int NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(20) NOT NULL,
  IDARTICULO varchar(25) NULL,
  IDUNIDAD varchar(4) NULL,
  CANTIDAD decimal(18,4) NULL,
  nrolote varchar(25) NULL,
  idunidadbase varchar(4) NULL,
  cantidadud decimal(18,4) NULL,
  equiv_udbase decimal(18,4) NULL,
  CONSTRAINT PK_V_MV_RESERVAS PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_RESERVAS_CPTE ON V_MV_RESERVAS (TC, IDCOMPROBANTE)
)";

} // namespace

QString Sql::reservasDeComprobantes()
{
    return QString::fromUtf8(Reservas).trimmed();
}

} // namespace Esquema
