// The schema migration of prices: the article master's prices and purchase conditions, the price
// lists (headers and article rows) with the view the totals engine reads them through. The
// currencies and exchange rates the prices are converted with come with the document totalling.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The article master's prices: PRECIO1 to PRECIO8 by price class and COSTO, kept in the currency
// `Moneda` ("1" or empty: the local one). `Exento` marks an article exempt from VAT; `Impuestos` the
// internal taxes a price contains (its own batch: the stored-document loader adds it too). The
// purchase conditions: discounts Dto4 to Dto9 and surcharges Rec1 to Rec3 in percent, Dto4 to Dto6
// holding from FhDtoDesde to FhDtoHasta.
const char *const ImpuestosArticulos = R"(
ALTER TABLE V_MA_ARTICULOS ADD Impuestos money NULL
)";

const char *const ColumnasArticulos = R"(
ALTER TABLE V_MA_ARTICULOS ADD
  Moneda varchar(4) NULL,
  COSTO money NULL,
  PRECIO1 money NULL,
  PRECIO2 money NULL,
  PRECIO3 money NULL,
  PRECIO4 money NULL,
  PRECIO5 money NULL,
  PRECIO6 money NULL,
  PRECIO7 money NULL,
  PRECIO8 money NULL,
  Exento bit NULL DEFAULT 0,
  FhDtoDesde datetime NULL,
  FhDtoHasta datetime NULL,
  Dto4 float NULL,
  Dto5 float NULL,
  Dto6 float NULL,
  Dto7 float NULL,
  Dto8 float NULL,
  Dto9 float NULL,
  Rec1 float NULL,
  Rec2 float NULL,
  Rec3 float NULL
)";

// A price list: its code, kind (`TIPOLISTA` "V" sales, "C" purchases), name, validity, whether its
// prices include VAT (`ConIva`) and the currency they are kept in (`IdMoneda`).
const char *const CabecerasListas = R"(
CREATE TABLE V_MA_PRECIOSCAB (
  IDLISTA varchar(4) NOT NULL,
  TIPOLISTA varchar(1) NOT NULL DEFAULT 'V',
  NOMBRE varchar(50) NULL,
  VIGENCIADESDE datetime NULL,
  VIGENCIAHASTA datetime NULL,
  ConIva bit NULL DEFAULT 0,
  IdMoneda varchar(4) NULL,
  CONSTRAINT PK_V_MA_PRECIOSCAB PRIMARY KEY (IDLISTA))
)";

// An article's row of a list: the prices by class, the second and third quantity tier (quantities
// cantidadof2 and cantidadof3, prices precio9 and precio10), the date offer from fhofertadesde to
// fhofertahasta (no end when null), the supplier's code of the article and the purchase conditions.
const char *const ColumnasPrecios = R"(
ALTER TABLE V_MA_PRECIOS ADD
  IDARTICULOPROVEEDOR varchar(25) NULL,
  COSTO money NULL,
  PRECIO1 money NULL,
  PRECIO2 money NULL,
  PRECIO3 money NULL,
  PRECIO4 money NULL,
  PRECIO5 money NULL,
  PRECIO6 money NULL,
  PRECIO7 money NULL,
  PRECIO8 money NULL,
  precio9 money NULL,
  precio10 money NULL,
  cantidadof2 money NULL,
  cantidadof3 money NULL,
  fhofertadesde datetime NULL,
  fhofertahasta datetime NULL,
  FhDtoDesde datetime NULL,
  FhDtoHasta datetime NULL,
  Dto4 float NULL,
  Dto5 float NULL,
  Dto6 float NULL,
  Dto7 float NULL,
  Dto8 float NULL,
  Dto9 float NULL,
  Rec1 float NULL,
  Rec2 float NULL,
  Rec3 float NULL
)";

// One row per article and list: the list's row with its header's kind, VAT flag and currency, and
// the article's description, exemption and internal taxes.
const char *const VistaPreciosArticulos = R"(
CREATE VIEW VT_MA_PRECIOS_ARTICULOS AS
SELECT P.IDLISTA, C.TIPOLISTA, P.IDARTICULO, A.DESCRIPCION AS DESCRIPCIONARTICULO,
  P.IDARTICULOPROVEEDOR, C.IdMoneda, C.ConIva AS CONIVA, A.Exento, A.Impuestos,
  P.COSTO, P.PRECIO1, P.PRECIO2, P.PRECIO3, P.PRECIO4, P.PRECIO5, P.PRECIO6, P.PRECIO7, P.PRECIO8,
  P.precio9, P.precio10, P.cantidadof2, P.cantidadof3, P.fhofertadesde, P.fhofertahasta,
  P.FhDtoDesde, P.FhDtoHasta, P.Dto4, P.Dto5, P.Dto6, P.Dto7, P.Dto8, P.Dto9, P.Rec1, P.Rec2, P.Rec3
FROM V_MA_PRECIOS P
  INNER JOIN V_MA_PRECIOSCAB C ON C.IDLISTA = P.IDLISTA
  INNER JOIN V_MA_ARTICULOS A ON A.IDARTICULO = P.IDARTICULO
)";

} // namespace

QString Sql::preciosDeArticulos()
{
    return lotes(
        {ImpuestosArticulos, ColumnasArticulos, CabecerasListas, ColumnasPrecios, VistaPreciosArticulos});
}

} // namespace Esquema
