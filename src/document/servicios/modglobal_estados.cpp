// The finished status of the status catalogue.
#include "document/servicios/modglobal_estados.h"

#include "db/db_dll.h"

namespace ModGlobal {

QString ObtieneEstadoFinalizado()
{
    return gDB_Dll()
        .DatosTabla(QStringLiteral("v_ta_status"), QStringLiteral("F"), QStringLiteral("codigoestado"),
                    QStringLiteral("tipo"), Valor(8), QString(), true, false)
        .textoNoNulo()
        .trimmed();
}

} // namespace ModGlobal
