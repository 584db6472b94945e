// The schema migration of the equipment maintenance schedule: the steps of every maintenance plan,
// the schedule of each piece of equipment (its plan, the last maintenance done and the next three
// projected) and the view of the equipment under maintenance.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::programaDeMantenimiento()
{
    return lotes({R"(
CREATE TABLE MA_PROGRAMACION_MANTENIMIENTO (
  ID int IDENTITY(1,1) NOT NULL,
  Codigo varchar(25) NOT NULL,
  SECUENCIA int NOT NULL,
  ACTIVO int NULL,
  HsDesde varchar(20) NULL,
  HsHasta varchar(20) NULL,
  Alas varchar(20) NULL,
  CadaHs varchar(20) NULL,
  CadaMes varchar(20) NULL,
  Mantenimiento varchar(200) NULL,
  Condicion varchar(200) NULL,
  CONSTRAINT PK_MA_PROGRAMACION_MANTENIMIENTO PRIMARY KEY (ID))
)",
                  R"(
CREATE INDEX IX_MA_PROGRAMACION_MANTENIMIENTO ON MA_PROGRAMACION_MANTENIMIENTO (Codigo, SECUENCIA)
)",
                  R"(
ALTER TABLE V_MA_MANTENIMIENTOS ADD
  Idmantenimiento varchar(25) NULL,
  HsActuales int NULL,
  UltimaSecuencia int NULL,
  tultmantenimiento varchar(200) NULL,
  FhUltimoMantenimiento datetime NULL,
  FHProximoMantenimiento datetime NULL,
  FHProximoMantenimiento2 datetime NULL,
  FHProximoMantenimiento3 datetime NULL,
  TProxMantenimiento1 varchar(200) NULL,
  TProxMantenimiento2 varchar(200) NULL,
  TProxMantenimiento3 varchar(200) NULL,
  Aceite varchar(1) NULL
)",
                  R"(
CREATE VIEW VT_MANTENIMIENTOS_PRO AS
SELECT CODIGO, DESCRIPCION, Idmantenimiento, HsActuales, FhUltimoMantenimiento, Aceite FROM V_MA_MANTENIMIENTOS
)"});
}

// The plate (or registration) of each piece of equipment, shown beside its code, description and
// model by the equipment lookup of a document.
QString Sql::matriculaDeEquipos()
{
    return QStringLiteral("ALTER TABLE V_MA_MANTENIMIENTOS ADD Matricula varchar(20) NULL");
}

} // namespace Esquema
