#pragma once
// An other-concepts line of a document as its save reads it: its cells read once, when the document
// is built from its form, so that the routines below the form (the mutual-aid vouchers marked, the
// picked documents linked) take the lines and no grid.
//
//   QList<LineaOtroConcepto> lineas{{1, QStringLiteral("(4.1) OSDE"), Moneda(100), Moneda(121),
//                                    QStringLiteral("4.1"), QStringLiteral("Mutual"), QStringLiteral("12")}};
//   Mutuales::ActualizaMutualesFacturadas(lineas, id, tiene, rechazo);

#include "platform/moneda.h"

#include <QString>

struct LineaOtroConcepto {
    int fila = 0;         // its row in the grid
    QString detalle;      // Detalle, as typed: the note's text (the picked documents' keys joined by ",")
    Moneda importeSinIva; // Importe S/Iva (empty: 0)
    Moneda importe;       // Importe (empty: 0)
    QString cuenta;       // the ledger account
    QString clase;        // a chequebook type, or a line mark ("MUTUAL", "RMS", "OTS", "PRS", ...)
    QString libre;        // a chequebook number, a mutual-aid voucher or a received voucher's key
    QString tasaIva;      // the VAT rate cell as typed: "-1" for a line without VAT, blank for the document's
};
