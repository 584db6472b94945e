/*
 * Forwards the start-up call, so callers need not include the windows' header.
 */
#include "lookup/instalar_ui.h"

#include "lookup/ventanas_consulta.h"

namespace LookupUi {

void instalar()
{
    instalarFormulariosConsulta();
}

} // namespace LookupUi
