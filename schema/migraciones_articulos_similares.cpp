// The schema migration of the similar articles of the article query: the pairs of equivalent
// articles (a pair links the two both ways) and whether a supplier account is shared.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const Equivalencias = R"(
CREATE TABLE b_articulos_equivalencias (
  IdArticulo1 varchar(25) NOT NULL,
  IdArticulo2 varchar(25) NOT NULL,
  CONSTRAINT PK_b_articulos_equivalencias PRIMARY KEY (IdArticulo1, IdArticulo2))
GO
CREATE INDEX IX_b_articulos_equivalencias_2 ON b_articulos_equivalencias (IdArticulo2)
GO
ALTER TABLE MA_CUENTASADIC ADD ProveedorCompartido bit NULL
)";

} // namespace

QString Sql::articulosSimilares()
{
    return lotes({Equivalencias});
}

} // namespace Esquema
