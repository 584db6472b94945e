// When an order note was prepared: an order with a preparation date no longer takes changes of its
// lines' quantities from another business unit's order entry.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// FECHAPREPARACION: null while the order note is not prepared.
QString Sql::preparacionDePedidos()
{
    return QStringLiteral(R"(
ALTER TABLE V_MV_CPTE ADD FECHAPREPARACION datetime NULL
)");
}

} // namespace Esquema
