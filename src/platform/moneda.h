#pragma once
// Moneda: the 64-bit fixed-point currency amount with four decimals. Products and conversions from
// floating point round half to even to four decimals, as the language the rules were written in does.

#include <compare>
#include <cstdint>
#include <QMetaType>
#include <QString>

class Moneda {
public:
    static constexpr std::int64_t Escala = 10000;

    constexpr Moneda() = default;
    // From whole units (12 -> 12.0000).
    constexpr Moneda(int unidades) : m_v(std::int64_t(unidades) * Escala) {}
    constexpr Moneda(std::int64_t unidades) : m_v(unidades * Escala) {}
    // From a double, rounded half to even to four decimals; raises ErrorVB 6 (overflow) out of range.
    static Moneda desdeDouble(double v);
    // The raw count of ten-thousandths.
    static constexpr Moneda desdeCrudo(std::int64_t diezmilesimos)
    {
        Moneda m;
        m.m_v = diezmilesimos;
        return m;
    }
    // Reads an amount from text: blanks skipped, optional sign, digits, the regional (",") or the
    // invariant (".") decimal separator, "." as grouping when a "," decimal follows. Text without a
    // number gives 0. More than four decimals round half to even.
    static Moneda desdeTexto(const QString &texto);
    // From an invariant decimal text ("-1234.5", "2.5e-3"), as files and database drivers give
    // amounts, rounded half to even to four decimals; ErrorVB 13 when the text is not such a number,
    // ErrorVB 6 out of range.
    static Moneda desdeInvariante(QStringView texto);

    constexpr std::int64_t crudo() const { return m_v; }
    double aDouble() const { return double(m_v) / Escala; }

    // Text with up to four decimals, no trailing zeros, no grouping, with the regional decimal separator.
    QString texto() const;
    // The same with "." as decimal separator (for SQL literals and files).
    QString textoInvariante() const;

    Moneda operator-() const { return desdeCrudo(-m_v); }
    // Sums, differences and products out of range raise ErrorVB 6.
    Moneda operator+(Moneda o) const;
    Moneda operator-(Moneda o) const;
    Moneda operator*(Moneda o) const; // rounded half to even
    Moneda operator*(std::int64_t n) const;
    double operator/(Moneda o) const; // as the language: Currency / Currency is a Double;
                                      // ErrorVB 11 when o is zero
    Moneda &operator+=(Moneda o) { return *this = *this + o; }
    Moneda &operator-=(Moneda o) { return *this = *this - o; }

    constexpr auto operator<=>(const Moneda &) const = default;

private:
    std::int64_t m_v = 0;
};

// In a QVariant a Moneda keeps its type; it converts to double and to its invariant text.
Q_DECLARE_METATYPE(Moneda)
