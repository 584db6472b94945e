#pragma once
// The articles sold together with an article, without their window: the heading and the list of the
// articles that appeared at least twice in the same sales documents (tickets, invoices, proformas)
// as the article or one of its variants (its code, or its code followed by "|"), most frequent first,
// with their short description, second price, stock over all warehouses and the count. Documents to
// accounts of a category whose description holds "sucursal" (the company's own branches) and other
// document types do not count. FrmArtRelacionadosVenta (side/ventanas_lado_ui.h) shows it.
//
//   Articulos::RelacionadosVenta r;
//   r.MostrarRelacionadosArt(QStringLiteral("A100"));
//   r.LblArt; r.MSFlexGrid1.TextMatrix(1, Articulos::ColRelacionados::Referencias)
//
// The code reaches the database bound; "%" or "_" in it is no wildcard. A failing statement is told
// by the data layer and leaves the list empty.

#include "document/grilla/grilla_flex.h"

#include <QString>

namespace Articulos {

namespace ColRelacionados {
inline constexpr int Numero = 0;
inline constexpr int IdArticulo = 1;
inline constexpr int Descripcion = 2;
inline constexpr int DescripAbrev = 3;
inline constexpr int Precio2 = 4;
inline constexpr int Stock = 5;
inline constexpr int Referencias = 6;
inline constexpr int Columnas = 7;
} // namespace ColRelacionados

class RelacionadosVenta {
public:
    RelacionadosVenta();

    QString LblArt;         // the heading
    GrillaFlex MSFlexGrid1; // header row, one row per related article, one empty row

    // The grid emptied: 7 columns, the header row and one empty row.
    void inicializaGrid();
    void MostrarRelacionadosArt(const QString &codigo);
    // The statement, with two bound markers: the code in 25 characters and the variants' pattern.
    static QString Sentencia();
    // The variants' LIKE pattern of a code: its trimmed text with its wildcards escaped, then "|%".
    static QString PatronVariantes(const QString &codigo);
};

} // namespace Articulos
