// The cash desk day: the operating days of the points of sale.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// V_MV_COMANDACAB: one row per operating day. FECHA the day; CERRADA 1 once the cash close closed it
// (NULL or 0 while open), with the closing user and time.
QString Sql::diasOperativos()
{
    return QStringLiteral(R"(
CREATE TABLE V_MV_COMANDACAB (
  ID int IDENTITY(1,1) NOT NULL,
  FECHA datetime NOT NULL,
  CERRADA smallint NULL,
  Usuario varchar(50) NULL,
  FechaHora datetime NULL,
  CONSTRAINT PK_V_MV_COMANDACAB PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_COMANDACAB_FECHA ON V_MV_COMANDACAB (FECHA)
)")
        .trimmed();
}

} // namespace Esquema
