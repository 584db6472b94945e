// The numbering inside the save: the time of the last change of a book row becomes a typed date and
// time in both tables of document types (it was a text "dd/mm/yy hh:mm", which no program wrote).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const TiposComprobante = R"(
ALTER TABLE V_TA_CPTE DROP COLUMN FechaHora_Modificacion
)";
const char *const TiposComprobanteFecha = R"(
ALTER TABLE V_TA_CPTE ADD FechaHora_Modificacion datetime NULL
)";
const char *const Comprobantes = R"(
ALTER TABLE TA_COMPROBANTES DROP COLUMN FechaHora_Modificacion
)";
const char *const ComprobantesFecha = R"(
ALTER TABLE TA_COMPROBANTES ADD FechaHora_Modificacion datetime NULL
)";

} // namespace

QString Sql::numeracionEnLaGrabacion()
{
    return lotes({TiposComprobante, TiposComprobanteFecha, Comprobantes, ComprobantesFecha});
}

} // namespace Esquema
