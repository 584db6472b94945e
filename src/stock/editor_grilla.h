#pragma once
// EditorGrilla: the cell editor of the stock and cost-centre dialogs, without its widget. A flex
// grid cannot be typed into: a key pressed on the grid opens the editor over the current cell, the
// editor takes the keys, the host's cell check runs before an entry-ending key (Enter, Up, Down)
// acts, the text goes back into the cell when the grid gets the focus or leaves the cell, and the
// current cell moves on. What differs between the dialogs of the family is data (AjustesEditor);
// Esc is always the host's cancel button: it hides the editor and commits nothing.
//
//   Stock::EditorGrilla e(grid, txtEdit, Stock::AjustesCargaLotes());
//   e.CampoValida = [&](EditorCelda &ed) { form.CampoValida(ed); };   // sets the invalid flag
//   e.CeldaInvalida = [&] { return form.mCeldaInvalida; };
//   int k = 'A';
//   e.MsflexGridEdt(k);            // the grid's KeyPress: the editor opens holding "A"
//   e.Escribir("BC");              // keys typed in the editor, through its filter
//   int t = 13;
//   e.TxtEdit_KeyDown(t, 0);       // checked, committed, and the current cell moves on

#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"

#include <functional>
#include <map>
#include <QList>
#include <QString>

namespace Stock {

// The editor's properties for a column.
struct PropiedadesEditor {
    QString DataField;
    int MaxLength = 25; // 0: no limit
    QString Tag;
};

// What Enter does on the last editable column of the last row.
enum class EnterAlFinal {
    Columna,      // stays on the row and goes to ColumnaAlVolver
    BotonAceptar, // the focus goes to the accept button
    FilaNueva,    // a row is added, its number written in column 0, and it becomes current, column 1
};

// One dialog's settings of the editor.
struct AjustesEditor {
    QString NombreGrilla;                         // the grid the navigation recognises
    QList<int> ColumnasEditables;                 // the columns a key opens the editor on
    QList<int> ColumnasSaltadas;                  // a key there moves to the next column instead of opening
    std::map<int, PropiedadesEditor> Propiedades; // by column; the others take PropiedadesOtras
    PropiedadesEditor PropiedadesOtras;
    int UltimaEditable = 1;    // the last editable column, where Enter goes to the next row
    int ColumnaAlVolver = 1;   // the column Enter on the last row goes to (EnterAlFinal::Columna)
    int ColumnaTrasEnter = -1; // the column the current cell takes after Enter; -1 keeps it
    EnterAlFinal AlFinal = EnterAlFinal::Columna;
    bool EnterSigueColumna = false; // Enter on other columns goes to the next one
    QList<int> ColumnasNoDestino;   // columns Enter passes over when it goes to the next one
    QList<long> ErroresPasados;     // errors of the navigation passed over silently
    bool DobleClicAbre = false;     // a double click opens as the space bar does
    bool FiltroDecimal = false;     // "," and "." after column 0 become the decimal separator, once
};

// The settings of each dialog of the family.
AjustesEditor AjustesCargaLotes();     // the lot and serial entry grid
AjustesEditor AjustesConsultaLotes();  // its query grid (lots taken from stock)
AjustesEditor AjustesLoteyPosicion();  // the position and lot picking grid
AjustesEditor AjustesConfirmaCCosto(); // the cost-centre split grid

class EditorGrilla {
public:
    EditorGrilla(GrillaFlex &grilla, EditorCelda &editor, AjustesEditor ajustes);
    ~EditorGrilla();
    EditorGrilla(const EditorGrilla &) = delete;
    EditorGrilla &operator=(const EditorGrilla &) = delete;

    // ---- The host's parts ----------------------------------------------------------------------
    // The cell check of the form on the editor; it sets the form's invalid-cell flag to refuse.
    std::function<void(EditorCelda &editor)> CampoValida;
    std::function<bool()> CeldaInvalida;
    // The focus to the accept button (EnterAlFinal::BotonAceptar).
    std::function<void()> FocoAceptar;
    // Pending window events let run after the grid takes the focus (the window's; none without).
    std::function<void()> DoEvents;

    // ---- Operations ----------------------------------------------------------------------------
    // The editor's DataField, MaxLength and Tag for a column.
    void Text_Propiedades(int Columna);
    // The grid's KeyPress: opens the editor on the current cell with the key.
    void MsflexGridEdt(int &KeyAscii);
    // The grid's double click (where the dialog opens on it, as the space bar).
    void Grilla_DblClick();
    // The grid's GotFocus and LeaveCell: the editor's text into the current cell, editor hidden.
    void Grilla_GotFocus() { Confirmar(); }
    void Grilla_LeaveCell() { Confirmar(); }
    // The editor's KeyDown: an entry-ending key runs the cell check and, unless refused, the
    // navigation. True when the key ended the entry.
    bool TxtEdit_KeyDown(int &KeyCode, int Shift);
    // The editor's KeyPress: the key filter (length limit, decimal separator); 0 cancels the key.
    void TxtEdit_KeyPress(int &KeyAscii);
    // Keys typed in the open editor, each through TxtEdit_KeyPress, at the caret (Backspace, 8,
    // removes the character before it).
    void Escribir(const QString &texto);
    void Tecla(int KeyAscii);
    // Moves the current cell after an entry-ending key.
    void EditKeyCode(int &KeyCode, int Shift);
    // Esc: the host's cancel button; the open text is not committed.
    void Cancelar() { m_editor.setVisible(false); }

    bool Editando() const { return m_editor.isVisible(); }
    const AjustesEditor &ajustes() const { return m_ajustes; }

private:
    void Confirmar();
    void focoGrilla();
    void bajarSiHaceFalta();
    bool esEditable(int col) const;

    GrillaFlex &m_grilla;
    EditorCelda &m_editor;
    AjustesEditor m_ajustes;
    QMetaObject::Connection m_conexion;
};

} // namespace Stock
