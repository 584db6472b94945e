#include "platform/vida_formulario.h"

void VidaFormulario::compruebaUltimo(quintptr finFormulario, std::size_t alineacion, const char *tipo) const
{
    // A member declared after this one would start at its end, so the form would end at least one
    // alignment step further on.
    const quintptr fin = reinterpret_cast<quintptr>(this) + sizeof(VidaFormulario);
    if (fin > finFormulario || finFormulario - fin >= alineacion)
        qFatal("VidaFormulario is not the last member of form %s", tipo);
}
