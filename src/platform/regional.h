#pragma once
// The regional settings of Argentina, which is what the operator sees whatever the machine's own
// locale is: "," as decimal separator, "." for thousands, dd/mm/yyyy dates and 24-hour times.

#include <optional>
#include <QChar>
#include <QDateTime>
#include <QString>

namespace Regional {
inline constexpr QChar SeparadorDecimal = u',';
inline constexpr QChar SeparadorMiles = u'.';
inline const QString FormatoFechaCorta = QStringLiteral("dd/MM/yyyy");
inline const QString FormatoHoraLarga = QStringLiteral("HH:mm:ss");

// The zero date of the platform (30 December 1899): a date value with only a time of day.
QDate fechaCero();

// A double in the general number form: at most 15 significant digits (7 for a single), no grouping,
// the regional decimal separator, exponent form ("1E+16", "1,5E-07") for very large and very small
// magnitudes.
QString textoDouble(double v, int digitosSignificativos = 15);
// A date and time: the short date, plus a blank and the long time when the time is not midnight;
// the time alone when the date is the zero date.
QString textoFecha(const QDateTime &v);
// Reads a number written with the regional separators ("1.234,5") or with "." as decimal point
// when the text has no ","; nullopt when the text is not a number. Blanks around are allowed.
// A number too large for a double is not read (nullopt); one too small reads as 0.
std::optional<double> leerNumero(const QString &texto);
// The number that leerNumero reads, in the invariant form ("-1234.5", "1e3"), for readers that need
// its exact decimal value (Moneda); nullopt when the text is not a number.
std::optional<QString> numeroInvariante(const QString &texto);
// The leading number of a text that is not a whole number ("12,5 kg", " - 3.5x"), in the invariant
// form: a sign, digits and one "." as decimal point. A "," is the decimal point and "." the thousands
// mark when the number holds a ","; otherwise "." is the decimal point. The rest of the text is
// ignored; "" (or a lone sign) when the text does not start with a number.
QString numeroInicial(const QString &texto);
// Reads a date written as dd/mm/yyyy [hh:mm[:ss]], dd/mm/yy, or ISO yyyy-mm-dd[ hh:mm:ss].
// A time alone ("hh:mm[:ss]") reads as that time on the zero date. Two-digit years 00-29 are 20xx,
// 30-99 are 19xx.
std::optional<QDateTime> leerFecha(const QString &texto);

// The date serial number (OLE automation date): days since the zero date, plus the time as a
// fraction of a day; before the zero date the fraction still counts forward from midnight
// (-1.25 is 29/12/1899 06:00).
double fechaANumero(const QDateTime &v);
// The date of a serial number, to the millisecond; ErrorVB 6 outside the years 100 to 9999.
QDateTime numeroAFecha(double v);
} // namespace Regional
