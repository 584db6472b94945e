#pragma once
// The order ticket of a saved document on a serial ticket printer (ESC/POS) of this workstation,
// chosen by name in Comanderas.cfg. Three tickets come from one document: the full order ticket
// (every line with quantity, unit price and amount, and the total) and the preparation tickets of
// the kitchen and of the bar (the lines still to prepare whose article is marked "C" or "B" in its
// TalleDefault, without prices). Each line of the ticket is its text in Windows-1252 and one LF;
// numbers carry the regional decimal comma.
//
//   ModImprimeEnComandera::ImprimeEnComandera(QStringLiteral("PE"), QStringLiteral("0001-00000012"),
//                                             QStringLiteral("Comandera : COCINA"), true, false);
//
// The document's type and id reach the database as bound values. Printing changes nothing stored.

#include "platform/moneda.h"

#include <QByteArray>
#include <QString>

namespace ModImprimeEnComandera {

inline constexpr int Ancho = 34;
inline constexpr int AnchoDescripcion = Ancho - 7;

// The printer commands.
inline const QByteArray AnchoCentrado = QByteArrayLiteral("\x1B\x21\x20\x0D\x1B\x61\x01");
inline const QByteArray NormalCentrado = QByteArrayLiteral("\x1B\x21\x00\x0D\x1B\x61\x01");
inline const QByteArray NormalDerecha = QByteArrayLiteral("\x1B\x21\x00\x0D\x1B\x61\x02");
inline const QByteArray NormalIzquierda = QByteArrayLiteral("\x1B\x21\x00\x0D\x1B\x61\x00");
inline const QByteArray AnchoDerecha = QByteArrayLiteral("\x1B\x21\x20\x0D\x1B\x61\x02");
inline const QByteArray Corte = QByteArrayLiteral("\x1D\x56\x00");

// The first AnchoLinea - 9 characters of Texto filled with blanks to that width, "$ " and the amount
// ("0,00") right-aligned in 7; an amount wider than 7 prints whole.
QString ArmaLineaImporte(const QString &Texto, Moneda Importe, double AnchoLinea);

// The printer name a destination asks for: Destino without every "Comandera :" (any case), trimmed.
QString NombreComanderaDestino(const QString &Destino);

// Prints the document on the printer that Destino names ("Comandera :" and the name; without a name
// the workstation's first printer). No printer of this workstation by that name, or a port that does
// not open: the operator is told and nothing is printed. Other failures go to the general error
// handler ("ImprimeEnComandera"): Retry repeats the step, Ignore goes on, Abort closes the port.
void ImprimeEnComandera(const QString &TC, const QString &IdComprobante, const QString &Destino, bool Cocina,
                        bool Barra);

} // namespace ModImprimeEnComandera
