#pragma once
// Valor: the variant that routines pass around. The empty (unset) value and the database null are
// two different states. Conversions follow the rules the business logic was written against:
// - texto(): the text form (numbers with the regional decimal separator, dates as dd/mm/yyyy with
//   the time when it is not midnight); a null raises error 94, the empty value reads "".
// - textoNoNulo(): the same, a null read as empty text.
// - Val(): the leading number of a text, "." as decimal point, 0 when there is none.
// - CDbl/CLng/CInt/CCur/CBool/CDate: the conversions with their rounding (half to even) and errors
//   (13 type mismatch, 6 overflow, 94 invalid use of null).

#include "platform/errorvb.h"
#include "platform/moneda.h"

#include <cstdint>
#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <type_traits>
#include <variant>

class Valor {
public:
    // The variant type codes (VarType).
    enum class Tipo : int {
        Empty = 0,
        Null = 1,
        Integer = 2, // 16-bit
        Long = 3,    // 32-bit
        Single = 4,
        Double = 5,
        Currency = 6,
        Date = 7,
        String = 8,
        Boolean = 11,
        Decimal = 14,
        Byte = 17,
        LongLong = 20,
        Bytes = 8209, // array of bytes
    };

    struct NullTag {
        bool operator==(const NullTag &) const = default;
    };

    Valor() = default;
    static Valor Null()
    {
        Valor v;
        v.m_d = NullTag{};
        return v;
    }
    Valor(bool b) : m_d(b) {}
    Valor(int i) : m_d(std::int64_t(i)), m_tipo(Tipo::Long) {}
    Valor(std::int16_t i) : m_d(std::int64_t(i)), m_tipo(Tipo::Integer) {}
    Valor(std::int64_t i) : m_d(i), m_tipo(Tipo::LongLong) {}
    // A long long (qint64, as Qt gives 64-bit integers) where it is not the same type as std::int64_t.
    template <typename T>
    requires(std::is_same_v<T, long long> && !std::is_same_v<long long, std::int64_t>) Valor(T i)
        : m_d(std::int64_t(i)), m_tipo(Tipo::LongLong)
    {
    }
    static Valor Byte(std::uint8_t b)
    {
        Valor v{std::int64_t(b)};
        v.m_tipo = Tipo::Byte;
        return v;
    }
    Valor(double d) : m_d(d) {}
    Valor(float f) : m_d(double(f)), m_tipo(Tipo::Single) {} // a Single: its text has 7 significant digits
    Valor(Moneda m) : m_d(m) {}
    Valor(const QString &s) : m_d(s) {}
    Valor(QString &&s) : m_d(std::move(s)) {}
    Valor(const char *s) : m_d(QString::fromUtf8(s)) {}
    Valor(const QDateTime &d) : m_d(d) {}
    Valor(const QDate &d) : m_d(QDateTime(d, QTime(0, 0))) {}
    Valor(const QByteArray &b) : m_d(b) {}

    Tipo tipo() const;
    int VarType() const { return int(tipo()); }
    bool esEmpty() const { return std::holds_alternative<std::monostate>(m_d); }
    bool esNull() const { return std::holds_alternative<NullTag>(m_d); }
    bool esTexto() const { return std::holds_alternative<QString>(m_d); }
    bool esFecha() const { return std::holds_alternative<QDateTime>(m_d); }
    // IsNumeric: a number, a boolean, the empty value, or a text that reads as a number.
    bool esNumerico() const;

    QString texto() const;
    QString textoNoNulo() const;
    double CDbl() const;
    std::int32_t CLng() const;
    std::int16_t CInt() const;
    Moneda CCur() const;
    bool CBool() const;
    QDateTime CDate() const;
    // The value as a flag number, the way the business rules store flags: true -1, false 0.
    int flag() const { return CBool() ? -1 : 0; }

    // Direct access for code that knows what it holds.
    const std::variant<std::monostate, NullTag, bool, std::int64_t, double, Moneda, QString, QDateTime,
                       QByteArray> &
    dato() const
    {
        return m_d;
    }

    // The leading number of a text: blanks skipped, an optional sign, digits with at most one "."
    // and an optional exponent; reading stops at the first character that cannot continue it.
    // "&H" and "&O" read hexadecimal and octal (an Integer up to &HFFFF, a Long up to &HFFFFFFFF).
    // ErrorVB 6 for a number beyond the range of a double.
    static double Val(const QString &texto);

    // To and from QVariant. An invalid QVariant is the empty value; a null one (of any type, as the
    // database drivers give) is the null, which goes out as a null QString. Integer, Long and Byte go
    // out as int, LongLong as qlonglong, Single as float, Currency as Moneda (which converts to double
    // and to its invariant text). In: an invalid date reads as null, a QTime as that time on the zero
    // date, unsigned types as LongLong.
    QVariant aQVariant() const;
    static Valor desdeQVariant(const QVariant &v);

    // Same state, same type family and same value (texts compared exactly).
    bool operator==(const Valor &o) const;

private:
    std::variant<std::monostate, NullTag, bool, std::int64_t, double, Moneda, QString, QDateTime, QByteArray>
        m_d;
    Tipo m_tipo = Tipo::Empty; // which integer width an integer came from; Single for a float
};

Q_DECLARE_METATYPE(Valor)
