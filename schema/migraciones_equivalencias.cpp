// The unit equivalences of articles: how much of one unit an article's unit stands for.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// One row per article and pair of units, in the stored form of their codes (the article code
// right-aligned in 25 characters, the units in 4): one IDUNIDAD of the article is COEFICIENTE
// units of IDUNIDAD_EQUIV.
QString Sql::equivalenciasDeUnidades()
{
    return QStringLiteral(R"(
CREATE TABLE S_TA_EQUIV (
  IDARTICULO varchar(25) NOT NULL,
  IDUNIDAD varchar(4) NOT NULL,
  IDUNIDAD_EQUIV varchar(4) NOT NULL,
  COEFICIENTE float NULL,
  CONSTRAINT PK_S_TA_EQUIV PRIMARY KEY (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV))
)");
}

} // namespace Esquema
