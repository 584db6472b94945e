// The schema migration of copying a stored document into the sales form: the annulment mark of a
// trip (null or 0 while it is valid), the order in which the article lines of an order note are
// copied (their pallet number), and the loan mark of a purchase header (as sales headers have it).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::copiaDeComprobantes()
{
    return lotes({R"(
ALTER TABLE MV_VIAJES ADD ANULADO smallint NULL
)",
                  R"(
ALTER TABLE V_MV_CPTEINSUMOS ADD PALLETS int NULL
)",
                  R"(
ALTER TABLE C_MV_CPTEINSUMOS ADD PALLETS int NULL
)",
                  R"(
ALTER TABLE C_MV_CPTE ADD EnComodato varchar(1) NULL
)"});
}

} // namespace Esquema
