// The stock limits of each article in each warehouse, with a second pair of limits for a season of
// the year.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// One row per article and warehouse, in the stored form of their codes (the article right-aligned
// in 25 characters, the warehouse in 4). DDMM_DESDE and DDMM_HASTA are the first and last day of the
// season as "dd/mm"; Minimo_DDMM and Maximo_DDMM the limits within it.
QString Sql::limitesDeDeposito()
{
    return QStringLiteral(R"(
CREATE TABLE V_TA_DEPOSITO_MM (
  idarticulo varchar(25) NOT NULL,
  iddeposito varchar(4) NOT NULL,
  Minimo money NULL,
  Maximo money NULL,
  DDMM_DESDE varchar(5) NULL,
  DDMM_HASTA varchar(5) NULL,
  Minimo_DDMM money NULL,
  Maximo_DDMM money NULL,
  CONSTRAINT PK_V_TA_DEPOSITO_MM PRIMARY KEY (idarticulo, iddeposito))
)");
}

} // namespace Esquema
