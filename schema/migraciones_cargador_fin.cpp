// The schema migration of the end of a loaded article line: the lot, serial, origin and customs
// control of a line, its list price and the supplier's article code, the timber measures and price
// unit, and the quantities in packages and cubic metres; whether an article asks for measures; the
// lot of a stock movement.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The same columns on sales and purchase article lines.
const char *const ColumnasLineas = R"(
ALTER TABLE V_MV_CPTEINSUMOS ADD
  Nro_Lote varchar(50) NULL,
  Nro_Serie varchar(2000) NULL,
  ControladoPor varchar(50) NULL,
  IdOrigen varchar(50) NULL,
  Precio_Lista money NULL,
  CodigoArtProveedor varchar(25) NULL,
  Espesor float NULL,
  Ancho float NULL,
  Ud_Pr varchar(4) NULL,
  Importe_Ud money NULL,
  Cant_BL decimal(18,4) NULL,
  CANT_M3 decimal(18,4) NULL
GO
ALTER TABLE C_MV_CPTEINSUMOS ADD
  Nro_Lote varchar(50) NULL,
  Nro_Serie varchar(2000) NULL,
  ControladoPor varchar(50) NULL,
  IdOrigen varchar(50) NULL,
  Precio_Lista money NULL,
  CodigoArtProveedor varchar(25) NULL,
  Espesor float NULL,
  Ancho float NULL,
  Ud_Pr varchar(4) NULL,
  Importe_Ud money NULL,
  Cant_BL decimal(18,4) NULL,
  CANT_M3 decimal(18,4) NULL
)";

const char *const ColumnasArticulosYStock = R"(
ALTER TABLE V_MA_ARTICULOS ADD PIDEMEDIDAS bit NULL
GO
ALTER TABLE V_MV_STOCK ADD NROLOTE varchar(50) NULL
)";

} // namespace

QString Sql::finDeLineaDelCargador()
{
    return lotes({ColumnasLineas, ColumnasArticulosYStock});
}

} // namespace Esquema
