#include "app/ganchos_programa.h"

#include "controls/instalar_ui.h"
#include "db/instalar_ui.h"
#include "lookup/instalar_ui.h"
#include "platform/instalar_ui.h"
#include "sales/totals/frmmvvadozatotales.h"
#include "startup/instalar_ui.h"
#include "util/instalar_ui.h"

void instalarGanchosDelPrograma()
{
    PlatformUi::instalar();
    DbUi::instalar();
    UtilUi::instalar();
    ControlsUi::instalar();
    LookupUi::instalar();
    StartupUi::instalar();
    SalesUi::instalar(); // the totals dialog's window
}
