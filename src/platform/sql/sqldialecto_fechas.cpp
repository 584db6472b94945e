// Dates of the SQL dialect: the CONVERT styles, reading and writing the texts SQLite keeps for
// dates, and the units of DATEADD / DATEDIFF / DATEPART.

#include "platform/sql/sqldialecto_interno.h"

#include <array>

namespace SqlDialecto::interno {

namespace {

// formatoPg: to_char patterns; "YY" and "MS" give two year and three millisecond digits.
constexpr std::array<EstiloFecha, 13> kEstilos{{
    {103, "dd/MM/yyyy", "DD/MM/YYYY", 'D'},
    {3, "dd/MM/yy", "DD/MM/YY", 'D'},
    {112, "yyyyMMdd", "YYYYMMDD", 'Y'},
    {108, "HH:mm:ss", "HH24:MI:SS", 'T'},
    {120, "yyyy-MM-dd HH:mm:ss", "YYYY-MM-DD HH24:MI:SS", 'Y'},
    {121, "yyyy-MM-dd HH:mm:ss.zzz", "YYYY-MM-DD HH24:MI:SS.MS", 'Y'},
    {23, "yyyy-MM-dd", "YYYY-MM-DD", 'Y'},
    {101, "MM/dd/yyyy", "MM/DD/YYYY", 'M'},
    {1, "MM/dd/yy", "MM/DD/YY", 'M'},
    {102, "yyyy.MM.dd", "YYYY.MM.DD", 'Y'},
    {104, "dd.MM.yyyy", "DD.MM.YYYY", 'D'},
    {105, "dd-MM-yyyy", "DD-MM-YYYY", 'D'},
    {111, "yyyy/MM/dd", "YYYY/MM/DD", 'Y'},
}};

// A run of 1..max digits at *i; -1 when there is none.
int digitos(QStringView t, qsizetype *i, int max, int *cuantos = nullptr)
{
    int v = 0;
    int n = 0;
    // The ASCII test matters because isDigit() also accepts digits of other scripts, for which
    // subtracting '0' would give a wrong value. Stopping at `max` leaves any further digit for the
    // caller to deal with.
    while (*i < t.size() && n < max && t[*i].isDigit() && t[*i].unicode() < 128) {
        v = v * 10 + (t[*i].unicode() - '0');
        ++*i;
        ++n;
    }
    // Written even when no digit was read, so a caller can test the count alone.
    if (cuantos)
        *cuantos = n;
    return n ? v : -1;
}

// "HH:mm[:ss[.fff]]" from *i to the end of the text.
std::optional<QTime> leerHora(QStringView t, qsizetype i)
{
    const int h = digitos(t, &i, 2);
    if (h < 0 || i >= t.size() || t[i] != u':')
        return std::nullopt;
    ++i;
    const int mi = digitos(t, &i, 2);
    if (mi < 0)
        return std::nullopt;
    int s = 0;
    int ms = 0;
    if (i < t.size() && t[i] == u':') {
        ++i;
        s = digitos(t, &i, 2);
        if (s < 0)
            return std::nullopt;
        if (i < t.size() && t[i] == u'.') {
            ++i;
            int n = 0;
            ms = digitos(t, &i, 3, &n);
            if (ms < 0)
                return std::nullopt;
            // The digits are a fraction, so a short run is scaled up: ".5" reads 5 with n = 1 and
            // becomes 500, ".05" becomes 50.
            for (; n < 3; ++n)
                ms *= 10;
            while (i < t.size() && t[i].isDigit()) // beyond milliseconds: cut
                ++i;
        }
    }
    // The whole text must have been used: "10:30 PM" is refused, and so is an hour such as 24.
    if (i != t.size() || !QTime::isValid(h, mi, s, ms))
        return std::nullopt;
    return QTime(h, mi, s, ms);
}

// Builds the UTC date-time from the fields and what follows them. An empty `resto` means midnight;
// a date not in the calendar, such as 30 February, gives none.
std::optional<QDateTime> armar(int y, int m, int d, QStringView resto)
{
    const QDate fecha(y, m, d);
    if (!fecha.isValid())
        return std::nullopt;
    QTime hora(0, 0);
    if (!resto.isEmpty()) {
        qsizetype i = 0;
        while (i < resto.size() && (resto[i] == u' ' || resto[i] == u'T'))
            ++i;
        // A time must be set apart by a blank or a T. This also refuses surplus digits, as in
        // "2024-01-051", where `resto` is "1".
        if (i == 0)
            return std::nullopt;
        const auto h = leerHora(resto, i);
        if (!h)
            return std::nullopt;
        hora = *h;
    }
    return QDateTime(fecha, hora, Qt::UTC);
}

// Years of one or two digits pivot at 50: 49 gives 2049, 50 gives 1950. The digit count decides,
// not the value, so "0049" stays 49.
int siglo(int anio, int cifras)
{
    if (cifras > 2)
        return anio;
    return anio < 50 ? 2000 + anio : 1900 + anio;
}

// Three date fields separated by one of "/-." (the same one twice), in the order given, then
// an optional time.
std::optional<QDateTime> leerCampos(QStringView t, char orden)
{
    qsizetype i = 0;
    int c1 = 0;
    int c2 = 0;
    int c3 = 0;
    const int a = digitos(t, &i, 4, &c1);
    if (a < 0 || i >= t.size())
        return std::nullopt;
    const QChar sep = t[i];
    if (sep != u'/' && sep != u'-' && sep != u'.')
        return std::nullopt;
    ++i;
    const int b = digitos(t, &i, 2, &c2);
    if (b < 0 || i >= t.size() || t[i] != sep)
        return std::nullopt;
    ++i;
    const int c = digitos(t, &i, 4, &c3);
    if (c < 0)
        return std::nullopt;
    // "2024/03/05" is 5 March even under a day-first style; a third field of three or four digits
    // cannot be a day.
    if (c1 == 4) // a year first is read year-month-day whatever the style
        return c3 <= 2 ? armar(a, b, c, t.mid(i)) : std::nullopt;
    if (c1 > 2 || c3 == 3)
        return std::nullopt;
    // "03/04/24" is 4 March 2024 with 'M' and 3 April 2024 with 'D'.
    if (orden == 'M')
        return armar(siglo(c, c3), a, b, t.mid(i));
    if (orden == 'D')
        return armar(siglo(c, c3), b, a, t.mid(i));
    // Under a 'Y' style the year has to come first.
    return std::nullopt;
}

} // namespace

// Null for a style not in the table, 0 included; the pointer otherwise refers to the constant
// table and is never to be freed.
const EstiloFecha *estiloFecha(int estilo)
{
    for (const EstiloFecha &e : kEstilos)
        if (e.estilo == estilo)
            return &e;
    return nullptr;
}

const EstiloFecha *estilosFecha(int *cuantos)
{
    if (cuantos)
        *cuantos = int(kEstilos.size());
    return kEstilos.data();
}

std::optional<QDateTime> leerFechaIso(QStringView texto)
{
    const QStringView t = texto.trimmed();
    qsizetype i = 0;
    int cifras = 0;
    // Up to eight digits are taken so that the count tells the two shapes apart: "20240305" gives
    // 8 and is split by division into 2024, 3 and 5, while "2024-03-05" stops at 4.
    const int y = digitos(t, &i, 8, &cifras);
    if (cifras == 8) { // yyyyMMdd
        return armar(y / 10000, y / 100 % 100, y % 100, t.mid(i));
    }
    if (cifras != 4 || i >= t.size() || t[i] != u'-')
        return std::nullopt;
    ++i;
    const int m = digitos(t, &i, 2);
    if (m < 0 || i >= t.size() || t[i] != u'-')
        return std::nullopt;
    ++i;
    const int d = digitos(t, &i, 2);
    if (d < 0)
        return std::nullopt;
    return armar(y, m, d, t.mid(i));
}

std::optional<QDateTime> leerFechaEstilo(QStringView texto, int estilo)
{
    const QStringView t = texto.trimmed();
    // Blank text gives 1 January 1900 whatever the style, even an unknown one, as this comes
    // before the style lookup.
    if (t.isEmpty())
        return QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
    char orden = 'D'; // style 0: ISO or day-month-year
    if (estilo != 0) {
        const EstiloFecha *e = estiloFecha(estilo);
        if (!e)
            return std::nullopt;
        orden = e->orden;
    }
    if (orden == 'T') {
        const auto h = leerHora(t, 0);
        if (!h)
            return std::nullopt;
        // A time alone is placed on the same base date as an empty text.
        return QDateTime(QDate(1900, 1, 1), *h, Qt::UTC);
    }
    // Must be tried before the ISO reading, which knows neither "/" nor "." as separators.
    // "20240305" fails here, as its fifth character is a digit.
    if (auto f = leerCampos(t, orden))
        return f;
    return leerFechaIso(t); // yyyyMMdd, read in every style
}

// Milliseconds are written only when not zero; leerFechaIso reads both shapes back.
QString textoFechaHora(const QDateTime &fecha)
{
    const QTime h = fecha.time();
    return fecha.date().toString(u"yyyy-MM-dd") +
           h.toString(h.msec() ? QStringLiteral(" HH:mm:ss.zzz") : QStringLiteral(" HH:mm:ss"));
}

// Maps a unit or its abbreviation, in any case and with blanks around it, to its full name: " YY "
// gives "year". An unknown unit gives an empty string.
QString unidadFecha(QStringView unidad)
{
    static const QHash<QString, QString> unidades = [] {
        QHash<QString, QString> u;
        auto poner = [&u](const char *canon, std::initializer_list<const char *> alias) {
            u.insert(QString::fromLatin1(canon), QString::fromLatin1(canon));
            for (const char *a : alias)
                u.insert(QString::fromLatin1(a), QString::fromLatin1(canon));
        };
        poner("year", {"yy", "yyyy"});
        poner("quarter", {"qq", "q"});
        poner("month", {"mm", "m"});
        // "y" is the day of the year, not the year; likewise "m" is month while "n" and "mi" are
        // minute.
        poner("dayofyear", {"dy", "y"});
        poner("day", {"dd", "d"});
        poner("week", {"wk", "ww"});
        poner("weekday", {"dw", "w"});
        poner("hour", {"hh"});
        poner("minute", {"mi", "n"});
        poner("second", {"ss", "s"});
        poner("millisecond", {"ms"});
        return u;
    }();
    return unidades.value(unidad.trimmed().toString().toLower());
}

} // namespace SqlDialecto::interno
