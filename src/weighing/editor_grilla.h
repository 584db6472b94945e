#pragma once
// The cell editor of a weighing station's grid, without widgets: in edit mode a typed key or a
// double click opens the text box over the current cell (with the cell's text for a control key or
// a blank, else with the character alone), the decimal point typed becomes the program's separator,
// Enter and the arrows write the text back and move, Esc drops it. What differs between the
// stations comes in as rules: which cells open, which take a number only, the editor's data field,
// the grid's focus routine and where the window puts the focus.
//
//   EditorGrilla ed(grilla, txtEdit, {.edita = [&] { return edita; }, ...});
//   ed.abre('5');                   // the editor over the current cell, holding "5"
//   ed.tecla(13);                   // Enter: the station's grid focus writes it into the cell

#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "platform/trampa.h"

#include <functional>

class EditorGrilla {
public:
    static constexpr int TeclaEnter = 13, TeclaEsc = 27, TeclaArriba = 38, TeclaAbajo = 40, TeclaInsert = 45,
                         TeclaSupr = 46;

    struct Reglas {
        std::function<bool()> edita;
        // The current cell, in column `col`, opens the editor; a refusal may tell the operator why.
        std::function<bool(int col)> abre;
        // The cell takes a number only: any other text leaves it as it was.
        std::function<bool(int col)> numerica;
        // The editor's data field and tag for the column (the station's TextPropiedades).
        std::function<void(int col)> propiedades;
        // The grid's focus routine: it writes an open editor's text back.
        std::function<void()> focoGrilla;
        // The focus asked of the window: the editor (true) or the grid (false).
        std::function<void(bool editor)> foco;
    };

    EditorGrilla(GrillaFlex &grilla, EditorCelda &editor, Reglas reglas);

    // Opens the editor over the current cell (MsflexGridEdt).
    void abre(int KeyAscii);
    // A confirmed key of the open editor (EditKeyCode): Enter writes, Esc drops, Up and Down write
    // and move; any other does nothing.
    void tecla(int KeyCode);
    // The open editor's text into the current cell, then hidden; nothing when it is closed.
    void confirma();
    // A character typed in the open editor; 0 when it is dropped.
    int caracter(int KeyAscii) const;

    // The trap of the grid's routines: the data layer's error treatment under the routine's name
    // (Retry repeats the step, Ignore goes on, Abort leaves); error 5 goes on silently where `salta5`.
    static ModGlobal::TrampaErrores trampa(const QString &rutina, bool salta5);

private:
    // One row down when the current cell falls below the grid's visible height.
    void desplazaSiHaceFalta();
    GrillaFlex &g;
    EditorCelda &txt;
    Reglas r;
};
