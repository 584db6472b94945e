/*
 * Keeps one function pointer, the hook that builds a form's article card, lets callers swap it,
 * and runs it for a given form.
 */
#include "sales/formulario/ficha_ventas_ui.h"

#include "platform/estado_global.h"

#include <utility>

namespace {

KD_GLOBAL(Ventas::PreparaFicha, g_preparaFicha, nullptr);
constexpr const char *GanchoFicha = "Ventas::preparaFichaArticulo";
KD_GANCHO(GanchoFicha, [] { return g_preparaFicha != nullptr; });

} // namespace

namespace Ventas {

PreparaFicha fijarPreparaFichaArticulo(PreparaFicha preparar)
{
    return std::exchange(g_preparaFicha, preparar);
}

void PreparaFichaArticulo(FrmMvVadoza *formulario)
{
    // The hook is tested before the form, so a null form still gets a missing hook reported.
    if (!g_preparaFicha) {
        EstadoGlobal::faltaGancho(GanchoFicha);
        return;
    }
    if (formulario)
        g_preparaFicha(*formulario);
}

} // namespace Ventas
