#include "viewer/acciones_visor.h"

#include "platform/estado_global.h"

namespace {
KD_GLOBAL(std::unique_ptr<AccionesVisor>, g_accionesVisor);
} // namespace

AccionesVisor *AccionesVisor::instaladas()
{
    return g_accionesVisor.get();
}

std::unique_ptr<AccionesVisor> AccionesVisor::instalar(std::unique_ptr<AccionesVisor> acciones)
{
    std::swap(acciones, g_accionesVisor);
    return acciones;
}
