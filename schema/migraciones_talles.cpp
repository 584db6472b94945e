// The schema migration of the size variants of an article: the default size of each article. A
// variant is an article of its own whose code is the base article's code, "|" and a suffix; it
// takes part in the spread of a line's quantity over the variants when its default size is set.
#include "schema/migraciones.h"

namespace Esquema::Sql {

QString talleDeArticulos()
{
    return QStringLiteral("ALTER TABLE V_MA_ARTICULOS ADD TalleDefault varchar(15) NULL");
}

} // namespace Esquema::Sql
