#include "util/globales.h"

namespace ModGlobal {

QString gParametroAdicional;
QString gCantidadDecimales;

} // namespace ModGlobal
