#include "util/globales.h"

QString gUsuarioLogeado;
QString gParametroAdicional;
QString gCantidadDecimales;
