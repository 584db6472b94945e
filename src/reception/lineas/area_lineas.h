#pragma once
// The line area of the equipment reception without its widgets: the three grids of the form (tasks,
// supplies, other concepts) with their cell editors, the opening of an editor over a cell, the end
// of an entry (validation, then the move to the next cell or line), the removal and insertion of
// lines within the printable-lines limit, the last prices of the article while its price is typed,
// the article detail in the status bar and the tab change. The form's windows hand their grid and
// editor events here; a program enters a line the way an operator does:
//
//   LineasRecepcion &l = f.lineas;
//   l.IrACelda(Recepcion::GrillaArticulos, 1, ColArticulo::Codigo);
//   l.AbrirEditor(Recepcion::GrillaArticulos);            // as a double click
//   l.EscribirEditor(Recepcion::GrillaArticulos, QStringLiteral("A1"));
//   if (l.EnviarTecla(Recepcion::GrillaArticulos, 13))    // Enter: validated and moved on
//       ...                                                // f.mError is false

#include "document/grilla/columnas_grilla.h"
#include "platform/ado.h"

#include <QString>
#include <QStringList>

class EditorCelda;
class GrillaFlex;

namespace Recepcion {

class EstadoRecepcion;

// The grids by number.
inline constexpr int GrillaTareas = 0;
inline constexpr int GrillaArticulos = 1;
inline constexpr int GrillaOtros = 2;

// Columns of the "PR" layout the reception names (the rest as the document core names them).
namespace ColRecepcion {
inline constexpr int UltimaTarea = ColTarea::Total;                // Enter there: the next line
inline constexpr int UltimaArticulo = ColArticulo::PrecioUnitario; // 17
inline constexpr int UltimaOtro = ColOtroConcepto::ImporteSinIVA;  // 1
inline constexpr int ListaArticulo = ColArticulo::Lista;           // 2
inline constexpr int PrecioLista = 81;                             // the list price again
inline constexpr int ComienzoPrecioUltimos = 400; // where a last-prices entry repeats its price
} // namespace ColRecepcion

class LineasRecepcion {
public:
    explicit LineasRecepcion(EstadoRecepcion &f);
    LineasRecepcion(const LineasRecepcion &) = delete;
    LineasRecepcion &operator=(const LineasRecepcion &) = delete;

    GrillaFlex &grilla(int i);
    EditorCelda &editor(int i);
    // The grid of an editor, -1 when it is none of the three.
    int grillaDe(const EditorCelda &e) const;

    // ---- The last prices (List3) ------------------------------------------------------------------
    QStringList List3;
    int List3ListIndex = -1;
    bool List3Visible = false;
    ADODB::Recordset mRsUltimosPrecios;

    // ---- Routines ---------------------------------------------------------------------------------
    // Opens the editor of grid i over its current cell when the cell may be edited: with the typed
    // character, or with the cell's text (caret at the end) for a control key, Enter or Space.
    void MsflexGridEdt(int i, int &KeyAscii);
    // Escape, Enter, Up and Down after an accepted entry, then the totals.
    void EditKeyCode(int i, int KeyCode);
    // Delete removes the current line (blanks the only one), Insert adds one below within the limit.
    void MsflexKey(int i, int KeyCode);
    // The editor's KeyDown: an exit key validates it and, accepted, moves on.
    void txtEdit_KeyDown(int i, int KeyCode);
    // The editor's KeyPress: hours entry on the hours column, the width limit of the concept text,
    // the key filter; KeyAscii 0 when the key is not taken.
    void txtEdit_KeyPress(int i, int &KeyAscii);
    // The supplies editor's Change: the last prices while the price is typed.
    void txtEdit2_Change();

    // Grid events.
    void EnterCell(int i);
    void LeaveCell(int i);
    void GotFocus(int i);
    void Click(int i);
    void KeyDown(int i, int KeyCode);
    void KeyPress(int i, int KeyAscii);
    void DblClick(int i);
    // The editor's text into the grid's current cell, when it is open; then closed.
    void Confirmar(int i);

    // The tab change: tabs 1 to 3 put their grid on line 1, column 0.
    void SSTab1_Click(int tab);
    // The article code, description and last cost date in StatB1.
    void detalleArticulo(const QString &codigo);

    // ---- Entry by program, as the operator enters --------------------------------------------------
    void IrACelda(int i, int fila, int col);
    // Opens the editor as a double click does (when the cell may be edited).
    void AbrirEditor(int i);
    void EscribirEditor(int i, const QString &texto);
    // A key down in the open editor; true when the entry was accepted (mError false).
    bool EnviarTecla(int i, int KeyCode);

private:
    bool puedeEditar(int i) const;
    // To the next line, or a new one at the end within the limit; false when the limit refused it.
    bool siguienteLinea(GrillaFlex &g);
    void detalleYItems(bool recargarPrecios);
    void recargaUltimosPrecios();

    EstadoRecepcion &f;
};

} // namespace Recepcion
