/*
 * Holds the pointer to the function that makes the window and calls it afresh on each request.
 * With no pointer set, the request names the hook to EstadoGlobal and gives back null, so callers
 * test the result before using it.
 */
#include "accounting/formulario/pantalla_ncpe.h"

#include "platform/estado_global.h"

#include <utility>

namespace {

KD_GLOBAL(Contabilidad::FabricaPantallaNCPE, g_fabricaPantallaNCPE, nullptr);
constexpr const char *GanchoPantallaNCPE = "Contabilidad::fabricaPantallaNCPE";
KD_GANCHO(GanchoPantallaNCPE, [] { return g_fabricaPantallaNCPE != nullptr; });

} // namespace

namespace Contabilidad {

FabricaPantallaNCPE fijarFabricaPantallaNCPE(FabricaPantallaNCPE fabrica)
{
    return std::exchange(g_fabricaPantallaNCPE, fabrica);
}

std::unique_ptr<PantallaNCPE> NuevaPantallaNCPE()
{
    if (!g_fabricaPantallaNCPE) {
        EstadoGlobal::faltaGancho(GanchoPantallaNCPE);
        return nullptr;
    }
    return g_fabricaPantallaNCPE();
}

} // namespace Contabilidad
