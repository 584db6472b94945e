// The finalised account reconciliations, as the suite's reconciliation program leaves them.
#include "schema/migraciones.h"

namespace Esquema::Sql {

// One row per finalised reconciliation and account: the first and last dates it covers. A save
// whose entry line falls on such an account and date is refused; the look-up goes by account and
// first date.
QString cuentasConciliadas()
{
    return QStringLiteral("CREATE TABLE VT_CUENTAS_CONC (\n"
                          "  CUENTA varchar(15) NULL,\n"
                          "  FECHAD datetime NULL,\n"
                          "  FECHAH datetime NULL,\n"
                          "  IDCONCILIACION int NULL)\n"
                          "GO\n"
                          "CREATE INDEX IX_VT_CUENTAS_CONC_CUENTA ON VT_CUENTAS_CONC (CUENTA, FECHAD)");
}

} // namespace Esquema::Sql
