#include "util/globales.h"
#include "platform/estado_global.h"

namespace ModGlobal {

KD_GLOBAL(QString, gParametroAdicional);
KD_GLOBAL(QString, gCantidadDecimales);
KD_GLOBAL(bool, gModoPruebaFiscal, false);

} // namespace ModGlobal
