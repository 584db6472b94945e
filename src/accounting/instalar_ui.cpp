#include "accounting/instalar_ui.h"

#include "accounting/frmconfirmaccosto.h"

namespace AccountingUi {

void instalar()
{
    Contabilidad::fijarMostrarFrmConfirmaCCosto(mostrarFrmConfirmaCCosto);
}

} // namespace AccountingUi
