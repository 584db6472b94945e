/*
 * Converts and checks numbers typed as text for the sales lines. The ToziJix2 functions are mostly
 * thin calls to shared conversions; the Ventas checks build on them and hold values and line
 * totals to one limit. NumeroDeCampo is true for an acceptable value, while the two QueNoCabe
 * checks are true for a rejected one.
 */
#include "sales/comun/soporte_validacion.h"

#include "platform/regional.h"
#include "platform/tozijix2.h"

#include <cmath>
#include <optional>

namespace ToziJix2 {

Moneda TextoAMoneda(const QString &texto)
{
    return ValorNumero(texto);
}

float TextoASimple(const QString &texto)
{
    // A float keeps about seven digits: 16777217 becomes 16777216.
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

// Each argument is removed as a whole substring, not letter by letter, from what the previous one
// left.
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

namespace Ventas {

namespace {

// The largest magnitude a line's number may have: well inside the amount type's range (some
// 922 337 203 685 477), so that the conversions the line and the document make of it hold.
constexpr double LimiteNumeroDeCampo = 1e14;

} // namespace

// Minus signs are dropped only for the form check; the value is read from the full text. The limit
// itself is excluded: 99999999999999 passes, 100000000000000 doesn't.
bool NumeroDeCampo(const QString &texto)
{
    QString sinSigno = texto;
    sinSigno.remove(u'-');
    if (!ToziJix2::EsNumerico(Valor(sinSigno)))
        return false;
    // A number past what a double holds ("1e999") is no number, whatever its first digits say.
    if (Regional::numeroInvariante(texto)) {
        const std::optional<double> v = Regional::leerNumero(texto);
        return v && std::isfinite(*v) && std::fabs(*v) < LimiteNumeroDeCampo;
    }
    const double v = ToziJix2::TextoANumero(texto);
    return std::isfinite(v) && std::fabs(v) < LimiteNumeroDeCampo;
}

// Tells a number that is too large from text that is no number: "200000000000000" gives true,
// "abc" false.
bool ImporteQueNoCabe(const QString &texto)
{
    const QString t = texto.trimmed();
    QString sinSigno = t;
    sinSigno.remove(u'-');
    const bool esNumero = Regional::numeroInvariante(t).has_value() || ToziJix2::EsNumerico(Valor(sinSigno));
    return esNumero && !NumeroDeCampo(t);
}

bool TotalQueNoCabe(const QString &cantidad, const QString &precio)
{
    const double total =
        ToziJix2::TextoANumero(cantidad.trimmed()) * ToziJix2::TextoANumero(precio.trimmed());
    // Factors that pass alone can fail together: 20000000 by 10000000 is 2e14. The isfinite test
    // also catches NaN, for which the comparison would be false.
    return !std::isfinite(total) || std::fabs(total) >= LimiteNumeroDeCampo;
}

QString MensajeTotalQueNoCabe(const QString &campo)
{
    return QStringLiteral("La cantidad por el precio no cabe en el total de la línea (%1)").arg(campo);
}

QString MensajeNumeroDeCampo(const QString &campo, int linea)
{
    const QString nombre = linea > 0 ? QStringLiteral("%1, línea %2").arg(campo).arg(linea) : campo;
    return QStringLiteral("Debe ingresar un valor numerico (%1)").arg(nombre);
}

} // namespace Ventas
