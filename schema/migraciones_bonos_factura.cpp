// The schema migration of the voucher books invoiced from the sales form: the account a book's line
// credits and the value of one voucher.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// CUENTACREDITO: the account the book's invoice line credits; Unitario: the value of one voucher.
QString Sql::bonosFacturados()
{
    return lotes({R"(
ALTER TABLE V_MV_BONOS ADD CUENTACREDITO varchar(15) NULL
)",
                  R"(
ALTER TABLE V_MV_BONOS ADD Unitario money NULL
)"});
}

} // namespace Esquema
