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

// One row per document type for the lookups of a type code (the code search under a type box and
// its F5 list): the type's code and description, whatever books it has.
QString Sql::vistaDeTiposDeComprobante()
{
    return QStringLiteral(R"(
CREATE VIEW VT_TA_CPTE AS SELECT CODIGO AS Codigo, MIN(DESCRIPCION) AS Descripcion, MIN(SISTEMA) AS Sistema,
  MIN(DEBEHABER) AS DebeHaber FROM V_TA_CPTE GROUP BY CODIGO
)");
}

} // namespace Esquema
