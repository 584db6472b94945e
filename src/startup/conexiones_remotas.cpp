// The statistics connection.

#include "startup/conexiones_remotas.h"

#include "db/db_dll.h"
#include "startup/arranque.h"
#include "startup/configuracion.h"

#include <cmath>
#include <limits>

namespace ModGlobal {

std::int16_t gTimeOut = 0;

namespace {
const QString BaseEstadisticas = QStringLiteral("KD_ESTADISTICAS");
constexpr std::int16_t TimeOutPorDefecto = 45;
} // namespace

void ConectaBaseEstadisticas()
{
    gTimeOut = TimeOutPorDefecto;
    DB_Dll &est = gDB_DllEstadisticas();
    try {
        if (est.gOpenFlag)
            est.gCnn().Close();
    } catch (const ErrorVB &) {
    }
    const LoginInstalacion &login = loginInstalacion();
    est.gProveedor = DB_Dll::pSQLOLEDB();
    est.gServidor = gDB_Dll().gServidor;
    est.gDBName = BaseEstadisticas;
    est.gUsuario = login.usuarioEstadisticas;
    est.gUserPassWord = login.claveEstadisticas;
    est.gExtended = login.extendido;
    est.OpenServerADODB(false, ADODB::adUseClient, QString(), true, false);
    if (!est.gOpenFlag)
        return;
    try {
        est.gCnn().setDefaultDatabase(BaseEstadisticas);
    } catch (const ErrorVB &) {
    }
    // The leading number of the setting, rounded half to even; out of the 16-bit range it stays 45.
    const double segundos = std::nearbyint(Valor::Val(CfgKD(QStringLiteral("TimeOut"))));
    if (segundos < std::numeric_limits<std::int16_t>::min() || segundos > std::numeric_limits<std::int16_t>::max())
        return;
    gTimeOut = std::int16_t(segundos);
    if (gTimeOut == 0) {
        GrabaCfgKD(QStringLiteral("TimeOut"), Valor(QStringLiteral("0")), QString(), false, QStringLiteral("BaseDeDatos"),
                   true);
        gTimeOut = TimeOutPorDefecto;
    }
}

} // namespace ModGlobal
