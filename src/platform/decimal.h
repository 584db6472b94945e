#pragma once
// Decimal: the 96-bit scaled decimal of the language the rules were written in. A value is a sign,
// a whole mantissa below 2^96 (79228162514264337593543950335) and a scale of 0 to 28 decimals, so
// it holds 28 or 29 significant digits. Sums, differences, products and quotients are exact when
// the exact result fits; otherwise they keep as many decimals as fit, rounded half to even
// (10 / 3 is 3.3333333333333333333333333333). A result whose whole part does not fit raises
// ErrorVB 6 (overflow); a division by zero ErrorVB 11.

#include "platform/moneda.h"

#include <compare>
#include <cstdint>
#include <QString>
#include <QStringView>

class Valor;

class Decimal {
public:
    static constexpr int EscalaMaxima = 28;

    constexpr Decimal() = default;
    constexpr Decimal(int v) : Decimal(std::int64_t(v)) {}
    constexpr Decimal(std::int64_t v)
        : m_mantisa(v < 0 ? Mantisa(0) - Mantisa(v) : Mantisa(v)), m_negativo(v < 0)
    {
    }

    // The largest value, 79228162514264337593543950335.
    static Decimal maximo();

    // From a double as the language converts one: its 15 significant digits (0.1 is exactly 0.1);
    // ErrorVB 6 for a value out of range, an infinity or not a number.
    static Decimal desdeDouble(double v);
    static Decimal desdeMoneda(Moneda m);
    // From an invariant number text ("-1234.5", "2.5e-3"), blanks around allowed. Digits beyond
    // 28 decimals or 29 significant digits round half to even. ErrorVB 13 when the text is not such
    // a number, ErrorVB 6 when it is out of range.
    static Decimal desdeInvariante(QStringView texto);
    // From a text written with the regional separators ("1.234,5", or "1234.5" without a ","), the
    // way the operator writes numbers. Errors as desdeInvariante.
    static Decimal desdeTexto(const QString &texto);
    // CDec: the empty value is 0, a flag -1 or 0, numbers exactly (a double by its 15 digits), a text
    // as desdeTexto, a date by its serial number; ErrorVB 94 for a null, 13 for bytes that are not a
    // number.
    static Decimal CDec(const Valor &v);

    double aDouble() const;
    // Rounded half to even to four decimals; ErrorVB 6 out of the currency range.
    Moneda aMoneda() const;
    // Rounded half to even to a whole number; ErrorVB 6 out of the 64-bit range.
    std::int64_t aEntero() const;

    // The text: no exponent, no grouping, no trailing decimal zeros; "-" for negatives. texto() uses
    // the regional decimal separator, textoInvariante() ".".
    QString texto() const;
    QString textoInvariante() const;

    int escala() const { return m_escala; }
    bool esCero() const { return m_mantisa == 0; }
    bool esNegativo() const { return m_negativo && m_mantisa != 0; }

    Decimal operator-() const;
    Decimal operator+(const Decimal &o) const;
    Decimal operator-(const Decimal &o) const;
    Decimal operator*(const Decimal &o) const;
    Decimal operator/(const Decimal &o) const;
    Decimal &operator+=(const Decimal &o) { return *this = *this + o; }
    Decimal &operator-=(const Decimal &o) { return *this = *this - o; }
    Decimal &operator*=(const Decimal &o) { return *this = *this * o; }
    Decimal &operator/=(const Decimal &o) { return *this = *this / o; }

    // Rounded half to even to that many decimals (0 to 28), as Round does.
    Decimal redondear(int decimales = 0) const;
    // The largest whole number not above the value (Int) and the value cut toward zero (Fix).
    Decimal Int() const;
    Decimal Fix() const;
    // Whole-number division (the \ operator): both values rounded half to even to whole numbers,
    // the quotient cut toward zero; ErrorVB 11 when the divisor rounds to zero.
    Decimal divisionEntera(const Decimal &divisor) const;

    // By value, whatever the scale (1.50 equals 1.5).
    std::strong_ordering operator<=>(const Decimal &o) const;
    bool operator==(const Decimal &o) const { return (*this <=> o) == std::strong_ordering::equal; }

    // The raw parts: the mantissa below 2^96, the scale and the sign.
    using Mantisa = unsigned __int128;
    Mantisa mantisa() const { return m_mantisa; }

private:
    friend struct DecimalInterno;
    Mantisa m_mantisa = 0;
    int m_escala = 0;
    bool m_negativo = false;
};
