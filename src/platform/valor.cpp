/*
 * Converts a variant value to text, numbers, currency, booleans, dates and QVariant, and compares
 * two of them. The member conversions dispatch with std::visit on the alternative held in m_d;
 * m_tipo only refines integers and doubles. Null raises an error except in textoNoNulo and
 * aQVariant, while the empty value gives the target's zero, empty text or the zero date. Byte
 * arrays become text first and then follow the text route, and the integer conversions share one
 * rounding routine that takes the permitted range.
 */
#include "platform/valor.h"

#include "platform/regional.h"

#include <cmath>
#include <limits>
#include <QStringDecoder>

namespace {

// Merges one lambda per alternative into a single overload set. All lambdas of one visit must
// return the same type, so those that only throw spell theirs out; an alternative that no lambda
// accepts stops the build.
template <class... F> struct Casos : F... {
    using F::operator()...;
};
// Lets the braces at each use deduce the lambda types, which have no names to write.
template <class... F> Casos(F...) -> Casos<F...>;

// Being noreturn, it can be the whole body of a lambda that promises a value.
[[noreturn]] void errorNull()
{
    throw ErrorVB(ErroresVB::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
}

// Bytes read as text: UTF-8 when they are valid UTF-8, Latin-1 otherwise.
QString textoDeBytes(const QByteArray &b)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of a wait for
    // more input. Decoding happens when the result becomes a QString, so hasError() means
    // something only after that. A lone byte 0xE9 fails here and reads as "é" through Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(b);
    return utf8.hasError() ? QString::fromLatin1(b) : s;
}

// Tells two failures apart by asking twice: a text without the form of a number is a type
// mismatch, one that has the form but cannot be read is an overflow. The form must be checked
// first, or plain words would be reported as overflows.
double dobleDeTexto(const QString &s)
{
    if (!Regional::numeroInvariante(s))
        ErroresVB::errorTipos();
    const auto d = Regional::leerNumero(s);
    if (!d)
        ErroresVB::desborde(); // a number beyond the range of a double
    return *d;
}

// Holds the words in both languages, so the "Verdadero" that texto() gives for a boolean converts
// back through CBool.
const QStringList &palabrasVerdaderas()
{
    static const QStringList p{QStringLiteral("true"), QStringLiteral("verdadero")};
    return p;
}
const QStringList &palabrasFalsas()
{
    static const QStringList p{QStringLiteral("false"), QStringLiteral("falso")};
    return p;
}

// A value rounded half to even to a whole number within [minimo, maximo]; ErrorVB 6 outside.
std::int64_t enteroPar(const Valor &v, std::int64_t minimo, std::int64_t maximo)
{
    const auto enRango = [&](std::int64_t i) {
        if (i < minimo || i > maximo)
            ErroresVB::desborde();
        return i;
    };
    const auto deDouble = [&](double d) {
        const double r = std::nearbyint(d); // the default rounding mode: half to even
        // The negated test also rejects NaN, for which both comparisons are false. It must precede
        // the cast, since converting a double outside the 64-bit range is undefined. It sees the
        // rounded value: for CInt, 32767.4 passes as 32767, but 32767.5 becomes 32768 and
        // overflows.
        if (!(r >= double(minimo) && r <= double(maximo)))
            ErroresVB::desborde();
        return enRango(std::int64_t(r));
    };
    return std::visit(Casos{
                          [](std::monostate) -> std::int64_t { return 0; },
                          [](Valor::NullTag) -> std::int64_t { errorNull(); },
                          [](bool b) -> std::int64_t { return b ? -1 : 0; },
                          [&](std::int64_t i) { return enRango(i); },
                          [&](double d) { return deDouble(d); },
                          [&](Moneda m) {
                              // Rounds in integers, without a detour through double. Division
                              // truncates toward zero and the remainder keeps the sign: 2.5 gives
                              // q = 2 and an exact half, and stays 2 because 2 is even; 3.5 goes
                              // from 3 to 4, and -3.5 from -3 to -4.
                              std::int64_t q = m.crudo() / Moneda::Escala;
                              const std::int64_t r = m.crudo() % Moneda::Escala;
                              const std::int64_t doble = std::abs(r) * 2;
                              if (doble > Moneda::Escala || (doble == Moneda::Escala && q % 2 != 0))
                                  q += r < 0 ? -1 : 1;
                              return enRango(q);
                          },
                          [&](const QString &s) { return deDouble(dobleDeTexto(s)); },
                          [&](const QDateTime &f) { return deDouble(Regional::fechaANumero(f)); },
                          [&](const QByteArray &b) { return deDouble(dobleDeTexto(textoDeBytes(b))); },
                      },
                      v.dato());
}

} // namespace

// The alternative decides the type, except that the single 64-bit alternative serves Byte,
// Integer, Long and LongLong, and double serves Single and Double; there m_tipo tells them apart.
Valor::Tipo Valor::tipo() const
{
    return std::visit(Casos{
                          [](std::monostate) { return Tipo::Empty; },
                          [](NullTag) { return Tipo::Null; },
                          [](bool) { return Tipo::Boolean; },
                          [this](std::int64_t) { return m_tipo == Tipo::Empty ? Tipo::LongLong : m_tipo; },
                          [this](double) { return m_tipo == Tipo::Single ? Tipo::Single : Tipo::Double; },
                          [](Moneda) { return Tipo::Currency; },
                          [](const QString &) { return Tipo::String; },
                          [](const QDateTime &) { return Tipo::Date; },
                          [](const QByteArray &) { return Tipo::Bytes; },
                      },
                      m_d);
}

// False does not mean that CDbl would fail: dates and byte arrays are not numeric here, yet CDbl
// converts a date to its day number and reads bytes as text.
bool Valor::esNumerico() const
{
    return std::visit(Casos{
                          [](std::monostate) { return true; },
                          [](NullTag) { return false; },
                          [](bool) { return true; },
                          [](std::int64_t) { return true; },
                          [](double) { return true; },
                          [](Moneda) { return true; },
                          [](const QString &s) { return Regional::numeroInvariante(s).has_value(); },
                          [](const QDateTime &) { return false; },
                          [](const QByteArray &) { return false; },
                      },
                      m_d);
}

// A Single is stored widened to double, so its digits are cut to 7: 0.1f would show as
// 0.100000001490116 with 15 digits, but shows as 0.1 with 7.
QString Valor::texto() const
{
    return std::visit(
        Casos{
            [](std::monostate) { return QString(); },
            [](NullTag) -> QString { errorNull(); },
            [](bool b) { return b ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); },
            [](std::int64_t i) { return QString::number(i); },
            [this](double d) { return Regional::textoDouble(d, m_tipo == Tipo::Single ? 7 : 15); },
            [](Moneda m) { return m.texto(); },
            [](const QString &s) { return s; },
            [](const QDateTime &f) { return Regional::textoFecha(f); },
            [](const QByteArray &b) { return textoDeBytes(b); },
        },
        m_d);
}

// The null test has to come first, because texto() throws on null.
QString Valor::textoNoNulo() const
{
    return esNull() ? QString() : texto();
}

// True is -1, not 1. Integers beyond 2^53 may lose their last digits in the double.
double Valor::CDbl() const
{
    return std::visit(Casos{
                          [](std::monostate) { return 0.0; },
                          [](NullTag) -> double { errorNull(); },
                          [](bool b) { return b ? -1.0 : 0.0; },
                          [](std::int64_t i) { return double(i); },
                          [](double d) { return d; },
                          [](Moneda m) { return m.aDouble(); },
                          [](const QString &s) { return dobleDeTexto(s); },
                          [](const QDateTime &f) { return Regional::fechaANumero(f); },
                          [](const QByteArray &b) { return dobleDeTexto(textoDeBytes(b)); },
                      },
                      m_d);
}

// The range handed to enteroPar makes the narrowing cast lossless. The number 40000 converts here,
// while CInt raises the overflow error for it.
std::int32_t Valor::CLng() const
{
    return std::int32_t(
        enteroPar(*this, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int16_t Valor::CInt() const
{
    return std::int16_t(
        enteroPar(*this, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

Moneda Valor::CCur() const
{
    // Text goes from its invariant form straight to Moneda and not through dobleDeTexto, so its
    // decimals do not pass through a binary double.
    const auto deTexto = [](const QString &s) {
        const auto inv = Regional::numeroInvariante(s);
        if (!inv)
            ErroresVB::errorTipos();
        return Moneda::desdeInvariante(*inv);
    };
    return std::visit(Casos{
                          [](std::monostate) { return Moneda(); },
                          [](NullTag) -> Moneda { errorNull(); },
                          [](bool b) { return b ? Moneda(-1) : Moneda(); },
                          [](std::int64_t i) {
                              // The largest whole number whose product with Escala still fits in
                              // 64 bits. The test must come before Moneda is built, while the
                              // value is still unscaled.
                              constexpr std::int64_t limite =
                                  std::numeric_limits<std::int64_t>::max() / Moneda::Escala;
                              if (i > limite || i < -limite)
                                  ErroresVB::desborde();
                              return Moneda(i);
                          },
                          [](double d) { return Moneda::desdeDouble(d); },
                          [](Moneda m) { return m; },
                          [&](const QString &s) { return deTexto(s); },
                          [](const QDateTime &f) { return Moneda::desdeDouble(Regional::fechaANumero(f)); },
                          [&](const QByteArray &b) { return deTexto(textoDeBytes(b)); },
                      },
                      m_d);
}

bool Valor::CBool() const
{
    // The words are tried before the number, since dobleDeTexto raises a type mismatch on them.
    // Any other text must be numeric: "0" is false, "-1" and "2" are true, and an unknown word is
    // an error, not false.
    const auto deTexto = [](const QString &texto) {
        const QString s = texto.trimmed();
        if (palabrasVerdaderas().contains(s, Qt::CaseInsensitive))
            return true;
        if (palabrasFalsas().contains(s, Qt::CaseInsensitive))
            return false;
        return dobleDeTexto(s) != 0;
    };
    return std::visit(Casos{
                          [](std::monostate) { return false; },
                          [](NullTag) -> bool { errorNull(); },
                          [](bool b) { return b; },
                          [](std::int64_t i) { return i != 0; },
                          [](double d) { return d != 0; },
                          [](Moneda m) { return m.crudo() != 0; },
                          [&](const QString &s) { return deTexto(s); },
                          [](const QDateTime &f) { return Regional::fechaANumero(f) != 0; },
                          [&](const QByteArray &b) { return deTexto(textoDeBytes(b)); },
                      },
                      m_d);
}

// Numbers are taken as day numbers, so true becomes day -1 and false day 0. Text is read only as a
// date, with no second attempt as a number.
QDateTime Valor::CDate() const
{
    const auto deTexto = [](const QString &s) {
        const auto f = Regional::leerFecha(s);
        if (!f)
            ErroresVB::errorTipos();
        return *f;
    };
    return std::visit(Casos{
                          [](std::monostate) { return QDateTime(Regional::fechaCero(), QTime(0, 0)); },
                          [](NullTag) -> QDateTime { errorNull(); },
                          [](bool b) { return Regional::numeroAFecha(b ? -1 : 0); },
                          [](std::int64_t i) { return Regional::numeroAFecha(double(i)); },
                          [](double d) { return Regional::numeroAFecha(d); },
                          [](Moneda m) { return Regional::numeroAFecha(m.aDouble()); },
                          [&](const QString &s) { return deTexto(s); },
                          [](const QDateTime &f) { return f; },
                          [&](const QByteArray &b) { return deTexto(textoDeBytes(b)); },
                      },
                      m_d);
}

double Valor::Val(const QString &texto)
{
    const qsizetype n = texto.size();
    qsizetype i = 0;
    // Runs before each character is examined, so blanks inside a number are skipped too: "1 234
    // kg" reads as 1234.
    const auto blancos = [&] {
        while (i < n && (texto[i] == u' ' || texto[i] == u'\t' || texto[i] == u'\n'))
            ++i;
    };
    blancos();

    // &H (hexadecimal) and &O (octal): an Integer when the value fits 16 bits, a Long when 32.
    if (i + 1 < n && texto[i] == u'&') {
        const QChar prefijo = texto[i + 1].toUpper();
        const int base = prefijo == u'H' ? 16 : prefijo == u'O' ? 8 : 0;
        if (base != 0) {
            i += 2;
            std::uint64_t v = 0;
            for (blancos(); i < n; ++i, blancos()) {
                bool ok = false;
                // Converting one character in the given base doubles as the digit test: in "&O18"
                // the 8 is not octal, so reading stops with the value 1.
                const int d = QStringView(texto).mid(i, 1).toInt(&ok, base);
                if (!ok)
                    break;
                v = v * std::uint64_t(base) + std::uint64_t(d);
                // Checked after each digit, so v stays far below the 64-bit limit however long the
                // text is.
                if (v > 0xFFFFFFFFu)
                    ErroresVB::desborde();
            }
            // The bit pattern is reinterpreted as signed at the width it fits: &HFFFF gives -1 and
            // &H8000 gives -32768, but &H10000 gives 65536 and &HFFFFFFFF gives -1 again. A prefix
            // with no digits gives 0.
            return v <= 0xFFFF ? double(std::int16_t(std::uint16_t(v)))
                               : double(std::int32_t(std::uint32_t(v)));
        }
    }

    QString s;
    if (i < n && (texto[i] == u'-' || texto[i] == u'+'))
        s += texto[i++];
    bool hayDigito = false;
    bool punto = false;
    for (blancos(); i < n; ++i, blancos()) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            hayDigito = true;
            s += c;
        } else if (c == u'.' && !punto) {
            punto = true;
            s += c;
        } else {
            break;
        }
    }
    // Without a digit there is no number, so "-", "." and "e5" all give 0 and never reach
    // leerNumero, whose failure would count as an overflow.
    if (!hayDigito)
        return 0;
    // D is accepted as an exponent letter and rewritten as e, so "1D3" is read as "1e3". The
    // exponent is kept apart until it has a digit: "12e+" gives 12.
    if (i < n && QStringLiteral("eEdD").contains(texto[i])) {
        QString exp = QStringLiteral("e");
        ++i;
        blancos();
        if (i < n && (texto[i] == u'-' || texto[i] == u'+'))
            exp += texto[i++];
        bool cifras = false;
        for (blancos(); i < n && texto[i] >= u'0' && texto[i] <= u'9'; ++i, blancos()) {
            cifras = true;
            exp += texto[i];
        }
        if (cifras)
            s += exp;
    }
    const auto d = Regional::leerNumero(s);
    if (!d)
        ErroresVB::desborde();
    return *d;
}

// Null leaves as a valid but null QString variant, which keeps it distinct from the invalid
// variant of the empty value. The cast to int loses nothing, because Byte, Integer and Long fit in
// it, but Byte and Integer come back from desdeQVariant as Long.
QVariant Valor::aQVariant() const
{
    return std::visit(
        Casos{
            [](std::monostate) { return QVariant(); },
            [](NullTag) { return QVariant(QMetaType::fromType<QString>()); },
            [](bool b) { return QVariant(b); },
            [this](std::int64_t i) {
                return m_tipo == Tipo::LongLong ? QVariant(qlonglong(i)) : QVariant(int(i));
            },
            [this](double d) { return m_tipo == Tipo::Single ? QVariant(float(d)) : QVariant(d); },
            [](Moneda m) { return QVariant::fromValue(m); },
            [](const QString &s) { return QVariant(s); },
            [](const QDateTime &f) { return QVariant(f); },
            [](const QByteArray &b) { return QVariant(b); },
        },
        m_d);
}

Valor Valor::desdeQVariant(const QVariant &v)
{
    // Must precede the null test, because an invalid QVariant also answers true to isNull() and
    // the empty value would turn into null.
    if (!v.isValid())
        return Valor();
    if (v.isNull())
        return Null();
    const int id = v.typeId();
    // These ids come from registration at run time, so they cannot be case labels.
    if (id == qMetaTypeId<Moneda>())
        return Valor(v.value<Moneda>());
    if (id == qMetaTypeId<Valor>())
        return v.value<Valor>();
    switch (id) {
    case QMetaType::Bool:
        return Valor(v.toBool());
    // A 16-bit unsigned value can reach 65535, beyond Integer, so it becomes a Long.
    case QMetaType::Int:
    case QMetaType::UShort:
        return Valor(v.toInt());
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
        return Valor(std::int16_t(v.toInt()));
    case QMetaType::UChar:
        return Byte(std::uint8_t(v.toUInt()));
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return Valor(std::int64_t(v.toLongLong()));
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        // Above the signed 64-bit maximum the value continues as a double, trading exact low
        // digits for the right magnitude instead of wrapping to a negative.
        if (u > qulonglong(std::numeric_limits<std::int64_t>::max()))
            return Valor(double(u));
        return Valor(std::int64_t(u));
    }
    case QMetaType::Double:
        return Valor(v.toDouble());
    case QMetaType::Float:
        return Valor(v.toFloat());
    case QMetaType::QString:
    case QMetaType::QChar:
        return Valor(v.toString());
    case QMetaType::QByteArray:
        return Valor(v.toByteArray());
    // In Qt 6 a variant holding an invalid date is not itself null, so the early isNull() test
    // lets it through and validity is checked here, as for the date-time and the time below.
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isValid() ? Valor(d) : Null();
    }
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return d.isValid() ? Valor(d) : Null();
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        return t.isValid() ? Valor(QDateTime(Regional::fechaCero(), t)) : Null();
    }
    default:
        if (v.canConvert<QString>())
            return Valor(v.toString());
        ErroresVB::errorTipos();
    }
}

bool Valor::operator==(const Valor &o) const
{
    // Numbers compare by value across their types, as the language compares them.
    const auto comoNumero = [](const Valor &a, const Valor &b) -> std::optional<bool> {
        const auto *ai = std::get_if<std::int64_t>(&a.m_d);
        const auto *ad = std::get_if<double>(&a.m_d);
        const auto *am = std::get_if<Moneda>(&a.m_d);
        const auto *bd = std::get_if<double>(&b.m_d);
        const auto *bm = std::get_if<Moneda>(&b.m_d);
        if (ai && bd)
            return double(*ai) == *bd;
        // The product is formed in 128 bits because a large integer times Escala can exceed 64.
        if (ai && bm)
            return __int128(*ai) * Moneda::Escala == bm->crudo();
        if (ad && bm)
            return *ad == bm->aDouble();
        if (am && bd)
            return am->aDouble() == *bd;
        return std::nullopt;
    };
    // comoNumero covers each mixed pair in at least one order, hence the second call with the
    // operands swapped. Booleans, texts and the empty value are not in it: true does not equal -1,
    // "5" does not equal 5, and empty does not equal 0.
    if (m_d.index() != o.m_d.index()) {
        if (auto r = comoNumero(*this, o))
            return *r;
        if (auto r = comoNumero(o, *this))
            return *r;
        return false;
    }
    // Compares the calendar date and clock time as displayed; QDateTime's own equality compares
    // instants, which depend on the time zone.
    if (const auto *a = std::get_if<QDateTime>(&m_d)) {
        const auto &b = std::get<QDateTime>(o.m_d);
        return a->date() == b.date() && a->time() == b.time();
    }
    // Two nulls are equal here, unlike NULL in SQL. m_tipo takes no part, so a Byte 5 equals a
    // Long 5.
    return m_d == o.m_d;
}
