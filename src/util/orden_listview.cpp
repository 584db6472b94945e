#include "util/orden_listview.h"

#include "platform/regional.h"

#include <algorithm>
#include <cmath>

namespace OrdenListView {

namespace {

constexpr int DigitosOrden = 30;

// The magnitude of a number as 30 integer digits, the decimal separator and 30 decimals; false
// when the text is not a number. `negativo` tells whether it is below zero.
bool numeroFijo(const QString &texto, QString &fijo, bool &negativo)
{
    const std::optional<QString> inv = Regional::numeroInvariante(texto);
    if (!inv)
        return false;
    QString s = *inv;
    negativo = s.startsWith(u'-');
    if (negativo || s.startsWith(u'+'))
        s.remove(0, 1);
    if (s.contains(u'e', Qt::CaseInsensitive)) {
        // An exponent form: its digits through the double it stands for.
        const double d = std::fabs(s.toDouble());
        if (!std::isfinite(d))
            return false;
        s = QString::number(d, 'f', DigitosOrden);
    }
    const qsizetype punto = s.indexOf(u'.');
    QString entera = punto < 0 ? s : s.left(punto);
    QString decimales = punto < 0 ? QString() : s.mid(punto + 1);
    while (entera.size() > 1 && entera.startsWith(u'0'))
        entera.remove(0, 1);
    decimales = decimales.left(DigitosOrden);
    if (entera.size() < DigitosOrden)
        entera = QString(DigitosOrden - entera.size(), u'0') + entera;
    if (decimales.size() < DigitosOrden)
        decimales += QString(DigitosOrden - decimales.size(), u'0');
    // Zero is not below zero, whatever its sign.
    if (negativo && std::all_of(entera.cbegin(), entera.cend(), [](QChar c) { return c == u'0'; }) &&
        std::all_of(decimales.cbegin(), decimales.cend(), [](QChar c) { return c == u'0'; }))
        negativo = false;
    fijo = entera + Regional::SeparadorDecimal + decimales;
    return true;
}

} // namespace

QString InvertirDigitos(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r) {
        if (c >= u'0' && c <= u'9')
            c = QChar(u'9' - (c.unicode() - u'0'));
        else if (c == u'-')
            c = u' ';
    }
    return r;
}

QString ClaveOrden(const QString &tag, const QString &texto)
{
    const QString tipo = tag.toUpper();
    if (tipo == QLatin1String("DATE")) {
        const std::optional<QDateTime> f = Regional::leerFecha(texto.trimmed());
        return f ? f->toString(QStringLiteral("yyyyMMddHHmmss")) : QString();
    }
    if (tipo == QLatin1String("NUMBER")) {
        QString fijo;
        bool negativo = false;
        if (!numeroFijo(texto, fijo, negativo))
            return QString();
        return negativo ? u'&' + InvertirDigitos(fijo) : fijo;
    }
    return texto;
}

} // namespace OrdenListView
