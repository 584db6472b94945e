// Whether an order note is closed: the save of a document that applies it reads the mark.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// `CERRADA` of an order note ("NP") of V_MV_CPTE: true once it is closed; null or false while lines
// may still be taken from it.
const char *const PedidoCerrado = R"(
ALTER TABLE V_MV_CPTE ADD CERRADA bit NULL
)";

} // namespace

QString Sql::pedidoCerrado()
{
    return QString::fromUtf8(PedidoCerrado).trimmed();
}

} // namespace Esquema
