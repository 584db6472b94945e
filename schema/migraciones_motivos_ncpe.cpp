// The document types a purchase motive may be used for.
#include "schema/migraciones.h"

namespace Esquema::Sql {

// The codes of the types a purchase motive is enabled for, the one text they are looked for in
// ("NCPE" among them for the pending supplier notes); an empty one enables none.
QString motivosHabilitados()
{
    return QStringLiteral("ALTER TABLE V_TA_MotivoCpra ADD HABILITADOPARA varchar(10) NULL");
}

} // namespace Esquema::Sql
