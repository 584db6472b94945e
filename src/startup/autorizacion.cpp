#include "startup/autorizacion.h"

#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/formato.h"

#include <cmath>
#include <cstdlib>
#include <QRegularExpression>

namespace ModGlobal {

namespace {

int digito(const QString &texto, int k)
{
    return (k < texto.size() && texto.at(k).isDigit()) ? texto.at(k).digitValue() : 0;
}

QString transformar(const QString &grupo, const QString &clave)
{
    QString r;
    for (int k = 0; k < 4; ++k)
        r += QString::number(std::abs(digito(grupo, k) - digito(clave, k)));
    return r;
}

} // namespace

QString ClaveSupervisor()
{
    static const QRegularExpression cuatroDigitos(QStringLiteral("^[0-9]{4}$"));
    const QString valor = Cfg(QString::fromLatin1(ClaveSupervisorAjuste)).trimmed();
    return cuatroDigitos.match(valor).hasMatch() ? valor : QString::fromLatin1(ClaveSupervisorDefecto);
}

QString CalculaClaveAutorizacion(const QString &Grupo1, const QString &Grupo2, const QString &Clave)
{
    return transformar(Grupo2, Clave) + QLatin1Char('-') + transformar(Grupo1, Clave);
}

QString CalculaClaveAutorizacion(const QString &Grupo1, const QString &Grupo2)
{
    return CalculaClaveAutorizacion(Grupo1, Grupo2, ClaveSupervisor());
}

} // namespace ModGlobal

namespace FmtNroAS400 {

namespace {

// The integer part: the leading number rounded, at least `enteros` digits with zeros in front.
QString parteEntera(const QString &texto, int enteros)
{
    const double v = std::nearbyint(Valor::Val(texto));
    const QString digitos = QString::number(std::abs(v), 'f', 0);
    return (v < 0 ? QStringLiteral("-") : QString()) + digitos.rightJustified(enteros, u'0');
}

} // namespace

QString FormateaNumeroFijo(const QString &Numero, std::int16_t Enteros, std::int16_t Decimales)
{
    const int decimales = std::max<int>(0, Decimales);
    const int enteros = std::max<int>(0, Enteros);
    const QString separador = ModGlobal::SeparadorDecimal();
    const qsizetype p = separador.isEmpty() ? -1 : Numero.indexOf(separador);
    if (p < 0)
        return parteEntera(Numero, enteros) + QString(decimales, u'0');
    QString fraccion = Numero.mid(p + separador.size());
    if (fraccion.trimmed().size() < decimales)
        fraccion = fraccion.trimmed().leftJustified(decimales, u'0');
    else
        fraccion = fraccion.left(decimales);
    return parteEntera(Numero.left(p), enteros) + fraccion.trimmed();
}

} // namespace FmtNroAS400
