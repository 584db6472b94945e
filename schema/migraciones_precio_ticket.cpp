// The price row of an article in a list carries its own name and VAT flag, as the ticket's price
// memory writes them when it adds an article to the document's list.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::nombreEIvaDePrecios()
{
    return QStringLiteral(R"(
ALTER TABLE V_MA_PRECIOS ADD NOMBRE varchar(50) NULL
GO
ALTER TABLE V_MA_PRECIOS ADD CONIVA bit NULL
)");
}

} // namespace Esquema
