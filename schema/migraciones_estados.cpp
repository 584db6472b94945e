// The schema migration of the status movements: the application user a technician works as, so
// that a movement carries the technician of the user who recorded it.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::tecnicoDelUsuario()
{
    return lotes({R"(
ALTER TABLE V_TA_Tecnicos ADD usuarioasociado varchar(50) NULL
)"});
}

} // namespace Esquema
