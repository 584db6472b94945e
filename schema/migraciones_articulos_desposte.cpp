// The schema migration of the deboning articles' lookup: the article view of the lookups gains the
// article group, so that a list of one type and one group (the packing station's products) reads it.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const VistaArticulos = R"(
DROP VIEW VT_MA_ARTICULOS
GO
CREATE VIEW VT_MA_ARTICULOS AS SELECT
  a.IDARTICULO, a.DESCRIPCION, a.SUSPENDIDO, a.idTipo, a.COSTO, a.PRECIO1, a.PRECIO2, a.PRECIO3,
  a.Presentacion, a.IdMarca, m.DESCRIPCION AS descMarca, a.codigobarra, a.CUENTAPROVEEDOR AS CuentaProveedor,
  p.RAZON_SOCIAL AS descPRoveedor, a.ubicacion_habitual, a.fhultimocosto, a.PuntoPedido, a.PuntoMaximo,
  a.IDUNIDAD AS IdUnidad, a.procedencia, a.stockoferta, a.RutaImagen, a.Descripabrev, a.notas, a.observaciones,
  a.IDRUBRO
FROM V_MA_ARTICULOS a
  LEFT JOIN V_TA_MARCAS m ON m.IdMarca = a.IdMarca
  LEFT JOIN VT_PROVEEDORES p ON p.CODIGO = a.CUENTAPROVEEDOR
)";

} // namespace

QString Sql::rubroEnLaVistaDeArticulos()
{
    return lotes({VistaArticulos});
}

} // namespace Esquema
