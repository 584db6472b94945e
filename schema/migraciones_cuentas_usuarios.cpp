// The schema migration of the payment-means accounts allowed to each user: one row per allowed
// account and user key; a user key without rows is not restricted.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const CuentasUsuarios = R"(
CREATE TABLE MA_CUENTAS_USUARIOS (
  ID int IDENTITY(1,1) NOT NULL,
  Cuenta varchar(15) NOT NULL,
  GrupoUser varchar(50) NOT NULL,
  CONSTRAINT PK_MA_CUENTAS_USUARIOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_MA_CUENTAS_USUARIOS_GRUPO ON MA_CUENTAS_USUARIOS (GrupoUser, Cuenta)
)";

} // namespace

QString Sql::cuentasMedioDePagoPorUsuario()
{
    return lotes({CuentasUsuarios});
}

} // namespace Esquema
