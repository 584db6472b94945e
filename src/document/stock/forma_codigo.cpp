#include "document/stock/forma_codigo.h"

#include <QRegularExpression>

namespace ToziJix2 {

bool EsNumero(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    return numero.match(texto.trimmed()).hasMatch();
}

QString FormaCodigo(const QString &texto, int ancho)
{
    if (!EsNumero(texto))
        return texto;
    const QString t = texto.trimmed();
    return t.size() > ancho ? t : t.rightJustified(ancho, u' ');
}

QString QuitaTextos(const QString &texto, const QString &t1, const QString &t2, const QString &t3,
                    const QString &t4)
{
    QString r = texto;
    for (const QString *t : {&t1, &t2, &t3, &t4})
        if (!t->isEmpty())
            r.remove(*t);
    return r;
}

} // namespace ToziJix2
