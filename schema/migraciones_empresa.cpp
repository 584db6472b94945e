// The schema migration of the company data: what a business unit tells of the company that owns it.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// A business unit may be a company of its own: its name, its tax identifier (CUIT as typed, with
// or without hyphens) and the point of sale its documents are numbered under. A unit without a
// CUIT is reported with the company-wide data of the settings table; its point of sale still
// counts.
const char *const DatosDeLaUnidad = R"(
ALTER TABLE V_TA_UnidadNegocio ADD
  razon_social varchar(100) NULL,
  Cuit varchar(20) NULL,
  PDV varchar(5) NULL
)";

} // namespace

QString Sql::datosDeEmpresa()
{
    return QString::fromUtf8(DatosDeLaUnidad).trimmed();
}

} // namespace Esquema
