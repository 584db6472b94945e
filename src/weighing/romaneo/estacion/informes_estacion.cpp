// The romaneo station's report commands: the romaneo playa and the romaneo interno of the troop and
// sheet it loaded.
#include "platform/errorvb.h"
#include "weighing/informes/romaneo_interno.h"
#include "weighing/informes/romaneo_playa.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"

namespace Romaneo {

void EstacionRomaneo::CmdRomaneoPlaya_Click()
{
    try {
        modTropas::ImprimeRomaneoPlaya(TropaCargada, PlanillaActual);
    } catch (const ErrorVB &) {
    }
}

void EstacionRomaneo::cmdImprimirRomaneoInterno_Click()
{
    try {
        modTropas::ImprimeRomaneoInterno(TropaCargada, PlanillaActual);
    } catch (const ErrorVB &) {
    }
}

} // namespace Romaneo
