// The schema migration of the mutual-aid plan vouchers invoiced by a sales document: the customer
// account that holds each voucher, its mutual society, notes and amount (VAT included).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const Vales = R"(
ALTER TABLE V_MV_MUTUALES ADD CUENTA varchar(20) NULL
GO
ALTER TABLE V_MV_MUTUALES ADD IdMutual varchar(50) NULL
GO
ALTER TABLE V_MV_MUTUALES ADD observaciones varchar(255) NULL
GO
ALTER TABLE V_MV_MUTUALES ADD Importe money NULL
GO
CREATE INDEX IX_V_MV_MUTUALES_CUENTA ON V_MV_MUTUALES (CUENTA)
)";

} // namespace

QString Sql::valesDeMutuales()
{
    return lotes({Vales});
}

} // namespace Esquema
