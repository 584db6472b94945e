// The romaneo station's report commands: the romaneo playa and the romaneo interno of the troop and
// sheet it loaded; a report that fails is shown to the operator, with its cause.
#include "platform/errorvb.h"
#include "util/errores.h"
#include "weighing/informes/romaneo_interno.h"
#include "weighing/informes/romaneo_playa.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"

namespace Romaneo {

void EstacionRomaneo::CmdRomaneoPlaya_Click()
{
    try {
        modTropas::ImprimeRomaneoPlaya(TropaCargada, PlanillaActual);
    } catch (const ErrorVB &e) {
        ModGlobal::ManejaError(e, vbOKOnly + vbCritical, QStringLiteral("CmdRomaneoPlaya_Click"));
    }
}

void EstacionRomaneo::cmdImprimirRomaneoInterno_Click()
{
    try {
        modTropas::ImprimeRomaneoInterno(TropaCargada, PlanillaActual);
    } catch (const ErrorVB &e) {
        ModGlobal::ManejaError(e, vbOKOnly + vbCritical, QStringLiteral("cmdImprimirRomaneoInterno_Click"));
    }
}

} // namespace Romaneo
