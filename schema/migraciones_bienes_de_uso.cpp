// The schema migration of fixed-asset accounts: whether an account of the chart is a fixed asset
// and its two depreciation accounts (accumulated and of the year). The chart's view for users who
// are not administrators is made again so that it shows the new columns.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const ColumnasBienesDeUso = R"(
ALTER TABLE MA_CUENTAS ADD
  BIENES bit NULL,
  Codigo_Deprec_Acumulada varchar(15) NULL,
  Codigo_Deprec_Ejercicio varchar(15) NULL
GO
DROP VIEW SS_MA_CUENTAS
GO
CREATE VIEW SS_MA_CUENTAS AS SELECT * FROM MA_CUENTAS
)";

} // namespace

QString Sql::cuentasDeBienesDeUso()
{
    return lotes({ColumnasBienesDeUso});
}

} // namespace Esquema
