#pragma once
// The packing station's field checks, without widgets: the piece code typed or chosen (a quartered
// piece "C" + its row, a half carcass "D" or "I" + its head's romaneo row) shown on the piece labels,
// the weight limits of the current kilos and of the box grid's kilos cell, the product of the box, the
// run number and the weighed kilos' Enter; the difference of kilos and "Cargar  >". It fills the
// station's CampoValida and CmdCargar_Click.
//
//   Empaque::PiezaEmpaque p(estacion);           // estacion.CampoValida now runs p.CampoValida
//   estacion.campo(Empaque::Campo::Pieza).Text = QStringLiteral("c57");
//   p.CmdCargar_Click();                         // the labels show the piece, or it is refused
//   if (estacion.CampoInvalido) ...
//
// A refused value shows its message ("Aviso al operador...") and gets the focus back. A refused piece
// leaves nothing behind: its labels, and the troop field it filled, are cleared.

#include "weighing/empaque/estacion_empaque.h"

#include <array>
#include <functional>
#include <QString>

namespace Empaque {

// The DataField of the box grid's cell editor on the kilos column.
inline const QString DataFieldKilosCelda = QStringLiteral("kgP");

class PiezaEmpaque {
public:
    explicit PiezaEmpaque(EstacionEmpaque &estacion);
    PiezaEmpaque(const PiezaEmpaque &) = delete;
    PiezaEmpaque &operator=(const PiezaEmpaque &) = delete;

    // "Kilos pieza" (the recorded kilos) and "Diferencia" (recorded minus current kilos).
    std::array<QString, 2> lblKGTot;
    // "Confirma Pesada", which Enter on the weighed kilos runs: another part of the station.
    std::function<void()> CmdAgregar_Click;

    // A txtfields element.
    void CampoValida(Campo campo);
    // Any control by its text and DataField (the grid's cell editor: DataFieldKilosCelda); `foco` names
    // what takes the focus back after a refusal.
    void CampoValida(const QString &texto, const QString &dataField, const QString &foco);
    void Diferencia();
    // Enter (13) confirms the element; true when the focus moves on to the next control.
    bool txtfields_KeyDown(int indice, int KeyCode);
    // Enter typed in an element: the current kilos send the focus to the piece field.
    void txtfields_KeyPress(int indice, int KeyAscii);
    void txtfields_LostFocus(int indice);
    void CmdCargar_Click();

private:
    void validar(const QString &valor, const QString &dataField, QString &mensaje);
    void identificarPieza(QString &mensaje);
    bool dentroDeLimites(const QString &valor, QString &mensaje) const;
    void validarProducto(const QString &valor, QString &mensaje);
    void descartarPieza(const QString &tropaAntes);

    EstacionEmpaque &e;
};

} // namespace Empaque
