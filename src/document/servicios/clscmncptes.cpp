// The document-services object: its creation from the settings.

#include "document/servicios/clscmncptes.h"

#include "document/servicios/clscmncptes_interno.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"

namespace {

using ClsCmnCptesInterno::esSi;

// The leading number of the setting, rounded to a 16-bit whole number; 100 for 0 and for a number
// that does not fit.
std::int16_t largoDescripcion(const QString &valor)
{
    try {
        const std::int16_t largo = Valor(Valor::Val(valor)).CInt();
        return largo == 0 ? 100 : largo;
    } catch (const ErrorVB &) {
        return 100;
    }
}

} // namespace

ClsCmnCptes::ClsCmnCptes()
{
    const QString piva = QStringLiteral("PIVA"), asientos = QStringLiteral("AsientosXStock"),
                  mostrador = QStringLiteral("entregado_mostrador"), largo = QStringLiteral("LenDescripcion");
    const auto leidos = ModGlobal::CfgVarios({piva, asientos, mostrador, largo});
    m_PIVA = ToziJix2::TextoAImporte(ModGlobal::CfgDe(leidos, piva)).aDouble();
    m_AsientosXStock = esSi(ModGlobal::CfgDe(leidos, asientos));
    m_EntregadoMostrador = esSi(ModGlobal::CfgDe(leidos, mostrador));
    gLenDesc = largoDescripcion(ModGlobal::CfgDe(leidos, largo));
}
