#pragma once
// ModExportarExcel: copies what a report-style list shows (column headers, rows, sub-item texts)
// into a new spreadsheet workbook (.xlsx, written in the temporary folder) and opens it with the
// desktop's program for it.
//
// Sheet layout: row 1 holds the header, row 2 stays empty, the n-th exported row goes to row n + 2.
// A column is shown when its header is wider than 50 twips; narrower ones (the list's way of
// hiding a column) are not exported. A value goes to the sheet column equal to its list column's
// display position. Cells whose amount is above 0 are numbers formatted "#,##0.00"; dd/mm/yyyy
// texts are dates formatted "dd/mm/yyyy"; anything else is text.

#include <cstdint>
#include <QList>
#include <QString>
#include <QStringList>

namespace ModExportarExcel {

// What the export reads of the list control.
struct ColumnaLista {
    QString Text;
    double Width = 0; // twips
    int Position = 0; // display position, 1 = leftmost
};
struct FilaLista {
    QString Text;         // the first column's text
    bool Checked = false; // the row's check box
    QStringList SubItems; // the texts of columns 1, 2, ... (SubItems[0] is column 1)
    // The text of list column `columna` (0 = the row's own text); "" past the sub-items given.
    QString textoColumna(int columna) const { return columna == 0 ? Text : SubItems.value(columna - 1); }
};
struct Lista {
    QList<ColumnaLista> ColumnHeaders;
    QList<FilaLista> ListItems;
};

// Header widths are divided by this to give sheet column widths (characters).
inline constexpr double TwipsPorCaracter = 90;
// A header this wide or narrower hides its column.
inline constexpr double AnchoColumnaOculta = 50;

// Exports the list. VistaPrevia: the sheet is set to landscape for printing. SoloTildados: only the
// ticked rows. ColumnaFecha1..3: sheet columns (1 = A) given the date format beforehand; a negative
// number means none. The operations run as far as they can; when the workbook cannot be written
// or opened the operator is told. Returns the file written ("" when none was).
QString ExportaListViewAExcel(const Lista &Lista, bool VistaPrevia, bool SoloTildados,
                              std::int16_t ColumnaFecha1, std::int16_t ColumnaFecha2,
                              std::int16_t ColumnaFecha3);

} // namespace ModExportarExcel
