// The alerts of a customer account, and what the chequebook choice lists of a chequebook.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// MV_ALERTA: the alerts of an account (`CUENTA`), shown while `ACTIVO` is 1, in the order stored
// (`ID`). V_MV_BONOS: the chequebook's loading date, its account and the account's name, its first
// and last voucher, its total and whether it was annulled.
const char *const AlertasYBonos = R"(
CREATE TABLE MV_ALERTA (
  ID int IDENTITY(1,1) NOT NULL,
  CUENTA varchar(15) NULL,
  ACTIVO int NULL,
  Mensaje varchar(500) NULL,
  CONSTRAINT PK_MV_ALERTA PRIMARY KEY (ID))
GO
CREATE INDEX IX_MV_ALERTA_CUENTA ON MV_ALERTA (CUENTA)
GO
ALTER TABLE V_MV_BONOS ADD
  FECHACARGA datetime NULL,
  CUENTA varchar(15) NULL,
  DESCRIPCIONCUENTA varchar(100) NULL,
  DESDE int NULL,
  HASTA int NULL,
  TOTAL money NULL,
  ANULADO bit NULL
)";

} // namespace

QString Sql::alertasYChequerasDeBonos()
{
    return QString::fromUtf8(AlertasYBonos).trimmed();
}

} // namespace Esquema
