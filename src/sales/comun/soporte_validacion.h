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
