// The schema migration of the article card beside the sales form: the article columns it shows
// (brand, usual place, last cost change, picture path, notes and observations) with the
// brands table, the articles view widened to the card's lines (brand and supplier names joined in),
// the delivery date of purchase documents and the pending units of order-note lines.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const ColumnasFicha = R"(
ALTER TABLE V_MA_ARTICULOS ADD
  IdMarca varchar(4) NULL,
  ubicacion_habitual varchar(50) NULL,
  fhultimocosto datetime NULL,
  RutaImagen varchar(255) NULL,
  notas varchar(2000) NULL,
  observaciones varchar(2000) NULL
GO
CREATE TABLE V_TA_MARCAS (
  IdMarca varchar(4) NOT NULL,
  DESCRIPCION varchar(50) NULL,
  CONSTRAINT PK_V_TA_MARCAS PRIMARY KEY (IdMarca))
GO
ALTER TABLE C_MV_CPTE ADD FechaEntrega datetime NULL
)";

const char *const VistaArticulos = R"(
DROP VIEW VT_MA_ARTICULOS
GO
CREATE VIEW VT_MA_ARTICULOS AS SELECT
  a.IDARTICULO, a.DESCRIPCION, a.SUSPENDIDO, a.idTipo, a.COSTO, a.PRECIO1, a.PRECIO2, a.PRECIO3,
  a.Presentacion, a.IdMarca, m.DESCRIPCION AS descMarca, a.codigobarra, a.CUENTAPROVEEDOR AS CuentaProveedor,
  p.RAZON_SOCIAL AS descPRoveedor, a.ubicacion_habitual, a.fhultimocosto, a.PuntoPedido, a.PuntoMaximo,
  a.IDUNIDAD AS IdUnidad, a.procedencia, a.stockoferta, a.RutaImagen, a.Descripabrev, a.notas, a.observaciones
FROM V_MA_ARTICULOS a
  LEFT JOIN V_TA_MARCAS m ON m.IdMarca = a.IdMarca
  LEFT JOIN VT_PROVEEDORES p ON p.CODIGO = a.CUENTAPROVEEDOR
)";

const char *const Pendientes = R"(
CREATE VIEW VT_V_MV_INSUMOS_NPPENDIENTEud AS
SELECT TC, IDCOMPROBANTE, IDARTICULO, COALESCE(Cantidad, 0) - COALESCE(Cantidadpreparada, 0) AS pendiente
FROM V_MV_CPTEINSUMOS
WHERE TC = 'NP' AND COALESCE(Cantidadpreparada, 0) < COALESCE(Cantidad, 0)
)";

} // namespace

QString Sql::fichaDeArticulos()
{
    return lotes({ColumnasFicha, VistaArticulos, Pendientes});
}

} // namespace Esquema
