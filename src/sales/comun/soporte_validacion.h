#pragma once
// The support library's operations as the field validation calls them. Most are entries the
// program already has under other names (TextoAMoneda is ValorNumero, TextoADoble ValorDoble,
// FormateaCodigo FormatoCodigo); TextoAEntero, ValorNoNulo and IndiceCampo are the platform's and
// the sales header's own.
//
//   Moneda m = ToziJix2::TextoAMoneda(QStringLiteral(" "));            // 0, no error
//   qint64 n = ToziJix2::TextoAEntero(QStringLiteral("0001"));         // 1
//   bool b = ToziJix2::EsNumerico(Valor(QString()));                   // false
//   QString s = ToziJix2::QuitaCaracteres(QStringLiteral("20-1.2"), QStringLiteral("-"),
//   QStringLiteral("."));

#include "platform/valor.h"
#include "sales/comun/soporte_ventas.h"

#include <QString>

namespace ToziJix2 {

// The currency value of a text (four decimals); an empty or blank text gives 0.
Moneda TextoAMoneda(const QString &texto);
// The value as a single- or a double-precision real.
float TextoASimple(const QString &texto);
double TextoADoble(const QString &texto);
// Whether the value reads as a number; an empty or blank text does not.
bool EsNumerico(const Valor &valor);
// The text without every occurrence of each of the further texts (empty ones are passed over).
QString QuitaCaracteres(const QString &texto, const QString &quitar1, const QString &quitar2 = {},
                        const QString &quitar3 = {});
// The code in the form its key column of that width stores it (see FormatoCodigo).
QString FormateaCodigo(const QString &codigo, int ancho);

} // namespace ToziJix2

namespace Ventas {

// Whether a box or cell text is a number the field validation takes (its minus signs aside) and a
// line can carry: finite and inside what an amount holds, so it reaches the line's totals and the
// stored document without an overflow ("1e20", "99999999999999999" and "1e999" are not).
//   Ventas::NumeroDeCampo(QStringLiteral("1815,50"));   // true
//   Ventas::NumeroDeCampo(QStringLiteral("1e20"));      // false
bool NumeroDeCampo(const QString &texto);
// Whether a text written as a number is one no amount of a line can carry (NumeroDeCampo refuses
// it): a text that is no number at all is not, an amount cell computing it as 0.
//   Ventas::ImporteQueNoCabe(QStringLiteral("1e20"));  // true
//   Ventas::ImporteQueNoCabe(QStringLiteral("abc"));   // false
bool ImporteQueNoCabe(const QString &texto);
// Whether a line's quantity by its price (both as their cells or boxes write them) comes to a total
// no amount of a line can carry, though each of them alone fits.
//   Ventas::TotalQueNoCabe(QStringLiteral("9999999"), QStringLiteral("99999999"));   // true
bool TotalQueNoCabe(const QString &cantidad, const QString &precio);
// The message of a quantity or price whose line total would not fit, naming the field typed:
// "La cantidad por el precio no cabe en el total de la línea (Cant.)".
QString MensajeTotalQueNoCabe(const QString &campo);
// The message of a value a number field does not take, naming the field and, from 1, the line:
// "Debe ingresar un valor numerico (Precio, línea 2)".
QString MensajeNumeroDeCampo(const QString &campo, int linea = 0);

} // namespace Ventas
