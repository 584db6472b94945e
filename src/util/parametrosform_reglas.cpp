#include "util/parametrosform_reglas.h"

#include "util/soporte.h"

namespace ModGlobal {

QByteArray RegistroPrm(const QString &clave, const QString &valor)
{
    return ToziJix2::AjustaLargo(clave, LargoClavePrm).toLatin1() +
           ToziJix2::AjustaLargo(valor, LargoValorPrm).toLatin1() + QByteArrayLiteral("\r\n");
}

std::optional<QString> BuscaEnPrm(const QByteArray &contenido, const QString &clave)
{
    const QString buscada = clave.trimmed();
    const qsizetype registros = contenido.size() / LargoRegistroPrm;
    for (qsizetype i = 0; i < registros; ++i) {
        const char *r = contenido.constData() + i * LargoRegistroPrm;
        const QString campo = QString::fromLatin1(r, LargoClavePrm).trimmed();
        if (campo.compare(buscada, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(r + LargoClavePrm, LargoValorPrm);
    }
    return std::nullopt;
}

Controles::Posicion AjustaAPantallaPrm(Controles::Posicion p, const Controles::Pantalla &pantalla)
{
    p = Controles::DentroDePantalla(p, pantalla);
    if (p.Height > pantalla.Height)
        p.Height = pantalla.Height;
    return p;
}

} // namespace ModGlobal
