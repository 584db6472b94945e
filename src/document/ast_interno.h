#pragma once
// What the numbering sources of module ast share: number texts, type-code lists and the used-up
// rule of an eight-digit series.

#include "platform/valor.h"

#include <initializer_list>
#include <QString>

namespace AstInterno {

// The largest number an eight-digit series holds.
inline constexpr double UltimoNumeroSerie = 99999999;

// The trimmed code is one of the codes, without regard to case.
bool esUno(const QString &tc, std::initializer_list<const char *> codigos);

// The numeric value of a column's text: 0 for a null, an empty text or a text that is not a number.
double numeroDe(const Valor &v);

// A whole number written with leading zeros to `ancho` digits ("0003", "00000057"); a negative one
// keeps its sign in front ("-0001").
QString conCeros(double n, int ancho);

// The number that follows `ultimo` in an eight-digit series, as its text; an empty text, after the
// used-up message for TC, when the series has no room left.
QString siguienteNumero(double ultimo, const QString &TC);

// The value in the form SQL compares a number with: the numeric value of the text (Val), written
// with "." as decimal point; 0 for a text whose number is beyond a double's range.
QString numeroSql(const QString &texto);

} // namespace AstInterno
