// The schema migrations of the production input discharge: the recipe of a produced article (its
// inputs), the base unit of an article and the stock per article, warehouse and lot that the discharge takes
// its lots from; later the same stock also per serial number and position. (Where an article comes from,
// V_MA_ARTICULOS.PROCEDENCIA, is there since the loader's columns.)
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

// The unit an article is stocked in (its base unit), as the unit codes are stored.
const char *const UnidadDeArticulos = R"(
ALTER TABLE V_MA_ARTICULOS ADD IDUNIDAD varchar(4) NULL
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

// The stock of every lot, serial number and position: the movements summed per article, warehouse,
// lot, serial number and position (what the stock queries by serial and position read).
const char *const SeriesYPosiciones = R"(
DROP VIEW STK_SERIES_Y_LOTES
GO
CREATE VIEW STK_SERIES_Y_LOTES AS
SELECT IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION, SUM(CANTIDAD) AS CANTIDAD
FROM V_MV_STOCK
GROUP BY IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION
)";

} // namespace

QString Sql::insumosDeProduccion()
{
    return lotes({TablaInsumos, UnidadDeArticulos, SeriesYLotes});
}

QString Sql::seriesYPosicionesDelStock()
{
    return QString::fromUtf8(SeriesYPosiciones).trimmed();
}

} // namespace Esquema
