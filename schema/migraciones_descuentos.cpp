// The seller's own maximum line discount (percent); Null: the seller sets no limit.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::descuentoMaximoVendedor()
{
    return QStringLiteral(R"(
ALTER TABLE V_TA_VENDEDORES ADD dto_maximo money NULL
)");
}

} // namespace Esquema
