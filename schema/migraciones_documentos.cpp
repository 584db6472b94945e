// The document types: one row per type and document book. The line grids read a type's system
// (sales "VADOZA", purchases "COMPRAS", stock "STOCK", ...) to lay themselves out. Type codes are
// stored trimmed.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::tiposDeComprobante()
{
    return QStringLiteral(R"(
CREATE TABLE V_TA_CPTE (
  CODIGO varchar(4) NOT NULL,
  TALONARIO int NOT NULL DEFAULT 1,
  DESCRIPCION varchar(50) NULL,
  SISTEMA varchar(20) NULL,
  CONSTRAINT PK_V_TA_CPTE PRIMARY KEY (CODIGO, TALONARIO))
)");
}

} // namespace Esquema
