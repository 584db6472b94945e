// The card data form's rules.

#include "payments/datos_tarjeta.h"

#include "platform/tozijix2.h"

namespace Tarjetas {

bool completos(const ModMediosDePago::DatosTarjeta &d)
{
    return !d.CuponNro.isEmpty() && !d.SocioNro.isEmpty() && !d.Cuotas.isEmpty() && !d.Autorizacion.isEmpty();
}

void inicializa(ModMediosDePago::DatosTarjeta &d)
{
    d.SocioNro.clear();
    d.CuponNro.clear();
    d.Cuotas.clear();
    d.Autorizacion.clear();
    d.Observaciones.clear();
}

QString enmascarado(const QString &numero)
{
    const qsizetype ocultos = std::max<qsizetype>(0, numero.size() - 4);
    return QString(ocultos, u'*') + numero.mid(ocultos);
}

Lectura leeLectura(const QString &texto)
{
    Lectura l;
    const QString t = texto.trimmed();
    if (!t.startsWith(QLatin1String("%b"), Qt::CaseInsensitive))
        return l;
    l.clase = Lectura::Ilegible;
    const QString pista = t.mid(2);
    const qsizetype y = pista.indexOf(u'&');
    if (y < 2)
        return l;
    l.clase = Lectura::Leida;
    l.numero = enmascarado(pista.left(y));
    const qsizetype fin = pista.indexOf(u'&', y + 1);
    l.titular = pista.mid(y + 1, fin < 0 ? -1 : fin - y - 1);
    return l;
}

QString numeroTecleado(const QString &texto)
{
    if (texto.trimmed().size() <= 10)
        return texto;
    QString limpio = ToziJix2::LimpiaTexto(texto.trimmed());
    return limpio.size() > 10 ? limpio.left(10) : limpio;
}

} // namespace Tarjetas
