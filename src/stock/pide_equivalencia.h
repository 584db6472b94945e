#pragma once
// PideEquivalencia: the unit equivalence prompt, "Equivalencia", without its window. The caller
// fills the article's caption, the unit box (the package unit) and the equivalence box (the count
// proposed) and reads Equiv (and UD) once the window hides; both are empty after Cancel.
//
//   Stock::PideEquivalencia p;
//   p.lblArticulo = "1003 - TORNILLO"; p.txtUD = "BL"; p.txtEquiv = "3";
//   Stock::MostrarFrmPideEquivalencia(p);   // the window, modal; its close box changes nothing
//   grilla.setTextMatrix(fila, ColBultos, p.Equiv);
//
// The unit is checked against V_TA_Unidad (its code bound in its stored form) before the count.

#include <QString>

namespace Stock {

class PideEquivalencia {
public:
    // ---- Public members: set only by acceptance and cancel ------------------------------------
    QString UD;
    QString Equiv;

    // ---- Controls ------------------------------------------------------------------------------
    QString lblArticulo = QStringLiteral("...");
    QString txtUD;    // maximum length MaxLengthUD
    QString txtEquiv; // maximum length MaxLengthEquiv
    static constexpr int MaxLengthUD = 4;
    static constexpr int MaxLengthEquiv = 4;

    // ---- The operator's steps ------------------------------------------------------------------
    // Acceptance (Enter too): the unit must be one of V_TA_Unidad, then the equivalence a number
    // above 0; otherwise the message is told and the dialog stays. The texts are kept as typed.
    void CmdAceptar_Click();
    // Cancel (Esc): two empty texts.
    void CmdCancelar_Click();
    // "Consulta" (F5): the lookup of V_TA_UNIDAD, whose choice (or nothing) replaces the unit.
    void CmdConsultar_Click();
    // A key of the form (key preview): Enter accepts, Esc cancels, F5 looks the unit up. True when
    // the key was one of them.
    bool Form_KeyDown(int KeyCode);

    // A way out hid the dialog: the window closes and the caller reads the members.
    bool Oculto = false;
};

// Whether the text reads as an equivalence: a number (the regional comma or a point as decimal
// separator, an optional sign) above 0.
bool EquivalenciaValida(const QString &texto);

// Shows the window modally over p (a fresh window, from p's controls) and leaves the operator's
// answer in p. A hook of the program ("Stock::mostrarFrmPideEquivalencia"), installed by stock_ui;
// with none installed the members stay as they are; missing once hooks are required, it is an
// error naming the hook.
using MostrarEquivalencia = void (*)(PideEquivalencia &p);
MostrarEquivalencia fijarMostrarFrmPideEquivalencia(MostrarEquivalencia mostrar);
void MostrarFrmPideEquivalencia(PideEquivalencia &p);

} // namespace Stock
