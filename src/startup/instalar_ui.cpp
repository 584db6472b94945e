#include "startup/instalar_ui.h"

#include "startup/configuracion.h"
#include "startup/frmacceso.h"

namespace StartupUi {

void instalar()
{
    instalarFrmAcceso();
    ModGlobal::InstalaLectorAjustes();
}

} // namespace StartupUi
