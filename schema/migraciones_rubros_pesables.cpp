// The schema migration of the article form's categories: whether the articles of a category are
// weighed on the scale, which the form ticks on an article when its category is chosen.
#include "schema/migraciones.h"

namespace Esquema::Sql {

QString rubrosPesables()
{
    return QStringLiteral("ALTER TABLE V_TA_Rubros ADD pesable bit NULL");
}

} // namespace Esquema::Sql
