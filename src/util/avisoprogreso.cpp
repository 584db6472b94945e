#include "util/avisoprogreso.h"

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

std::unique_ptr<AvisoProgreso> &instalado()
{
    static std::unique_ptr<AvisoProgreso> aviso;
    return aviso;
}
} // namespace

namespace AvisosProgreso {

AvisoProgreso &actual()
{
    static AvisoMudo mudo;
    AvisoProgreso *a = instalado().get();
    return a ? *a : mudo;
}

std::unique_ptr<AvisoProgreso> instalar(std::unique_ptr<AvisoProgreso> nuevo)
{
    std::unique_ptr<AvisoProgreso> anterior = std::move(instalado());
    instalado() = std::move(nuevo);
    return anterior;
}

} // namespace AvisosProgreso
