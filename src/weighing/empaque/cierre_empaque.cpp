// The packing station hands its troop, sheet and heads to the one closing of a troop's romaneo.
#include "weighing/empaque/cierre_empaque.h"

#include "startup/configuracion.h"
#include "weighing/empaque/estacion_empaque.h"

namespace Empaque {

Romaneo::ResultadoCierre FinalizaRomaneo(const EstacionEmpaque &e)
{
    const QString tropa = e.campo(Campo::IdTropa).Text.trimmed();
    const QString planilla = e.vista.lblplanilla.trimmed();
    const auto cabezas = Romaneo::NumeroDeTropa(e.vista.LblCantidad);
    if (!cabezas || !Romaneo::NumeroDeTropa(tropa) || !Romaneo::NumeroDeTropa(planilla))
        return {};
    return Romaneo::FinalizaRomaneo(Romaneo::DatosCierre{
        tropa, planilla, *cabezas, ModGlobal::Cfg(QStringLiteral("TipoMatadero")).trimmed()});
}

} // namespace Empaque
