// The date a lote's customs dispatch was entered; a document that prints lote origins shows it.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::fechaDeDespachos()
{
    return QStringLiteral(R"(
ALTER TABLE STK_DESPACHOS ADD FECHA datetime NULL
)");
}

} // namespace Esquema
