// The schema migration of the article codes an operator types or scans: the bar code of the trade
// unit (with its unit) and the first three further bar codes (each with its unit) beside the fourth,
// every bar code indexed, and the supplier's article code of the price rows indexed, with the unit
// of a price row (the unit the supplier's code sells in).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::codigosDeArticulo()
{
    return lotes({R"(
ALTER TABLE V_MA_ARTICULOS ADD
  CODIGOBARRADUN varchar(50) NULL,
  CODIGOBARRA1 varchar(50) NULL,
  UMCB1 varchar(4) NULL,
  CODIGOBARRA2 varchar(50) NULL,
  UMCB2 varchar(4) NULL,
  CODIGOBARRA3 varchar(50) NULL,
  UMCB3 varchar(4) NULL
)",
                  R"(
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRADUN ON V_MA_ARTICULOS (CODIGOBARRADUN)
)",
                  R"(
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA1 ON V_MA_ARTICULOS (CODIGOBARRA1)
)",
                  R"(
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA2 ON V_MA_ARTICULOS (CODIGOBARRA2)
)",
                  R"(
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA3 ON V_MA_ARTICULOS (CODIGOBARRA3)
)",
                  R"(
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA4 ON V_MA_ARTICULOS (CODIGOBARRA4)
)",
                  R"(
CREATE INDEX IX_V_MA_ARTICULOS_PROVEEDOR ON V_MA_ARTICULOS (CodigoArtProveedor, CuentaProveedor)
)",
                  R"(
ALTER TABLE V_MA_PRECIOS ADD IDUNIDAD varchar(4) NULL
)",
                  R"(
CREATE INDEX IX_V_MA_PRECIOS_ARTICULOPROVEEDOR ON V_MA_PRECIOS (IDARTICULOPROVEEDOR, IDLISTA, TIPOLISTA)
)"});
}

} // namespace Esquema
