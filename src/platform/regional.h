#pragma once
// The regional settings of Argentina, which is what the operator sees whatever the machine's own
// locale is: "," as decimal separator, "." for thousands, dd/mm/yyyy dates and 24-hour times.

#include <QChar>
#include <QDateTime>
#include <QString>
#include <optional>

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
std::optional<double> leerNumero(const QString &texto);
// Reads a date written as dd/mm/yyyy [hh:mm[:ss]], dd/mm/yy, or ISO yyyy-mm-dd[ hh:mm:ss].
std::optional<QDateTime> leerFecha(const QString &texto);
} // namespace Regional
