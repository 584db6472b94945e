#include "db/modglobal_sesion.h"

#include "platform/estado_global.h"

namespace ModGlobal {

KD_GLOBAL(QString, gUsuarioLogeado);
KD_GLOBAL(QString, gClaveUsuario);
KD_GLOBAL(QString, gConexionEntorno);
KD_GLOBAL(QString, gCaja);
KD_GLOBAL(bool, gConfidencialidad, false);

} // namespace ModGlobal
