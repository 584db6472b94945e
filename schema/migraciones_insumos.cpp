// The schema migration of the production input discharge: the recipe of a produced article (its
// inputs), where an article comes from (bought or produced), and the stock per article, warehouse
// and lot that the discharge takes its lots from.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// One input of a produced article: the input article, its unit and the quantity of it per unit of
// the produced article (a percentage of the line when the line says so). Codes in their stored form.
const char *const TablaInsumos = R"(
CREATE TABLE V_MA_INSUMOS (
  ID int IDENTITY(1,1) NOT NULL,
  IDARTICULO varchar(25) NOT NULL,
  IDARTICULOINSUMO varchar(25) NULL,
  IDUNIDADINSUMO varchar(4) NULL,
  CANTIDAD float NULL,
  CONSTRAINT PK_V_MA_INSUMOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MA_INSUMOS_ARTICULO ON V_MA_INSUMOS (IDARTICULO)
)";

// "PRODUCCION" for an article that its own production brings into stock.
const char *const Procedencia = R"(
ALTER TABLE V_MA_ARTICULOS ADD PROCEDENCIA varchar(20) NULL
)";

// The stock of every lot: the movements summed per article, warehouse and lot.
const char *const SeriesYLotes = R"(
CREATE VIEW STK_SERIES_Y_LOTES AS
SELECT IDARTICULO, IDDEPOSITO, NROLOTE, SUM(CANTIDAD) AS CANTIDAD
FROM V_MV_STOCK
GROUP BY IDARTICULO, IDDEPOSITO, NROLOTE
GO
CREATE INDEX IX_V_MV_STOCK_ARTICULO_DEPOSITO ON V_MV_STOCK (IDARTICULO, IDDEPOSITO, NROLOTE)
)";

} // namespace

QString Sql::insumosDeProduccion()
{
    return lotes({TablaInsumos, Procedencia, SeriesYLotes});
}

} // namespace Esquema
