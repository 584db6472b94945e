#pragma once
// An amount in Spanish words as Argentine invoices and receipts print it: the whole part in words,
// the currency name and the cents as a fraction of 100.
//
//   ModGlobal::ImporteEnLetras(QStringLiteral("1234,56"), Valor(), QStringLiteral("Pesos"))
//       // "un mil doscientos treinta y cuatro Pesos con 56/100"
//   ModGlobal::NumeroEnLetras(QStringLiteral("2001000"))              // "dos millones un mil"
//
// The words carry no written accents but "millón" and "billón"; one is "un" everywhere (veintiun,
// ciento un, un mil).

#include "platform/valor.h"

#include <QString>

namespace ModGlobal {

// The amount (a text with the regional decimal comma; blanks anywhere are dropped) in words: the
// integer part's words, " " + the trimmed currency name + " " (a single blank without a name) and,
// when the first two digits after the comma read 1 or more, "con " + those two digits (a single one
// gets a 0 after it; further digits are dropped, not rounded) + "/100"; trailing blanks removed.
// With a width that is not 0 the result is laid left-aligned into that many blanks (cut when
// longer). An amount without comma gets " con 00/100" after that, so a result of fixed width is 11
// characters longer. A width that is not a whole number raises the conversion's ErrorVB to the
// caller. Cuarto (the callers pass "Centavos") changes nothing.
QString ImporteEnLetras(const QString &Importe, const Valor &Ancho = Valor(),
                        const QString &Moneda = QString(), const QString &Cuarto = QString());

// A whole number (text, regional form, it may start with "-") in words: "cero" below 1 in absolute
// value or for a text that is not a number; "menos " in front of a negative one. Groups of three
// digits up to the thousands of millions as the invoice forms write them ("un millón", "dos
// millones", "un mil millones"), and above them the same rule with "un billón" and "billones" (up
// to 18 digits; higher digits are dropped).
QString NumeroEnLetras(const QString &Numero);

// Fills the five word tables (units, tens, compound tens, teens, hundreds) that NumeroEnLetras uses.
void CargaTablasPalabras();

} // namespace ModGlobal
