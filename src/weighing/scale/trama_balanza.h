#pragma once
// A scale's answer turned into a weight. A frame is 9 characters, 10 when a "-" stands at its second
// position or later; its weight is the number its digits make, divided by ten (signs, points,
// letters and blanks dropped: a weight is never negative and the division places the decimal). Only
// the first frame of the text counts: what follows it (a scale that sends by itself) is discarded.
//
//   Balanza::Trama t = Balanza::LeerTrama(QStringLiteral("+001234.5"));   // Peso, "1234,5"

#include <QString>

namespace Balanza {

struct Trama {
    enum Clase {
        Incompleta, // shorter than its length: wait for the rest
        Vacia,      // blanks, or no digit at all: thrown away
        Peso,
    };
    Clase clase = Incompleta;
    double kilos = 0;
    QString texto; // the weight in the program's regional form ("1234,5")
};

// The length the text needs before it is read: 10 or 9.
int LargoTrama(const QString &texto);
Trama LeerTrama(const QString &texto);

} // namespace Balanza
