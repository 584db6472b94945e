#include "db/instalar_ui.h"

#include "db/frmreconectar.h"

namespace DbUi {

void instalar()
{
    instalarFrmReconectar();
}

} // namespace DbUi
