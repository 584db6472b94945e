// The schema migration of the currencies and their exchange rates.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// TA_MONEDAS: the currencies, numbered by CODIGO (right-aligned texts of four characters; "   1" is
// the local currency). TA_COTIZACION: one row per moment at which rates were recorded, with the rate
// of each currency (local currency per unit) in the column "MONEDA" followed by the currency's code.
QString Sql::monedasYCotizaciones()
{
    return lotes({R"(
CREATE TABLE TA_MONEDAS (
  CODIGO varchar(4) NOT NULL,
  DESCRIPCION varchar(50) NULL,
  CONSTRAINT PK_TA_MONEDAS PRIMARY KEY (CODIGO))
)",
                  R"(
CREATE TABLE TA_COTIZACION (
  ID int IDENTITY(1,1) NOT NULL,
  FECHA_HORA datetime NOT NULL,
  Moneda1 money NULL,
  Moneda2 money NULL,
  Moneda3 money NULL,
  Moneda4 money NULL,
  Moneda5 money NULL,
  CONSTRAINT PK_TA_COTIZACION PRIMARY KEY (ID))
)",
                  R"(
CREATE INDEX IX_TA_COTIZACION_FECHA_HORA ON TA_COTIZACION (FECHA_HORA)
)"});
}

} // namespace Esquema
