// The schema migration of the sales header's customer data: the additional data of an account
// gains its accounting imputation account, its online gross-income perception code and its
// classification.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const ColumnasCuentasAdicionales = R"(
ALTER TABLE MA_CUENTASADIC ADD
  CODIGOIMPUTACION varchar(15) NULL,
  RETIBR_IdRetencionOnLine varchar(10) NULL,
  Clasificacion varchar(10) NULL
)";

} // namespace

QString Sql::datosDeCuentasDelEncabezado()
{
    return lotes({ColumnasCuentasAdicionales});
}

} // namespace Esquema
