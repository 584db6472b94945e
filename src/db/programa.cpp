#include "db/programa.h"

#include <cstdio>
#include <cstdlib>

namespace Programa {

namespace {
Terminador &terminador()
{
    static Terminador t;
    return t;
}
} // namespace

void terminarYa()
{
    if (const Terminador t = terminador())
        t();
    std::fflush(nullptr);
    std::_Exit(1);
}

Terminador fijarTerminador(Terminador nuevo)
{
    Terminador anterior = std::move(terminador());
    terminador() = std::move(nuevo);
    return anterior;
}

} // namespace Programa
