#pragma once
// Stock: a price converted by a unit equivalence of its article (the operator and coefficient that
// Stock::IdArticuloTieneEquivalencias gives).
//
//   Moneda caja = Stock::ConviertePrecioEquivalencia(Moneda(50), QStringLiteral("*"), 6);   // 300

#include "platform/moneda.h"

#include <QString>

namespace Stock {

// Importe × Coeficiente for "*", Importe / Coeficiente for "/" (rounded half to even to four
// decimals); Importe unchanged when either is 0; 0 for any other operator. Raises ErrorVB 6 when
// the result is beyond the amount range.
Moneda ConviertePrecioEquivalencia(Moneda Importe, const QString &Operador, double Coeficiente);

} // namespace Stock
