// The card data form's rules.

#include "payments/datos_tarjeta.h"

#include "platform/tozijix2.h"

#include <QRegularExpression>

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
    return numeroProtegido(ToziJix2::LimpiaTexto(texto.trimmed()));
}

namespace {

// Every digit but the last four of the text covered with "*".
QString cubreDigitos(const QString &numero)
{
    QString r = numero;
    qsizetype visibles = 4;
    for (qsizetype i = r.size() - 1; i >= 0; --i) {
        if (!r[i].isDigit())
            continue;
        if (visibles > 0)
            --visibles;
        else
            r[i] = u'*';
    }
    return r;
}

} // namespace

QString numeroProtegido(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.startsWith(QLatin1String("%b"), Qt::CaseInsensitive)) {
        // Track 1: the number runs up to its field separator ("&" from the reader, "^" in the
        // standard); nothing after it is kept.
        const QString pista = t.mid(2);
        qsizetype fin = pista.indexOf(u'&');
        const qsizetype circunflejo = pista.indexOf(u'^');
        if (fin < 0 || (circunflejo >= 0 && circunflejo < fin))
            fin = circunflejo;
        return fin < 2 ? QString() : enmascarado(pista.left(fin));
    }
    if (t.startsWith(u';')) {
        // Track 2: ";" number "=" expiry and the rest.
        const qsizetype fin = t.indexOf(u'=');
        return fin < 3 ? QString() : enmascarado(t.mid(1, fin - 1));
    }
    return cubreDigitos(t);
}

QString textoProtegido(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("\\d(?:[ -]?\\d){12,18}"));
    QString r = texto;
    for (auto it = numero.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r.replace(m.capturedStart(), m.capturedLength(), cubreDigitos(m.captured()));
    }
    return r;
}

} // namespace Tarjetas
