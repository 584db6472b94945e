#pragma once
// Date arithmetic of the user controls, apart from their windows: the month grid of the search
// box's calendar (weeks from Sunday, 42 day buttons) and the preset periods and Enter checks of the
// date-range control FhOcx. Dates are day-first texts.

#include "platform/valor.h"

#include <array>
#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

namespace Calendario {

inline constexpr int CantidadDias = 42;
inline constexpr int AnioDesde = 1930;
inline constexpr int AnioHasta = 2049;

// A day-first date text ("dd/mm/yyyy", two-digit years too); nullopt for anything else.
std::optional<QDate> LeerFecha(const QString &texto);
// 1 to 12 to "Enero" ... "Diciembre"; anything else "".
QString NombreMes(int Nromes);
// The number of a month name (without regard to case); 0 for any other text.
int Nromes(const QString &NombreMes);
// The date of day 1 of a month whose year is a text ("2024"); nullopt when it does not form a date.
std::optional<QDate> PrimerDia(int mes, const QString &anio);
// The days of a month: 31 for December; otherwise the days from its first day to the next month's;
// 0 when the month and year do not form a date.
int CantidadDeDiasDelmes(int mes, const QString &anio);

struct Dia {
    enum Color { Negro, Azul, Rojo };
    QString caption = QStringLiteral(".");
    bool habilitado = false;
    Color color = Negro;
};
// The grid of a month: button i in column i mod 7 (Sunday first) and row i div 7; days of the
// month enabled, blue on weekdays and red on Saturdays and Sundays; the rest "." disabled. A month
// and year that do not form a date leave every button blank.
std::array<Dia, CantidadDias> ArmarAlmanaque(int mes, const QString &anio);
// The text a day button puts in the box: the day with two digits, "/", the month number without a
// leading zero, "/", the year text trimmed ("05/3/2024").
QString TextoDia(const QString &caption, int mes, const QString &anio);

} // namespace Calendario

namespace FhOcxReglas {

// The preset periods of the list, in order.
QStringList Periodos();
// The weekday number of a date, Sunday 1 to Saturday 7, as text; "" for a value that is not a date.
QString fDiaSem(const Valor &fecha);
// The last day of a month given as number texts: the day of (day 1 + one month − one day).
int fUltimoDiaDelMes(const QString &mes, const QString &Anio);

struct Rango {
    QString desde;
    QString hasta;
};
// The range of a period name (without regard to case, blanks trimmed) on the day `hoy`; nullopt
// for a text that names no period.
std::optional<Rango> Periodo(const QString &nombre, const QDate &hoy);

inline const QString MensajeVacia = QStringLiteral("Debe ingresar una fecha!!!");
inline const QString MensajeFormato = QStringLiteral("Debe ingresar un formato de fecha válido!!!");
inline const QString MensajeOrden = QStringLiteral("La fecha hasta no puede ser menor a la fecha desde");
// The check of Enter in a date box (indice 0 the start box, 1 the end box): the message to show, or
// "" when the date stands. Only the end box compares with the start box, and only when the start
// box holds a date.
QString ValidaEnter(int indice, const QString &texto, const QString &textoDesde);

} // namespace FhOcxReglas
