// The support library's operations on a form's fields: the field finder, the field-exit key test and
// the busy pointer.
#include "platform/tozijix2_campos.h"

#include "platform/estado_global.h"

namespace {

KD_GLOBAL(int, g_punteroOcupado, 0);
ToziJix2::MuestraPunteroOcupado g_muestraPuntero = nullptr;

} // namespace

namespace ToziJix2 {

int BuscaCampo(const QString &nombre, const QStringList &dataFields)
{
    for (int i = 0; i < dataFields.size(); ++i)
        if (dataFields[i].compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TeclaSalidaCampo(int codigoTecla)
{
    return codigoTecla == 13 || codigoTecla == 38 || codigoTecla == 40;
}

} // namespace ToziJix2

namespace ToziJix2 {

void PunteroOcupado(bool encendido)
{
    const int antes = g_punteroOcupado;
    if (encendido)
        ++g_punteroOcupado;
    else if (g_punteroOcupado > 0)
        --g_punteroOcupado;
    if ((antes == 0) != (g_punteroOcupado == 0) && g_muestraPuntero)
        g_muestraPuntero(g_punteroOcupado > 0);
}

bool PunteroOcupadoActivo()
{
    return g_punteroOcupado > 0;
}

void fijarMuestraPunteroOcupado(MuestraPunteroOcupado muestra)
{
    g_muestraPuntero = muestra;
}

} // namespace ToziJix2
