#include "util/instalar_ui.h"

#include "util/dll_display.h"

namespace UtilUi {

void instalar()
{
    instalarAvisoProgreso();
}

} // namespace UtilUi
