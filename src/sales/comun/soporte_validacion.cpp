#include "sales/comun/soporte_validacion.h"

namespace ToziJix2 {

Moneda TextoAMoneda(const QString &texto)
{
    return ValorNumero(texto);
}

float TextoASimple(const QString &texto)
{
    return float(ValorDoble(texto));
}

double TextoADoble(const QString &texto)
{
    return ValorDoble(texto);
}

bool EsNumerico(const Valor &valor)
{
    if (valor.esEmpty() || valor.esNull())
        return false;
    if (valor.esTexto() && valor.texto().trimmed().isEmpty())
        return false;
    return valor.esNumerico();
}

QString QuitaCaracteres(const QString &texto, const QString &quitar1, const QString &quitar2,
                        const QString &quitar3)
{
    QString r = texto;
    for (const QString *q : {&quitar1, &quitar2, &quitar3})
        if (!q->isEmpty())
            r.remove(*q);
    return r;
}

QString FormateaCodigo(const QString &codigo, int ancho)
{
    return FormatoCodigo(codigo, ancho);
}

} // namespace ToziJix2
