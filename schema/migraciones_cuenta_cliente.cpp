// The schema migration of the customer account field: the blocked flag of an account's additional
// data (a text, as it was typed in the account form) and the colour of a customer classification
// (a number text, decimal or "&H" hexadecimal, blue-green-red).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const CuentaCliente = R"(
ALTER TABLE MA_CUENTASADIC ADD
  BLOQUEO varchar(10) NULL
GO
ALTER TABLE TA_CLASIFICACIONES ADD
  Color varchar(20) NULL
)";

} // namespace

QString Sql::cuentaDelCliente()
{
    return lotes({CuentaCliente});
}

} // namespace Esquema
