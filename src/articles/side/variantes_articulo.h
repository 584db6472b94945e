#pragma once
// The size and colour variants of an article without their window: the variants of a parent article
// (every article whose code is the parent's, "|" and more) with their S/L letter, size, colour and
// stock in one warehouse, the quantity typed on each, the cell editor laid over the quantity cells
// and its keys, and the accepting rule. FrmSexoTalleColor (side/frmsexotallecolor_ui.h) shows it.
//
//   Articulos::VariantesArticulo v;
//   v.pArticulo = QStringLiteral("REM");
//   v.pCantOriginal = 5;
//   v.DepositoBuscado = QStringLiteral("1");
//   v.generar();                                   // rows 1 .. n, one empty row after them
//   v.Activar();                                   // first variant's quantity
//   v.MsflexGridEdt(u'2');                         // the editor opened with "2"
//   v.EditKeyCode(VariantesArticulo::TeclaEnter);  // kept; next row's quantity
//   if (v.cmdAceptar_Click()) ... v.pAceptar, v.pCantCero, v.MSFlexGrid1
//
// The parent's code and the warehouse reach the database bound; a "%" or "_" in a code is no
// wildcard. A quantity that is no number counts 0.

#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "platform/moneda.h"

#include <QString>

namespace Articulos {

namespace ColVariantes {
inline constexpr int Codigo = 1;
inline constexpr int Descripcion = 2;
inline constexpr int SL = 3;
inline constexpr int Talle = 4;
inline constexpr int Color = 5;
inline constexpr int Cantidad = 6;
inline constexpr int Stock = 7;
inline constexpr int Columnas = 8;
} // namespace ColVariantes

// The back colour of a suspended variant's cells (red 255).
inline constexpr ColorVB RojoSuspendido = 255;

class VariantesArticulo {
public:
    VariantesArticulo();

    // Handed over before generar.
    double pCantOriginal = 0;
    QString pArticulo;
    QString DepositoBuscado;
    // Left by the two commands.
    bool pAceptar = false;
    bool pCantCero = false;

    GrillaFlex MSFlexGrid1; // header row 0, the variants, one empty row
    EditorCelda txtEdit;    // the quantity editor
    QString lbldetalle;     // "Articulo: " and the description of the current row

    // The grid laid out and filled; failures leave the rows filled so far.
    void generar();
    void inicializaGrid();
    void cargarArticulos();
    // The stock of the article (its code as read) in DepositoBuscado; 0 without rows.
    double obtnerStock(const QString &IdArticulo);
    // The S/L letter of a variant's code: the last of "|D|", "|I|", "|H|", "|M|", "|U|" found in that
    // order, or "".
    static QString LetraSL(const QString &codigo);

    // The window active: the first variant's quantity current.
    void Activar();
    // The grid takes the focus or leaves its cell: an open editor's text goes into the cell.
    void GuardarEditor();
    // The grid entered a cell: with the editor hidden its text is emptied and the label shows the row.
    void EnterCell();
    // A character typed on the grid (13 Enter, 0 to 32 keep the cell's text); true when the editor opened.
    bool MsflexGridEdt(int caracter);
    // A double click: the editor as for Space, except on a suspended cell or the empty row.
    bool DblClick();

    static constexpr int TeclaEnter = 13;
    static constexpr int TeclaEscape = 27;
    static constexpr int TeclaArriba = 38;
    static constexpr int TeclaAbajo = 40;
    // A navigation key of the editor.
    void EditKeyCode(int KeyCode);
    // A character typed in the editor as it goes in: a comma or a point becomes the decimal separator
    // and is dropped (null) when the text already holds one.
    QChar CaracterEditor(QChar c) const;

    // The quantities' total at four decimals.
    Moneda Total() const;
    // Aceptar (or F2): an open editor's text counts; true when the window is to hide.
    bool cmdAceptar_Click();
    // Cancelar (or the Cancel key): nothing accepted; the window hides.
    void cmdCancelar_Click();

    int consultas = 0; // statements run

private:
    int ultimaFila() const { return MSFlexGrid1.Rows() - 1; }
    void moverA(int fila, int columna);
    void desplazarSiHaceFalta();
};

} // namespace Articulos
