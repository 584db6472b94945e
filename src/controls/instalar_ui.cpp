/*
 * Delegates the whole installation to UtilJix and keeps no state here.
 */
#include "controls/instalar_ui.h"

#include "controls/utiljix.h"

namespace ControlsUi {

void instalar()
{
    UtilJix::instalarTemaDeFormularios();
}

} // namespace ControlsUi
