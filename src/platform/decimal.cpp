#include "platform/decimal.h"

#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/valor.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>
#include <QRegularExpression>
#include <string>

using boost::multiprecision::cpp_int;

namespace {

[[noreturn]] void divisionPorCero()
{
    throw ErrorVB(ErroresVB::DivisionByZero, QStringLiteral("División por cero"));
}

const cpp_int &mantisaMaxima()
{
    static const cpp_int m = (cpp_int(1) << 96) - 1;
    return m;
}

const cpp_int &potencia10(int n)
{
    static const auto tabla = [] {
        std::vector<cpp_int> t(120);
        t[0] = 1;
        for (size_t i = 1; i < t.size(); ++i)
            t[i] = t[i - 1] * 10;
        return t;
    }();
    return tabla.at(size_t(n));
}

// n / d rounded half to even (d > 0, n >= 0).
cpp_int dividirParDecimal(const cpp_int &n, const cpp_int &d)
{
    cpp_int q, r;
    boost::multiprecision::divide_qr(n, d, q, r);
    const cpp_int falta = d - r; // compares r with a half of d: r > d - r
    if (r > falta || (r == falta && bit_test(q, 0)))
        ++q;
    return q;
}

int cifras(const cpp_int &n)
{
    return n == 0 ? 0 : int(n.str().size());
}

} // namespace

// The bridge between the stored parts and the big-number arithmetic.
struct DecimalInterno {
    static cpp_int mantisa(const Decimal &d)
    {
        cpp_int m = std::uint64_t(d.m_mantisa >> 64);
        m <<= 64;
        m += std::uint64_t(d.m_mantisa);
        return d.m_negativo ? cpp_int(-m) : m;
    }

    static Decimal armar(const cpp_int &m, int escala)
    {
        Decimal d;
        const cpp_int a = abs(m);
        d.m_mantisa = (Decimal::Mantisa(std::uint64_t(a >> 64)) << 64) |
                      Decimal::Mantisa(std::uint64_t(a & UINT64_MAX));
        d.m_escala = escala;
        d.m_negativo = m < 0;
        return d;
    }

    // The exact value n / d (d > 0) as a Decimal: at the scale preferida (0 to 28) when it is exact
    // there and fits; otherwise with as many decimals as fit, rounded half to even.
    static Decimal desdeFraccion(const cpp_int &n, const cpp_int &d, int preferida)
    {
        const bool negativo = n < 0;
        const cpp_int a = abs(n);
        if (a == 0)
            return Decimal();
        {
            cpp_int q, r;
            boost::multiprecision::divide_qr(a * potencia10(preferida), d, q, r);
            if (r == 0 && q <= mantisaMaxima())
                return armar(negativo ? cpp_int(-q) : q, preferida);
        }
        int escala = Decimal::EscalaMaxima;
        const cpp_int truncado = a * potencia10(escala) / d;
        if (truncado > mantisaMaxima())
            escala -= std::max(1, cifras(truncado) - 29);
        for (;; --escala) {
            if (escala < 0)
                ErroresVB::desborde();
            const cpp_int q = dividirParDecimal(a * potencia10(escala), d);
            if (q <= mantisaMaxima())
                return armar(negativo ? cpp_int(-q) : q, escala);
        }
    }

    static Decimal desdeEntero(const cpp_int &m, int escala)
    {
        return desdeFraccion(m, potencia10(escala), std::min(escala, Decimal::EscalaMaxima));
    }
};

namespace {

// Reads "[+-]digits[.digits][e[+-]digits]" into a Decimal; nullopt when it is not such a number.
std::optional<Decimal> leerInvariante(QStringView texto)
{
    static const QRegularExpression forma(
        QStringLiteral(R"(^ *([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))? *$)"));
    const auto r = forma.match(texto);
    if (!r.hasMatch() || r.capturedLength(2) + r.capturedLength(3) == 0)
        return std::nullopt;
    const bool negativo = r.capturedView(1) == u"-";
    const long decimales = long(r.capturedLength(3));
    // Leading zeros only count for the scale.
    std::string digitos = (r.captured(2) + r.captured(3)).toStdString();
    digitos.erase(0, std::min(digitos.size(), digitos.find_first_not_of('0')));
    const QStringView textoExp = r.capturedView(4);
    const long exp =
        textoExp.size() > 9 ? (textoExp.startsWith(u'-') ? -1000000L : 1000000L) : textoExp.toLong();
    if (digitos.empty())
        return Decimal();
    // value = digitos * 10^-escala
    const long escala = decimales - exp;
    const long enteras = long(digitos.size()) - escala;
    if (enteras > 29)
        ErroresVB::desborde();
    if (enteras < -29)
        return Decimal(); // below half of the smallest step: rounds to zero
    cpp_int m(digitos);
    if (negativo)
        m = -m;
    if (escala <= 0)
        return DecimalInterno::desdeEntero(m * potencia10(int(-escala)), 0);
    return DecimalInterno::desdeEntero(m, int(escala));
}

QString textoDecimalCon(const Decimal &d, QChar separador)
{
    const cpp_int m = abs(DecimalInterno::mantisa(d));
    std::string s = m.str();
    int escala = d.escala();
    if (escala > 0) {
        if (int(s.size()) <= escala)
            s.insert(0, size_t(escala + 1) - s.size(), '0');
        std::string enteros = s.substr(0, s.size() - size_t(escala));
        std::string fraccion = s.substr(s.size() - size_t(escala));
        while (!fraccion.empty() && fraccion.back() == '0')
            fraccion.pop_back();
        s = enteros;
        if (!fraccion.empty()) {
            s += char(separador.unicode());
            s += fraccion;
        }
    }
    if (d.esNegativo())
        s.insert(0, 1, '-');
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// Both values as whole numbers over the same power of ten; returns that scale.
int alinear(const Decimal &a, const Decimal &b, cpp_int &ma, cpp_int &mb)
{
    const int escala = std::max(a.escala(), b.escala());
    ma = DecimalInterno::mantisa(a) * potencia10(escala - a.escala());
    mb = DecimalInterno::mantisa(b) * potencia10(escala - b.escala());
    return escala;
}

} // namespace

Decimal Decimal::maximo()
{
    return DecimalInterno::armar(mantisaMaxima(), 0);
}

Decimal Decimal::desdeDouble(double v)
{
    if (!std::isfinite(v))
        ErroresVB::desborde();
    if (v == 0)
        return Decimal();
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    return *leerInvariante(QString::fromLatin1(buf, qsizetype(r.ptr - buf)));
}

Decimal Decimal::desdeMoneda(Moneda m)
{
    return DecimalInterno::armar(cpp_int(m.crudo()), 4);
}

Decimal Decimal::desdeInvariante(QStringView texto)
{
    const auto d = leerInvariante(texto);
    if (!d)
        ErroresVB::errorTipos();
    return *d;
}

Decimal Decimal::desdeTexto(const QString &texto)
{
    const auto inv = Regional::numeroInvariante(texto);
    if (!inv)
        ErroresVB::errorTipos();
    return desdeInvariante(*inv);
}

Decimal Decimal::CDec(const Valor &v)
{
    if (v.esNull())
        throw ErrorVB(ErroresVB::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
    const auto &d = v.dato();
    if (const auto *i = std::get_if<std::int64_t>(&d))
        return Decimal(*i);
    if (const auto *m = std::get_if<Moneda>(&d))
        return desdeMoneda(*m);
    if (const auto *b = std::get_if<bool>(&d))
        return Decimal(*b ? -1 : 0);
    if (v.esTexto() || std::holds_alternative<QByteArray>(d))
        return desdeTexto(v.texto());
    return desdeDouble(v.CDbl()); // the empty value, a double or a date
}

double Decimal::aDouble() const
{
    const std::string s = textoInvariante().toStdString();
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

Moneda Decimal::aMoneda() const
{
    const cpp_int m = DecimalInterno::mantisa(*this);
    const cpp_int q = m_escala <= 4
                          ? cpp_int(m * potencia10(4 - m_escala))
                          : cpp_int(dividirParDecimal(abs(m), potencia10(m_escala - 4)) * (m < 0 ? -1 : 1));
    if (q > INT64_MAX || q < INT64_MIN)
        ErroresVB::desborde();
    return Moneda::desdeCrudo(q.convert_to<std::int64_t>());
}

std::int64_t Decimal::aEntero() const
{
    const Decimal r = redondear(0);
    const cpp_int m = DecimalInterno::mantisa(r) / potencia10(r.m_escala);
    if (m > INT64_MAX || m < INT64_MIN)
        ErroresVB::desborde();
    return m.convert_to<std::int64_t>();
}

QString Decimal::texto() const
{
    return textoDecimalCon(*this, Regional::SeparadorDecimal);
}
QString Decimal::textoInvariante() const
{
    return textoDecimalCon(*this, u'.');
}

Decimal Decimal::operator-() const
{
    Decimal d = *this;
    d.m_negativo = !m_negativo && m_mantisa != 0;
    return d;
}

Decimal Decimal::operator+(const Decimal &o) const
{
    cpp_int a, b;
    const int escala = alinear(*this, o, a, b);
    return DecimalInterno::desdeEntero(a + b, escala);
}

Decimal Decimal::operator-(const Decimal &o) const
{
    return *this + -o;
}

Decimal Decimal::operator*(const Decimal &o) const
{
    return DecimalInterno::desdeEntero(DecimalInterno::mantisa(*this) * DecimalInterno::mantisa(o),
                                       m_escala + o.m_escala);
}

Decimal Decimal::operator/(const Decimal &o) const
{
    if (o.esCero())
        divisionPorCero();
    cpp_int a, b;
    alinear(*this, o, a, b);
    if (b < 0) {
        a = -a;
        b = -b;
    }
    // The quotient with the fewest decimals that hold it exactly, else as many as fit.
    for (int escala = 0; escala <= EscalaMaxima; ++escala) {
        cpp_int q, r;
        boost::multiprecision::divide_qr(a * potencia10(escala), b, q, r);
        if (r == 0)
            return DecimalInterno::desdeFraccion(a, b, escala);
        if (abs(q) > mantisaMaxima())
            break;
    }
    return DecimalInterno::desdeFraccion(a, b, EscalaMaxima);
}

Decimal Decimal::redondear(int decimales) const
{
    if (decimales < 0 || decimales > EscalaMaxima)
        throw ErrorVB(ErroresVB::InvalidProcedureCall,
                      QStringLiteral("Llamada a procedimiento o argumento no válidos"));
    if (decimales >= m_escala)
        return *this;
    const cpp_int m = DecimalInterno::mantisa(*this);
    const cpp_int q = dividirParDecimal(abs(m), potencia10(m_escala - decimales));
    return DecimalInterno::armar(m < 0 ? cpp_int(-q) : q, decimales);
}

Decimal Decimal::Fix() const
{
    return DecimalInterno::armar(DecimalInterno::mantisa(*this) / potencia10(m_escala), 0);
}

Decimal Decimal::Int() const
{
    const Decimal f = Fix();
    return (esNegativo() && f != *this) ? f - Decimal(1) : f;
}

Decimal Decimal::divisionEntera(const Decimal &divisor) const
{
    const Decimal a = redondear(0);
    const Decimal b = divisor.redondear(0);
    if (b.esCero())
        divisionPorCero();
    // cpp_int division is cut toward zero.
    return DecimalInterno::armar(DecimalInterno::mantisa(a) / DecimalInterno::mantisa(b), 0);
}

std::strong_ordering Decimal::operator<=>(const Decimal &o) const
{
    cpp_int a, b;
    alinear(*this, o, a, b);
    return a < b   ? std::strong_ordering::less
           : a > b ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}
