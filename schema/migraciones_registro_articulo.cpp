// The schema migration of the article record into a sales line: the article master columns the line
// takes (fuel tax, stock control, group, family, units of transport and of the fourth bar code, stock
// points, dimensions, variant defaults), the list kind on each article's price row (filled from the
// list's header) with the index of the sale-list check, and the index of the customer's last sales
// of an article.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const ColumnasArticulosRegistro = R"(
ALTER TABLE V_MA_ARTICULOS ADD
  iTc money NULL,
  NO_CONTROLA_STOCK bit NULL,
  idRubro varchar(4) NULL,
  IdFamilia varchar(15) NULL,
  ud_tte varchar(4) NULL,
  CODIGOBARRA4 varchar(50) NULL,
  UMCB4 varchar(4) NULL,
  PuntoMaximo float NULL,
  PuntoPedido float NULL,
  Espesor float NULL,
  Ancho float NULL,
  SexoDefault varchar(15) NULL,
  ColorDefault varchar(15) NULL
)";

// The kind of the list a price row belongs to ("V" sales, "C" purchases), as its header says.
const char *const TipoListaPrecios = R"(
ALTER TABLE V_MA_PRECIOS ADD TIPOLISTA varchar(1) NULL DEFAULT 'V'
GO
UPDATE V_MA_PRECIOS SET TIPOLISTA = (SELECT C.TIPOLISTA FROM V_MA_PRECIOSCAB C WHERE C.IDLISTA = V_MA_PRECIOS.IDLISTA)
WHERE EXISTS (SELECT 1 FROM V_MA_PRECIOSCAB C WHERE C.IDLISTA = V_MA_PRECIOS.IDLISTA)
GO
CREATE INDEX IX_V_MA_PRECIOS_ARTICULO_LISTA_TIPO ON V_MA_PRECIOS (IDARTICULO, IDLISTA, TIPOLISTA)
)";

// The last sales of an article: its lines by article and type, then the header by its key.
const char *const IndiceUltimasVentas = R"(
CREATE INDEX IX_V_MV_CPTEINSUMOS_ARTICULO_TC ON V_MV_CPTEINSUMOS (IDARTICULO, TC, IDCOMPROBANTE)
)";

} // namespace

QString Sql::registroDeArticuloEnLinea()
{
    return lotes({ColumnasArticulosRegistro, TipoListaPrecios, IndiceUltimasVentas});
}

} // namespace Esquema
