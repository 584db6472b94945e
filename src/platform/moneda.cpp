#include "platform/moneda.h"

#include "platform/errorvb.h"
#include "platform/regional.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using i128 = __int128;

constexpr std::int64_t Maximo = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Minimo = std::numeric_limits<std::int64_t>::min();

std::int64_t enRango(i128 v)
{
    if (v > Maximo || v < Minimo)
        ErroresVB::desborde();
    return std::int64_t(v);
}

// n / d rounded half to even (d > 0).
i128 dividirParMoneda(i128 n, i128 d)
{
    i128 q = n / d;
    const i128 r = n % d; // same sign as n
    const i128 doble = (r < 0 ? -r : r) * 2;
    if (doble > d || (doble == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

// The ten-thousandths of an invariant decimal number "[+-]digits[.digits][e[+-]digits]", rounded
// half to even; nullopt when the text is not such a number, ErrorVB 6 out of range.
std::optional<std::int64_t> crudoDeDecimal(std::string_view s)
{
    size_t i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negativo = s[i++] == '-';
    std::string cifras;
    long decimales = 0;
    bool punto = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            if (!(cifras.empty() && c == '0')) // leading zeros only count for the scale
                cifras += c;
            if (punto)
                ++decimales;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    // There must have been a digit (the leading zeros were dropped from cifras).
    const std::string_view mantisa = s.substr(0, i);
    if (mantisa.find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;
    long exp = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegativo = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            expNegativo = s[i++] == '-';
        const size_t inicio = i;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            exp = std::min(exp * 10 + (s[i] - '0'), 1000000L);
        if (i == inicio)
            return std::nullopt;
        if (expNegativo)
            exp = -exp;
    }
    if (i != s.size())
        return std::nullopt;
    if (cifras.empty())
        return 0;

    // value = cifras * 10^(exp - decimales); in ten-thousandths the shift is 4 more.
    const long desplazamiento = exp - decimales + 4;
    const long enteras = long(cifras.size()) + desplazamiento; // digits of the result before rounding
    if (enteras > 19)
        ErroresVB::desborde();
    i128 v = 0;
    const long tomar = std::max(0L, std::min(long(cifras.size()), enteras));
    for (long k = 0; k < tomar; ++k)
        v = v * 10 + (cifras[size_t(k)] - '0');
    for (long k = long(cifras.size()); k < enteras; ++k)
        v *= 10;
    if (enteras >= 0 && enteras < long(cifras.size())) {
        // Digits dropped: round half to even on the first of them and whether any other is not zero.
        const char primera = cifras[size_t(enteras)];
        const bool resto = cifras.find_first_not_of('0', size_t(enteras) + 1) != std::string::npos;
        if (primera > '5' || (primera == '5' && (resto || v % 2 != 0)))
            ++v;
    }
    return enRango(negativo ? -v : v);
}

QString textoMonedaCon(std::int64_t crudo, QChar separador)
{
    const bool negativo = crudo < 0;
    const std::uint64_t a = negativo ? std::uint64_t(0) - std::uint64_t(crudo) : std::uint64_t(crudo);
    // Written from its end into a buffer, and made a text once: at most 15 digits of the whole part,
    // the separator, four decimals and the sign. Lists write thousands of amounts.
    char16_t b[32];
    char16_t *const fin = b + std::size(b);
    char16_t *p = fin;
    std::uint64_t frac = a % Moneda::Escala;
    if (frac != 0) {
        int ancho = 4;
        while (frac % 10 == 0) {
            frac /= 10;
            --ancho;
        }
        for (int i = 0; i < ancho; ++i, frac /= 10)
            *--p = char16_t(u'0' + frac % 10);
        *--p = separador.unicode();
    }
    std::uint64_t entera = a / Moneda::Escala;
    do {
        *--p = char16_t(u'0' + entera % 10);
        entera /= 10;
    } while (entera != 0);
    if (negativo)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar *>(p), fin - p);
}

[[maybe_unused]] const bool registrado = [] {
    QMetaType::registerConverter<Moneda, double>(&Moneda::aDouble);
    QMetaType::registerConverter<Moneda, QString>(&Moneda::textoInvariante);
    return true;
}();

} // namespace

Moneda Moneda::desdeDouble(double v)
{
    if (!std::isfinite(v))
        ErroresVB::desborde();
    // Fast path: away from a half ten-thousandth the nearest count is the same for the double and
    // for the decimal it was written as (amounts read from the database take this road).
    const double x = v * double(Escala);
    if (std::fabs(x) < 1e12) {
        const double cerca = std::nearbyint(x);
        if (std::fabs(std::fabs(x - cerca) - 0.5) > 1e-3)
            return desdeCrudo(std::int64_t(cerca));
    }
    // The shortest text that reads back as the same double is the decimal the value was written as,
    // so 2.00005 rounds as the decimal 2.00005 does, not as its binary neighbour.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return desdeCrudo(*crudoDeDecimal(std::string_view(buf, size_t(r.ptr - buf))));
}

Moneda Moneda::desdeInvariante(QStringView texto)
{
    const QByteArray s = texto.trimmed().toUtf8();
    const auto v = crudoDeDecimal(std::string_view(s.constData(), size_t(s.size())));
    if (!v)
        throw ErrorVB(ErroresVB::TypeMismatch, QStringLiteral("No coinciden los tipos"));
    return desdeCrudo(*v);
}

Moneda Moneda::desdeTexto(const QString &texto)
{
    if (const auto inv = Regional::numeroInvariante(texto))
        return desdeInvariante(*inv);
    // Not a whole number: its leading amount, the rest ignored.
    return desdeCrudo(crudoDeDecimal(Regional::numeroInicial(texto).toStdString()).value_or(0));
}

QString Moneda::texto() const
{
    return textoMonedaCon(m_v, u',');
}

QString Moneda::textoInvariante() const
{
    return textoMonedaCon(m_v, u'.');
}

Moneda Moneda::operator+(Moneda o) const
{
    return desdeCrudo(enRango(i128(m_v) + o.m_v));
}

Moneda Moneda::operator-(Moneda o) const
{
    return desdeCrudo(enRango(i128(m_v) - o.m_v));
}

Moneda Moneda::operator*(Moneda o) const
{
    return desdeCrudo(enRango(dividirParMoneda(i128(m_v) * o.m_v, Escala)));
}

Moneda Moneda::operator*(std::int64_t n) const
{
    return desdeCrudo(enRango(i128(m_v) * n));
}

double Moneda::operator/(Moneda o) const
{
    if (o.m_v == 0)
        throw ErrorVB(ErroresVB::DivisionByZero, QStringLiteral("División por cero"));
    return double(m_v) / double(o.m_v);
}
