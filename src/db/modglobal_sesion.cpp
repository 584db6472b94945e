#include "db/modglobal_sesion.h"

namespace ModGlobal {

QString gUsuarioLogeado;
QString gClaveUsuario;
QString gCaja;
bool gConfidencialidad = false;

void reiniciarSesion()
{
    gUsuarioLogeado.clear();
    gClaveUsuario.clear();
    gCaja.clear();
    gConfidencialidad = false;
}

} // namespace ModGlobal
