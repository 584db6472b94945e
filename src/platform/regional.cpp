#include "platform/regional.h"

#include "platform/errorvb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <QRegularExpression>
#include <string>

namespace Regional {

namespace {

constexpr qint64 MsPorDia = 86400000;

bool esDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The decimal exponent of the leading significant digit of an invariant number ("0.05" -> -2,
// "12e3" -> 4); a very small number for zero.
long magnitud(std::string_view s)
{
    long exp = 0;
    const auto e = s.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp);
        s = s.substr(0, e);
    }
    const auto punto = s.find('.');
    const long enteros = long(punto == std::string_view::npos ? s.size() : punto);
    long pos = 0; // position of the digit within the mantissa, the point not counted
    for (char c : s) {
        if (c == '.')
            continue;
        if (c >= '1' && c <= '9')
            return exp + enteros - pos;
        if (c == '0')
            ++pos;
    }
    return -100000;
}

QDateTime fechaHora(QDate d, qint64 msDelDia)
{
    d = d.addDays(msDelDia / MsPorDia);
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(msDelDia % MsPorDia)));
}

} // namespace

QDate fechaCero()
{
    return QDate(1899, 12, 30);
}

QString textoDouble(double v, int digitosSignificativos)
{
    if (std::isnan(v))
        return QStringLiteral("-1,#IND");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("1,#INF") : QStringLiteral("-1,#INF");
    if (v == 0)
        return QStringLiteral("0");
    const int digitos = std::clamp(digitosSignificativos, 1, 17);
    char buf[64];
    // "d.ddddde+XX", correctly rounded to the digits wanted.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digitos - 1);
    const std::string_view s(buf, size_t(r.ptr - buf));
    const auto e = s.find('e');
    int exp = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp);
    std::string cifras;
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9')
            cifras += c;
    while (cifras.size() > 1 && cifras.back() == '0')
        cifras.pop_back();

    QString t;
    if (v < 0)
        t += u'-';
    if (exp >= digitos || exp < -5) {
        t += QLatin1Char(cifras[0]);
        if (cifras.size() > 1) {
            t += SeparadorDecimal;
            t += QString::fromLatin1(cifras.data() + 1, qsizetype(cifras.size() - 1));
        }
        t += exp < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        t += QStringLiteral("%1").arg(std::abs(exp), 2, 10, QChar(u'0'));
    } else if (exp >= 0) {
        const size_t enteros = size_t(exp) + 1;
        if (cifras.size() < enteros)
            cifras.append(enteros - cifras.size(), '0');
        t += QString::fromLatin1(cifras.data(), qsizetype(enteros));
        if (cifras.size() > enteros) {
            t += SeparadorDecimal;
            t += QString::fromLatin1(cifras.data() + enteros, qsizetype(cifras.size() - enteros));
        }
    } else {
        t += u'0';
        t += SeparadorDecimal;
        t += QString(-exp - 1, u'0');
        t += QString::fromLatin1(cifras.data(), qsizetype(cifras.size()));
    }
    return t;
}

QString textoFecha(const QDateTime &v)
{
    if (!v.isValid())
        return QString();
    // Shown to the second, rounded as the serial number is. The day and time are worked apart: a
    // local date and time built again would look the time zone up for every value shown.
    const QTime t = v.time();
    const qint64 ms = qint64(t.msecsSinceStartOfDay() - t.msec()) + (t.msec() >= 500 ? 1000 : 0);
    const QDate dia = v.date().addDays(ms / MsPorDia);
    const QTime hora = QTime::fromMSecsSinceStartOfDay(int(ms % MsPorDia));
    if (dia == fechaCero())
        return hora.toString(FormatoHoraLarga);
    if (hora == QTime(0, 0))
        return dia.toString(FormatoFechaCorta);
    return dia.toString(FormatoFechaCorta) + u' ' + hora.toString(FormatoHoraLarga);
}

std::optional<QString> numeroInvariante(const QString &texto)
{
    const QString s = texto.trimmed();
    qsizetype i = 0;
    QString out;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        if (s[i] == u'-')
            out += u'-';
        ++i;
        while (i < s.size() && s[i].isSpace())
            ++i;
    }
    // The mantissa: digits with "," as decimal separator and "." grouping, or, without a ",", a
    // single "." as decimal point (several "." are grouping).
    const qsizetype inicio = i;
    while (i < s.size() && (esDigito(s[i]) || s[i] == u'.' || s[i] == u','))
        ++i;
    const QString mant = s.mid(inicio, i - inicio);
    const qsizetype comas = mant.count(u',');
    const qsizetype puntos = mant.count(u'.');
    if (comas > 1)
        return std::nullopt;
    const bool puntoDecimal = comas == 0 && puntos == 1;
    bool hayDigito = false;
    bool enDecimales = false;
    for (qsizetype k = 0; k < mant.size(); ++k) {
        const QChar c = mant[k];
        if (esDigito(c)) {
            hayDigito = true;
            out += c;
        } else if (c == u',' || (c == u'.' && puntoDecimal)) {
            enDecimales = true;
            out += u'.';
        } else {
            // A grouping "." stands between digits of the integer part.
            if (enDecimales || k == 0 || !esDigito(mant[k - 1]) || k + 1 >= mant.size() ||
                !esDigito(mant[k + 1]))
                return std::nullopt;
        }
    }
    if (!hayDigito)
        return std::nullopt;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        out += u'e';
        ++i;
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
            out += s[i++];
        const qsizetype expInicio = i;
        while (i < s.size() && esDigito(s[i]))
            out += s[i++];
        if (i == expInicio)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    return out;
}

std::optional<double> leerNumero(const QString &texto)
{
    const auto inv = numeroInvariante(texto);
    if (!inv)
        return std::nullopt;
    const std::string s = inv->toStdString();
    double d = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec == std::errc::result_out_of_range) {
        if (magnitud(s) > 0)
            return std::nullopt;
        return s[0] == '-' ? -0.0 : 0.0;
    }
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return d;
}

std::optional<QDateTime> leerFecha(const QString &texto)
{
    static const QRegularExpression dma(
        QStringLiteral(R"(^(\d{1,2})([/-])(\d{1,2})\2(\d{4}|\d{2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?$)"));
    static const QRegularExpression hora(QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2}))?$)"));

    const QString s = texto.trimmed();
    int dia = 0, mes = 0, anio = 0, h = 0, m = 0, seg = 0;
    qint64 ms = 0;
    QDate fecha;
    if (const auto r = dma.match(s); r.hasMatch()) {
        dia = r.capturedView(1).toInt();
        mes = r.capturedView(3).toInt();
        anio = r.capturedView(4).toInt();
        if (r.capturedLength(4) == 2)
            anio += anio < 30 ? 2000 : 1900;
        h = r.capturedView(5).toInt();
        m = r.capturedView(6).toInt();
        seg = r.capturedView(7).toInt();
        fecha = QDate(anio, mes, dia);
    } else if (const auto ri = iso.match(s); ri.hasMatch()) {
        fecha = QDate(ri.capturedView(1).toInt(), ri.capturedView(2).toInt(), ri.capturedView(3).toInt());
        h = ri.capturedView(4).toInt();
        m = ri.capturedView(5).toInt();
        seg = ri.capturedView(6).toInt();
        if (ri.capturedLength(7) > 0) {
            const std::string frac = "0." + ri.captured(7).toStdString();
            double f = 0;
            std::from_chars(frac.data(), frac.data() + frac.size(), f);
            ms = std::llround(f * 1000);
        }
    } else if (const auto rh = hora.match(s); rh.hasMatch()) {
        fecha = fechaCero();
        h = rh.capturedView(1).toInt();
        m = rh.capturedView(2).toInt();
        seg = rh.capturedView(3).toInt();
    } else {
        return std::nullopt;
    }
    if (!fecha.isValid() || h > 23 || m > 59 || seg > 59)
        return std::nullopt;
    return fechaHora(fecha, (qint64(h) * 3600 + m * 60 + seg) * 1000 + ms);
}

double fechaANumero(const QDateTime &v)
{
    const qint64 dias = fechaCero().daysTo(v.date());
    const double fraccion = double(v.time().msecsSinceStartOfDay()) / double(MsPorDia);
    return dias >= 0 ? double(dias) + fraccion : double(dias) - fraccion;
}

QDateTime numeroAFecha(double v)
{
    // 1/1/100 to 31/12/9999 23:59:59.
    if (!(v > -657435.0 && v < 2958466.0))
        throw ErrorVB(ErroresVB::Overflow, QStringLiteral("Desbordamiento"));
    const double dias = std::trunc(v);
    const qint64 ms = std::llround(std::fabs(v - dias) * double(MsPorDia));
    return fechaHora(fechaCero().addDays(qint64(dias)), ms);
}

QString numeroInicial(const QString &texto)
{
    qsizetype i = 0;
    const auto blancos = [&] {
        while (i < texto.size() && texto[i].isSpace())
            ++i;
    };
    blancos();
    QString s;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
        s += texto[i++];
    blancos();
    const qsizetype inicio = i;
    while (i < texto.size() && (texto[i].isDigit() || texto[i] == u'.' || texto[i] == u','))
        ++i;
    const QString tramo = texto.mid(inicio, i - inicio);
    const bool conComa = tramo.contains(u',');
    bool decimal = false;
    for (QChar c : tramo) {
        if (c == u',' || (c == u'.' && !conComa)) {
            if (decimal)
                break;
            decimal = true;
            s += u'.';
        } else if (c == u'.') {
            if (decimal)
                break; // a "." after the decimal ","
        } else {
            s += c;
        }
    }
    return s;
}

} // namespace Regional
