// The schema migration of the shared utilities: the document action log.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// Document action log: one row per action on a document (IN an open edit, A new, M change,
// B removal, ER error) and a few actions that concern no document (a failed login, a manual cash
// opening). Readers list a document's rows in `ID` order. `SYSTEMUSER` holds the action's detail
// text. `NUMEROASIENTO`, `Tipo_Reg` and `Periodo` are written by the discount coupons only.
const char *const TablaAcciones = R"(
CREATE TABLE V_MV_CPTEACCIONES (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(10) NULL,
  IdComprobante varchar(50) NULL,
  IdComplemento int NULL,
  Tipo_accion varchar(2) NULL,
  FECHAHORA datetime NULL,
  Usuario varchar(100) NULL,
  PC varchar(100) NULL,
  SYSTEMUSER varchar(255) NULL,
  Proceso varchar(255) NULL,
  ProcesoLote varchar(25) NULL,
  Cuenta varchar(15) NULL,
  NUMEROASIENTO int NULL,
  Tipo_Reg varchar(10) NULL,
  Periodo varchar(10) NULL,
  CONSTRAINT PK_V_MV_CPTEACCIONES PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_CPTEACCIONES_CPTE ON V_MV_CPTEACCIONES (TC, IdComprobante)
)";

} // namespace

QString Sql::registroDeAcciones()
{
    return QString::fromUtf8(TablaAcciones).trimmed();
}

} // namespace Esquema
