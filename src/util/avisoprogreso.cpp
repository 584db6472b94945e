#include "util/avisoprogreso.h"

#include "platform/estado_global.h"

#include <utility>

namespace {
class AvisoMudo : public AvisoProgreso {
public:
    void CartelInicio(const QString &, bool) override {}
    void CartelMostrar(bool &Cancelado, const std::optional<Valor> &, const std::optional<Valor> &,
                       const std::optional<Valor> &) override
    {
        Cancelado = false;
    }
    void CartelCerrar() override {}
};

constexpr const char *GanchoAviso = "AvisosProgreso::aviso";
// The window's notice, installed by util_ui (UtilUi::instalar).
KD_GLOBAL(std::unique_ptr<AvisoProgreso>, g_aviso);
KD_GANCHO(GanchoAviso, [] { return g_aviso != nullptr; });
} // namespace

namespace AvisosProgreso {

AvisoProgreso &actual()
{
    static AvisoMudo mudo;
    if (g_aviso)
        return *g_aviso;
    EstadoGlobal::faltaGancho(GanchoAviso);
    return mudo;
}

std::unique_ptr<AvisoProgreso> instalar(std::unique_ptr<AvisoProgreso> nuevo)
{
    return std::exchange(g_aviso, std::move(nuevo));
}

} // namespace AvisosProgreso
