// The schema migration of the article query window: the purchase suspension of the articles and the
// two search views, one row per article with its classification codes and descriptions, its
// supplier, bar code, date of last cost, the master's prices and the three suspension flags (a flag
// never set reads 0); the purchase-list variant names the supplier `Proveedor` with its
// `razon_social`.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const SuspensionCompra = R"(
ALTER TABLE V_MA_ARTICULOS ADD SUSPENDIDOC bit NULL
)";

const char *const VistaBusqueda = R"(
CREATE VIEW VT_RubroTipoArtDesc AS SELECT
  a.IDARTICULO AS IdArticulo, a.DESCRIPCION AS Descripcion, a.Presentacion, a.idTipo, t.DESCRIPCION AS DescrTipo,
  a.idRubro, r.DESCRIPCION AS DescrRubros, a.IdFamilia, f.Descripcion AS DescrFamilia,
  a.CUENTAPROVEEDOR AS CuentaProveedor, p.RAZON_SOCIAL AS NombreProveedor, a.CodigoArtProveedor,
  a.codigobarra, a.fhultimocosto, a.PRECIO1 AS Precio1, a.PRECIO2 AS Precio2, a.PRECIO3 AS Precio3,
  a.PRECIO4 AS Precio4, a.PRECIO5 AS Precio5, a.PRECIO6 AS Precio6, a.PRECIO7 AS Precio7, a.PRECIO8 AS Precio8,
  a.COSTO AS Costo, a.SUSPENDIDO AS suspendido, COALESCE(a.SUSPENDIDOV, 0) AS suspendidov,
  COALESCE(a.SUSPENDIDOC, 0) AS suspendidoc
FROM V_MA_ARTICULOS a
  LEFT JOIN V_TA_TipoArticulo t ON t.IDTIPO = a.idTipo
  LEFT JOIN V_TA_Rubros r ON r.IdRubro = a.idRubro
  LEFT JOIN V_TA_FAMILIAS f ON f.IdFamilia = a.IdFamilia
  LEFT JOIN VT_PROVEEDORES p ON p.CODIGO = a.CUENTAPROVEEDOR
)";

const char *const VistaCompras = R"(
CREATE VIEW V_ConsDeRubroTipoProvArt AS SELECT
  v.IdArticulo, v.Descripcion, v.Presentacion, v.idTipo, v.DescrTipo, v.idRubro, v.DescrRubros, v.IdFamilia,
  v.DescrFamilia, v.CuentaProveedor AS Proveedor, v.NombreProveedor AS razon_social, v.CodigoArtProveedor,
  v.codigobarra, v.fhultimocosto, v.Precio1, v.Precio2, v.Precio3, v.Precio4, v.Precio5, v.Precio6, v.Precio7,
  v.Precio8, v.Costo, v.suspendido, v.suspendidov, v.suspendidoc
FROM VT_RubroTipoArtDesc v
)";

} // namespace

QString Sql::consultaDeArticulos()
{
    return lotes({SuspensionCompra, VistaBusqueda, VistaCompras});
}

QString Sql::vistasDeConsultaDeArticulos()
{
    return lotes({VistaBusqueda, VistaCompras});
}

} // namespace Esquema
