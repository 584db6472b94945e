// The per-user layouts of the forms: one row per stored property of a control (its value, position
// or size, a list's selected entries, a grid's column widths), by form and user.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::disposicionDeFormularios()
{
    return QStringLiteral(R"(
CREATE TABLE TA_CONFIG_FORM (
  id int IDENTITY(1,1) NOT NULL,
  FORMULARIO varchar(100) NULL,
  USUARIO varchar(50) NULL,
  TIPOOBJETO varchar(50) NULL,
  NOMBRE varchar(50) NULL,
  PROPIEDAD varchar(50) NULL,
  DATAFIELD varchar(50) NULL,
  VALOR varchar(max) NULL,
  CONSTRAINT PK_TA_CONFIG_FORM PRIMARY KEY (id))
)");
}

} // namespace Esquema
