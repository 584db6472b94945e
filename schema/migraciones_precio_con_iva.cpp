// The schema migration of the VAT flag of a price: the price-list view reads whether a price
// includes VAT from the article's own row of the list (`V_MA_PRECIOS.CONIVA`, which the article form
// and the ticket prices write), and from the list's header only where the row does not say.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const VistaPreciosArticulos = R"(
DROP VIEW VT_MA_PRECIOS_ARTICULOS
GO
CREATE VIEW VT_MA_PRECIOS_ARTICULOS AS
SELECT P.IDLISTA, C.TIPOLISTA, P.IDARTICULO, A.DESCRIPCION AS DESCRIPCIONARTICULO,
  P.IDARTICULOPROVEEDOR, C.IdMoneda, COALESCE(P.CONIVA, C.ConIva) AS CONIVA, A.Exento, A.Impuestos,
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

QString Sql::precioConIvaDeLaFila()
{
    return lotes({VistaPreciosArticulos});
}

} // namespace Esquema
