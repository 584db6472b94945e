#pragma once
// The rules of the currency and rate form (FrmCotiz) without its window: the currency list, the
// amount in local currency as quantity × rate, and the checks of Aceptar. Quantities and rates are
// read with the regional parser (decimal comma, the point accepted); a text it does not read whole
// counts 0.
//
//   Cotizaciones::importeCotizado(QStringLiteral("40"), QStringLiteral("1025,75"));   // "41030,00"
//   Cotizaciones::rechazoCotizacion(QStringLiteral("0,00")); // "La cotización no puede ser un Cero (0)"

#include "platform/moneda.h"

#include <QString>
#include <QStringList>

namespace Cotizaciones {

inline const QString TituloAviso = QStringLiteral("Aviso al operador");
inline const QString RateNoNumerica = QStringLiteral("El campo cotización debe ser numérico");
inline const QString RateCero = QStringLiteral("La cotización no puede ser un Cero (0)");

// Whether the trimmed text is a number that the regional parser reads whole and that an amount of
// four decimals holds.
bool esNumerico(const QString &texto);
// The amount the text holds, rounded to four decimals; 0 for an empty text and for one that is not
// numeric.
Moneda importeDe(const QString &texto);
// quantity × rate, as four-decimal amounts, written with the program's decimals, no thousands
// separator and the regional decimal comma. A product too large for an amount gives "".
QString importeCotizado(const QString &cantidad, const QString &cotizacion);
// Why Aceptar refuses a rate (RateNoNumerica, RateCero); "" when it is accepted.
QString rechazoCotizacion(const QString &cotizacion);
// The currencies of TA_MONEDAS in CODIGO order: each row's description trimmed, "" for a null one.
// Position i (from 0) is currency number i + 1. A failing read ends the list with the rows read.
QStringList monedas();

} // namespace Cotizaciones
