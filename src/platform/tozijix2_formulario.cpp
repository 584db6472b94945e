// The support library's operations on a form's fields: the field finder, the field-exit key test and
// the busy pointer.
#include "platform/tozijix2_campos.h"

#include "platform/estado_global.h"

namespace {

KD_GLOBAL(int, g_punteroOcupado, 0);
KD_GLOBAL(ToziJix2::MuestraPunteroOcupado, g_muestraPuntero, nullptr);
constexpr const char *GanchoMuestraPuntero = "ToziJix2::MuestraPunteroOcupado";
KD_GANCHO(GanchoMuestraPuntero, [] { return g_muestraPuntero != nullptr; });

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
    // Only turning it on reaches the hook: it goes off in destructors, where no error may be raised.
    if (encendido && !g_muestraPuntero)
        EstadoGlobal::faltaGancho(GanchoMuestraPuntero);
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
