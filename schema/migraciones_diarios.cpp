// The work diary of the tasks of a document and the trip date of its other-concept notes, both read
// by the print work.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// V_MV_DIARIOS: one entry of the work done on a task of a document (`IDTAREA`), in `ID` order, with
// its description, the technician's notes (plain text) and the time worked in minutes.
// V_MV_CPTE_OBSERV.fechavj: the trip date of an other-concept note of a delivery run (`NroViaje`
// holds the trip).
const char *const Diarios = R"(
CREATE TABLE V_MV_DIARIOS (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  IDTAREA varchar(25) NULL,
  Descripcion varchar(255) NULL,
  observaciones varchar(max) NULL,
  Minutos float NULL,
  CONSTRAINT PK_V_MV_DIARIOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_DIARIOS_CPTE ON V_MV_DIARIOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA)
GO
ALTER TABLE V_MV_CPTE_OBSERV ADD fechavj datetime NULL
)";

} // namespace

QString Sql::diariosDeTareas()
{
    return QString::fromUtf8(Diarios).trimmed();
}

} // namespace Esquema
