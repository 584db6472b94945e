// The document-services object: its creation from the settings.

#include "document/clscmncptes.h"

#include "document/clscmncptes_interno.h"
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
    m_PIVA = ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("PIVA"))).aDouble();
    m_AsientosXStock = esSi(ModGlobal::Cfg(QStringLiteral("AsientosXStock")));
    m_EntregadoMostrador = esSi(ModGlobal::Cfg(QStringLiteral("entregado_mostrador")));
    gLenDesc = largoDescripcion(ModGlobal::Cfg(QStringLiteral("LenDescripcion")));
}
