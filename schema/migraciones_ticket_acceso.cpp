// The schema migration of the tax agency's access tickets and of the certificate of a business unit.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// TA_TICKETS_ACCESO_FE: the access ticket of the tax agency's login service that every workstation
// reuses while it lasts, one row per ticket name (CUIT digits, environment and service, as
// "20123456789_HOMO.xml") and signing certificate (HUELLA: the SHA-256 of its DER bytes, hex). TICKET
// holds the ticket enciphered under the installation key; FECHA_HORA when it was stored. A login
// locks its row. V_TA_UnidadNegocio's RUTA_CRT and RUTA_KEY: the certificate and private-key files
// of a unit that signs its own electronic documents (USAEFC).
QString Sql::ticketsDeAcceso()
{
    return lotes({R"(
CREATE TABLE TA_TICKETS_ACCESO_FE (
  NOMBRE varchar(60) NOT NULL,
  HUELLA varchar(64) NOT NULL,
  TICKET varchar(max) NULL,
  FECHA_HORA datetime NULL,
  CONSTRAINT PK_TA_TICKETS_ACCESO_FE PRIMARY KEY (NOMBRE, HUELLA))
)",
                  R"(
ALTER TABLE V_TA_UnidadNegocio ADD RUTA_CRT varchar(255) NULL
)",
                  R"(
ALTER TABLE V_TA_UnidadNegocio ADD RUTA_KEY varchar(255) NULL
)"});
}

} // namespace Esquema
