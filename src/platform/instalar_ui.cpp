#include "platform/instalar_ui.h"

#include "platform/dialogos_qt.h"

namespace PlatformUi {

void instalar()
{
    Dialogos::instalarQt();
}

} // namespace PlatformUi
