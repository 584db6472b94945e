#pragma once
// The support library's code form of lots and serial numbers, and the numeric test and text removal
// beside it. Type codes keep ToziJix2::CodigoTipoComprobante and the other key codes
// ToziJix2::CodigoFormateado; lots and serial numbers take this form, so that numeric lots line up
// on the right and compare like their numbers, and the automatic lot can find the greatest one:
//
//   ToziJix2::FormaCodigo("41", 25)    // 23 blanks and "41"
//   ToziJix2::FormaCodigo("A-17", 25)  // "A-17": any other text as typed
//   ToziJix2::FormaCodigo("12345", 4)  // "12345": never cut

#include <QString>

namespace ToziJix2 {

// A text that holds a number and nothing else: digits, one optional sign in front, and one optional
// decimal mark ("." or ",") between digits; blanks around it are allowed.
bool EsNumero(const QString &texto);
// A number (EsNumero) trimmed and right-aligned in ancho characters with leading blanks; any other
// text, and a number longer than the width, as it is.
QString FormaCodigo(const QString &texto, int ancho);
// The text without every occurrence of each of the given texts (empty ones are skipped), in order.
QString QuitaTextos(const QString &texto, const QString &t1, const QString &t2 = {}, const QString &t3 = {},
                    const QString &t4 = {});

} // namespace ToziJix2
