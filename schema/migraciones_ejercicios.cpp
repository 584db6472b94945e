// The fiscal years of the company: the period an accounting entry is filed under follows from the
// document's date.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// One row per fiscal year: its first and last day (both belong to it) and the number of its period,
// which the entries of documents dated within it record.
const char *const Ejercicios = R"(
CREATE TABLE MV_EJERCICIOS (
  [FECHA DESDE] datetime NOT NULL,
  [FECHA HASTA] datetime NOT NULL,
  Periodo int NOT NULL,
  CONSTRAINT PK_MV_EJERCICIOS PRIMARY KEY (Periodo))
)";

} // namespace

QString Sql::ejerciciosContables()
{
    return QString::fromUtf8(Ejercicios).trimmed();
}

} // namespace Esquema
