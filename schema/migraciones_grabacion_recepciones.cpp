// What the save of an equipment reception writes beside the header columns of the other documents:
// the equipment's model, serial number and the cost-quote number on the header, and the real
// charges a document applies, one row per charge and document.
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::grabacionDeRecepciones()
{
    return QStringLiteral(R"(
ALTER TABLE V_MV_CPTE ADD
  MODELO varchar(50) NULL,
  SERIE varchar(50) NULL,
  PRCOSTO varchar(13) NULL
GO
CREATE TABLE V_MV_CREALES_APLICACION (
  ID int IDENTITY(1,1) NOT NULL,
  IdCargo int NULL,
  TC varchar(4) NOT NULL,
  IdComprobante varchar(13) NOT NULL,
  IdComplemento int NOT NULL DEFAULT 0,
  Importe money NULL,
  CONSTRAINT PK_V_MV_CREALES_APLICACION PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_CREALES_APLICACION_CPTE ON V_MV_CREALES_APLICACION (TC, IdComprobante, IdComplemento)
)")
        .trimmed();
}

} // namespace Esquema
