#include "db/programa.h"

#include "platform/estado_global.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Programa {

namespace {
// Not a hook the program must install: ending the process is the real way out, and the place is
// there for tests' doubles only.
KD_GLOBAL(Terminador, g_terminador);
} // namespace

void terminarYa()
{
    if (const Terminador t = g_terminador)
        t();
    std::fflush(nullptr);
    std::_Exit(1);
}

Terminador fijarTerminador(Terminador nuevo)
{
    return std::exchange(g_terminador, std::move(nuevo));
}

} // namespace Programa
