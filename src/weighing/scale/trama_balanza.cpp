/*
 * Reads one frame from the start of the scale's text, and returns the default Incompleta while too
 * few characters have arrived.
 */
#include "weighing/scale/trama_balanza.h"

#include "platform/regional.h"
#include "platform/textos.h"

namespace Balanza {

int LargoTrama(const QString &texto)
{
    // No minus gives -1 and a leading one gives 0, and both mean 9.
    return texto.indexOf(u'-') >= 1 ? 10 : 9;
}

Trama LeerTrama(const QString &texto)
{
    Trama t;
    const int largo = LargoTrama(texto);
    if (texto.size() < largo)
        return t;
    const QString digitos = Textos::soloDigitos(texto.left(largo));
    if (digitos.isEmpty()) {
        t.clase = Trama::Vacia;
        return t;
    }
    t.clase = Trama::Peso;
    t.kilos = digitos.toDouble() / 10;
    t.texto = Regional::textoDouble(t.kilos);
    return t;
}

} // namespace Balanza
