#pragma once
// CuadroBultos: the two boxes of the packages-and-kilos frame (the line area's PctBLKG) and their
// confirmation, without widgets. The grid editor's prompt (AreaLineas::PideBLKG) opens the frame
// over the quantity cell of a line whose article is counted in packages; here the packages box
// writes column 66 and moves on, and the quantity box goes through the articles editor txtEdit2 and
// the form's field validation as if it had been typed in the quantity cell, hides the frame, puts
// back a unit the validation blanked and moves the grid on.
//
//   Ventas::CuadroBultos bultos(form, area, cmn);   // form: the line area's host
//   area.PctBLKG.txtBlKG0.setText(QStringLiteral("3"));
//   std::int16_t enter = 13;
//   bultos.txtBlKG_KeyPress(0, enter);               // column 66 "3", the quantity box focused
//   area.PctBLKG.txtBlKG1.setText(QStringLiteral("12,5"));
//   bultos.CMDOK_Click();                            // quantity validated, frame hidden
//
// While a bulk re-validation runs, or with the frame hidden, a confirmation changes nothing. While the
// quantity's confirmation runs the prompt stays shut (mAceptandoBultos). A failing step is passed
// over and the next one runs.

#include "document/grilla/area_lineas.h"

#include <cstdint>

namespace Ventas {

class CuadroBultos {
public:
    CuadroBultos(AnfitrionAreaLineas &anfitrion, AreaLineas &area, ClsCmnCptes &cmn);

    // Index 0 the packages box, 1 the quantity box.
    void txtBlKG_GotFocus(int Index);
    // Enter (13) confirms the box and is consumed; other keys are left to the box.
    void txtBlKG_KeyPress(int Index, std::int16_t &KeyAscii);
    // Confirms the box; leaving the quantity box also hides the frame.
    void txtBlKG_LostFocus(int Index);
    // Confirms one box: 0 the packages, any other value the quantity.
    void campovalida3(int Index);
    // "ok": the quantity box confirmed, the frame hidden.
    void CMDOK_Click();

private:
    EditorCelda &caja(int Index);

    AnfitrionAreaLineas &m_anfitrion;
    AreaLineas &m_area;
    ClsCmnCptes &m_cmn;
};

} // namespace Ventas
