// The schema migration of the article query's category trees: the rubro and brand pairs that the
// articles use, with their descriptions, and, for the purchase-list variant, the same with the
// family and the supplier of each article and the supplier's `razon_social`.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const VistaRubroTipo = R"(
CREATE VIEW VT_RubroTipoDescripciones AS SELECT DISTINCT
  a.idRubro, a.idTipo, r.DESCRIPCION AS DescrRubros, t.DESCRIPCION AS DescrTipo
FROM V_MA_ARTICULOS a
  LEFT JOIN V_TA_Rubros r ON r.IdRubro = a.idRubro
  LEFT JOIN V_TA_TipoArticulo t ON t.IDTIPO = a.idTipo
)";

const char *const VistaRubroTipoProveedor = R"(
CREATE VIEW V_ConsultaDeRubroTipoProveedor AS SELECT DISTINCT
  v.idRubro, v.idTipo, v.DescrRubros, v.DescrTipo, v.IdFamilia, v.Proveedor, v.razon_social
FROM V_ConsDeRubroTipoProvArt v
)";

} // namespace

QString Sql::arbolesDeConsulta()
{
    return lotes({VistaRubroTipo, VistaRubroTipoProveedor});
}

} // namespace Esquema
