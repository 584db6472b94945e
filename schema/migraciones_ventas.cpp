// The schema migration of the sales form's start-up: the stock on offer of an article, the column
// whose absence the form's load reports as an outdated database.
#include "schema/migraciones.h"

namespace Esquema::Sql {

QString stockEnOferta()
{
    return QStringLiteral("ALTER TABLE V_MA_ARTICULOS ADD StockOferta money NULL");
}

} // namespace Esquema::Sql
