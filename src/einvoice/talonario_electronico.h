#pragma once
// The electronic document books: a document type keeps, for each electronic point of sale, a book in
// both document-type tables (V_TA_CPTE, the sales types, and TA_COMPROBANTES, the types of every
// system) whose last numbers follow the tax agency's. ActualizaTalonarioElectronico creates the book
// when the point of sale has none (numbered one past the type's highest book in that table, 0 for a
// type without books) and otherwise sets its last numbers, ranges and point of sale of letters A, B,
// C, M and X. Both tables change in one transaction, the type's books locked while the new book's
// number is chosen; every value is bound.
//
//   ModFacturacionElectronica::ActualizaTalonarioElectronico(QStringLiteral("FC"), QStringLiteral("0003"),
//       gUnidadNegocio, QStringLiteral("120"), QString(), QStringLiteral("7"), QStringLiteral("0"),
//       QString(), false);   // A 121, B 1, C 8, M 1, X 1

#include <QString>

namespace ModFacturacionElectronica {

// The point of sale of an electronic book as a number; ErrorVB 13 with a message naming it when the
// text (trimmed) is not a number of one to four digits.
int PuntoDeVentaElectronico(const QString &Sucursal);

// Types "FC", "NC", "ND", "TK", "TKFC", "CBCT" and "CBFP" (any case); another code: nothing. The
// last numbers are decimal digits, an empty text counting as 0; each letter's counter takes the one
// after it. SoloAlta: a book that exists is left as it is. UnidadNegocio blank or holding "NULL" (any
// case): the new book has no business unit. Errors pass to the caller (nothing is written).
void ActualizaTalonarioElectronico(const QString &TC, const QString &Sucursal, const QString &UnidadNegocio,
                                   const QString &UltimoA, const QString &UltimoB, const QString &UltimoC,
                                   const QString &UltimoM, const QString &UltimoX, bool SoloAlta);

} // namespace ModFacturacionElectronica
