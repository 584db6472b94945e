#include "util/parametrosform_reglas.h"

namespace {

// A field of the record: one byte per character (Latin-1; "?" for a character outside it, an emoji
// included), cut or padded with blanks to exactly ancho bytes.
QByteArray campoPrm(const QString &texto, int ancho)
{
    QByteArray b;
    b.reserve(ancho);
    for (const char32_t c : QStringView(texto).toUcs4()) {
        if (b.size() == ancho)
            break;
        b += c < 256 ? char(c) : '?';
    }
    return b.leftJustified(ancho, ' ');
}

} // namespace

namespace ModGlobal {

QByteArray RegistroPrm(const QString &clave, const QString &valor)
{
    return campoPrm(clave, LargoClavePrm) + campoPrm(valor, LargoValorPrm) + QByteArrayLiteral("\r\n");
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
