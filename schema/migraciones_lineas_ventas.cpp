// The schema migration of the sales form's line checks: a family gains its base mark-up, kept as
// written (a number, or a text that begins with one, such as "12.5%").
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const MarkUpDeFamilias = R"(
ALTER TABLE V_TA_FAMILIAS ADD MkBase varchar(20) NULL
)";

} // namespace

QString Sql::markUpDeFamilias()
{
    return lotes({MarkUpDeFamilias});
}

} // namespace Esquema
