#pragma once
// The packing station's box grid under the operator's hands and the lookups of its fields, without
// widgets. A click chooses a box row and copies it into the fields; in edit mode the cell editor
// txtEdit opens over the kilos, id, observations and pieces cells of a box no document holds (the
// kilos held to the station's weight limits, the numeric cells to a number); Insert and Delete add
// and remove grid rows. F5 and "Consultar" open the lookup of the field that last had the focus
// and confirm the value chosen as Enter (or "Cargar  >" for the piece) would. The window holds one
// beside its station and runs these members from its events.
//
//   Empaque::EdicionEmpaque ed(estacion);
//   ed.MSFlexGrid5_Click();        // the grid's current row chosen
//   ed.ControlActual = Empaque::Campo::IdPreparacion;
//   ed.ConsultaCampo();            // the runs listed; the one chosen is loaded

#include "document/grilla/editor_celda.h"
#include "weighing/editor_grilla.h"
#include "weighing/empaque/estacion_empaque.h"

#include <functional>
#include <optional>

namespace Empaque {

class EdicionEmpaque {
public:
    explicit EdicionEmpaque(EstacionEmpaque &estacion);

    // The control that last took the focus: a txtfields element; nothing for the cell editor (the
    // grid and the editor set it so) or before any field had the focus.
    std::optional<Campo> ControlActual;
    // The box grid's cell editor: hidden until a typed key or a double click opens it.
    EditorCelda txtEdit{QStringLiteral("txtEdit")};

    // The confirmation of a field after a lookup wrote into it (the field's Enter). Without the
    // window's, a run number loads its run and any other field runs the station's validation.
    std::function<void(Campo)> txtfields_KeyDown;

    // ---- The box grid --------------------------------------------------------------------------
    void MSFlexGrid5_Click();
    void MSFlexGrid5_DblClick() { MsflexGridEdt(32); }
    void MSFlexGrid5_KeyPress(int KeyAscii) { MsflexGridEdt(KeyAscii); }
    void MSFlexGrid5_KeyDown(int KeyCode);
    void MSFlexGrid5_GotFocus();
    void MSFlexGrid5_LeaveCell();
    void txtEdit_GotFocus();
    void txtEdit_KeyDown(int KeyCode);
    // The character typed in the open editor; 0 when it is dropped.
    int txtEdit_KeyPress(int KeyAscii);

    // Opens the editor over the current cell (edit mode, an editable cell of a box without document):
    // with the cell's text for a control key, a blank or a double click (0 to 32), else with the
    // character alone.
    void MsflexGridEdt(int KeyAscii);
    // After a confirmed cell: Enter writes it, Esc drops it, Up and Down write it and move.
    void EditKeyCode(int KeyCode);
    // Insert and Delete on the grid's rows, in and out of edit mode.
    void MsflexKey(int KeyCode);
    static void TextPropiedades(EditorCelda &Texto, int Columna);
    // The editor's value checked by its data field: the kilos against the weight limits, with the
    // refusal's message. Sets the station's CampoInvalido.
    void CampoValidaEditor();

    // ---- The lookups (F5 and "Consultar") ------------------------------------------------------
    void ConsultaCampo();
    void CmdConsulta_Click() { ConsultaCampo(); }

private:
    void pintarFila(int fila, ColorVB color);
    EstacionEmpaque &e;
    // The cell editor over the box grid and txtEdit: a numeric cell takes a number only.
    EditorGrilla editor;
};

} // namespace Empaque
