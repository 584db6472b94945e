// The schema migration of a work order linked to a delivery note: the columns of the link row
// (MV_APLICACION) that the link writes besides its keys: the transmission and reception marks of the
// copies between stations (0 while not sent or received), the business unit in force when the link
// was written (its four-character code) and the row's sequence.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::vinculoOrdenRemito()
{
    return lotes({R"(
ALTER TABLE MV_APLICACION ADD
  TRANSMISION int NULL,
  RECEPCION int NULL,
  UNEGOCIO varchar(4) NULL,
  SECUENCIA int NULL
)"});
}

} // namespace Esquema
