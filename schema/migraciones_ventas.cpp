// The sales form's view of the document types.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// VT_TA_CPTE: the document types as the sales form looks them up (one row per type and book).
QString Sql::tiposDeComprobanteVentas()
{
    return QStringLiteral(R"(
CREATE VIEW VT_TA_CPTE AS
SELECT CODIGO, TALONARIO, DESCRIPCION, SISTEMA, DEBEHABER, LETRAS FROM V_TA_CPTE
)");
}

} // namespace Esquema
