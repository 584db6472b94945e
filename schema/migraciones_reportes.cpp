// The report files of the documents: the report table (a workstation's own row is named after the
// workstation), the report folder of a business unit and the date of an electronic document.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// TA_REPORTES: the report files of copies 1 to 4 of a report name (`Archivo` to `Archivo4`); a row
// whose NOMBRE is "machine|user|name" is that workstation's own choice. V_TA_UnidadNegocio's
// ruta_reporte: the folder of the unit's report files. V_MV_CPTE_ELECTRONICOS.Fecha_CPTE: the
// electronic document's date as the tax agency's answer gave it (dd/mm/yyyy text).
const char *const TablasReportes = R"(
CREATE TABLE TA_REPORTES (
  ID int IDENTITY(1,1) NOT NULL,
  NOMBRE varchar(250) NOT NULL,
  Archivo varchar(255) NULL,
  Archivo2 varchar(255) NULL,
  Archivo3 varchar(255) NULL,
  Archivo4 varchar(255) NULL,
  CONSTRAINT PK_TA_REPORTES PRIMARY KEY (ID))
GO
CREATE INDEX IX_TA_REPORTES_NOMBRE ON TA_REPORTES (NOMBRE)
GO
ALTER TABLE V_TA_UnidadNegocio ADD ruta_reporte varchar(255) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Fecha_CPTE varchar(20) NULL
)";

} // namespace

QString Sql::tablasDeReportes()
{
    return QString::fromUtf8(TablasReportes).trimmed();
}

} // namespace Esquema
