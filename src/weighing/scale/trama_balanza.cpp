#include "weighing/scale/trama_balanza.h"

#include "platform/regional.h"

namespace Balanza {

int LargoTrama(const QString &texto)
{
    return texto.indexOf(u'-') >= 1 ? 10 : 9;
}

QString Digitos(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

Trama LeerTrama(const QString &texto)
{
    Trama t;
    const int largo = LargoTrama(texto);
    if (texto.size() < largo)
        return t;
    const QString digitos = Digitos(texto.left(largo));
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
