// The schema migration of the article form's save: the flag that tells the database's own triggers
// that a row was written by the program, the article's stored picture and creation date, and the
// columns of an article's row in a sales price list (currency, margin, description and category).
#include "schema/migraciones.h"

namespace Esquema::Sql {

QString grabacionDeArticulos()
{
    return QStringLiteral(R"(
ALTER TABLE V_MA_ARTICULOS ADD
  DESDETRIGGER bit NULL DEFAULT 0,
  Imagen varbinary(max) NULL,
  fhalta datetime NULL
GO
ALTER TABLE V_MA_PRECIOS ADD
  IDMONEDA varchar(4) NULL,
  DESDETRIGGER bit NULL DEFAULT 0,
  UTILIDAD money NULL,
  DESCRIPCIONARTICULO varchar(100) NULL,
  RUBRO varchar(4) NULL
)");
}

} // namespace Esquema::Sql
