// The schema migration of the bulk article insertion: the stock of each article per warehouse (a
// row may have an empty warehouse), the stock and minimum per article and warehouse of the
// warehouses that keep minimums (and per price list), the day's stock movement, the quantities
// still pending in order notes per article and warehouse, and the columns the article filters name
// on the price-list view.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const StockPorDeposito = R"(
CREATE TABLE STK_MA_ARTICULOS (
  IDARTICULO varchar(25) NOT NULL,
  Deposito varchar(4) NOT NULL,
  STOCK decimal(18,4) NULL,
  CONSTRAINT PK_STK_MA_ARTICULOS PRIMARY KEY (IDARTICULO, Deposito))
)";

// The articles of the warehouses that keep minimums, with their minimums (the season's too), their
// stock there (0 without a row) and the article columns the filters name.
const char *const DepositosConMinimos = R"(
CREATE VIEW STK_MA_ARTICULOS_DEPOSITOS_MM AS
SELECT M.iddeposito AS IDDEPOSITO, M.idarticulo AS IDARTICULO, A.DESCRIPCION, A.IdFamilia AS IDFAMILIA,
  A.idTipo AS IdTipo, A.CUENTAPROVEEDOR, A.idRubro AS IdRubro, A.EnComodato, A.SUSPENDIDO,
  M.Minimo AS MINIMO, M.DDMM_DESDE, M.DDMM_HASTA, M.Minimo_DDMM AS MINIMO_DDMM, COALESCE(S.STOCK, 0) AS STOCK
FROM V_TA_DEPOSITO_MM M
  INNER JOIN V_MA_ARTICULOS A ON A.IDARTICULO = M.idarticulo
  LEFT JOIN STK_MA_ARTICULOS S ON S.IDARTICULO = M.idarticulo AND S.Deposito = M.iddeposito
)";

const char *const PreciosConMinimos = R"(
CREATE VIEW STK_MA_PRECIOS_DEPOSITOS_MM AS
SELECT D.IDDEPOSITO, D.IDARTICULO, D.DESCRIPCION, D.IDFAMILIA, D.IdTipo, D.CUENTAPROVEEDOR, D.IdRubro,
  D.EnComodato, D.SUSPENDIDO, D.MINIMO, D.DDMM_DESDE, D.DDMM_HASTA, D.MINIMO_DDMM, D.STOCK, P.IDLISTA,
  P.TIPOLISTA
FROM STK_MA_ARTICULOS_DEPOSITOS_MM D
  INNER JOIN V_MA_PRECIOS P ON P.IDARTICULO = D.IDARTICULO
)";

// The day's movement of an article in a warehouse (sales negative).
const char *const MovimientoDiario = R"(
CREATE TABLE STK_MOVDIARIO1 (
  FECHA datetime NOT NULL,
  IDDEPOSITO varchar(4) NOT NULL,
  IDARTICULO varchar(25) NOT NULL,
  Cantidad decimal(18,4) NULL,
  CONSTRAINT PK_STK_MOVDIARIO1 PRIMARY KEY (FECHA, IDDEPOSITO, IDARTICULO))
)";

// What order notes still have to prepare, per line, with the line's warehouse.
const char *const PendientesPorDeposito = R"(
CREATE VIEW VT_V_MV_Insumos_NPPend_ConDep AS
SELECT IDARTICULO, IdDeposito AS IDDEPOSITO, COALESCE(Cantidad, 0) - COALESCE(Cantidadpreparada, 0) AS PENDIENTE
FROM V_MV_CPTEINSUMOS
WHERE TC = 'NP' AND COALESCE(Cantidadpreparada, 0) < COALESCE(Cantidad, 0)
)";

// The pending quantities of an article are read by its code.
const char *const IndicePendientes = R"(
CREATE INDEX IX_V_MV_CPTEINSUMOS_ARTICULO ON V_MV_CPTEINSUMOS (IDARTICULO, TC)
)";

const char *const SinVistaPrecios = R"(
DROP VIEW VT_MA_PRECIOS_ARTICULOS
)";

// The price-list view as before, with the article columns the filters name (its category RUBRO).
const char *const VistaPreciosArticulos = R"(
CREATE VIEW VT_MA_PRECIOS_ARTICULOS AS
SELECT P.IDLISTA, C.TIPOLISTA, P.IDARTICULO, A.DESCRIPCION AS DESCRIPCIONARTICULO,
  P.IDARTICULOPROVEEDOR, C.IdMoneda, C.ConIva AS CONIVA, A.Exento, A.Impuestos,
  P.COSTO, P.PRECIO1, P.PRECIO2, P.PRECIO3, P.PRECIO4, P.PRECIO5, P.PRECIO6, P.PRECIO7, P.PRECIO8,
  P.precio9, P.precio10, P.cantidadof2, P.cantidadof3, P.fhofertadesde, P.fhofertahasta,
  P.FhDtoDesde, P.FhDtoHasta, P.Dto4, P.Dto5, P.Dto6, P.Dto7, P.Dto8, P.Dto9, P.Rec1, P.Rec2, P.Rec3,
  A.IdFamilia AS IDFAMILIA, A.idTipo AS IdTipo, A.CUENTAPROVEEDOR, A.idRubro AS RUBRO, A.EnComodato,
  A.SUSPENDIDO
FROM V_MA_PRECIOS P
  INNER JOIN V_MA_PRECIOSCAB C ON C.IDLISTA = P.IDLISTA
  INNER JOIN V_MA_ARTICULOS A ON A.IDARTICULO = P.IDARTICULO
)";

} // namespace

QString Sql::vistaPreciosArticulos()
{
    return QString::fromUtf8(VistaPreciosArticulos).trimmed();
}

QString Sql::reposicionDeArticulos()
{
    return lotes({StockPorDeposito, DepositosConMinimos, PreciosConMinimos, MovimientoDiario,
                  PendientesPorDeposito, IndicePendientes, SinVistaPrecios, VistaPreciosArticulos});
}

} // namespace Esquema
