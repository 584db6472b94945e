#pragma once
// The widgets of the sales header beyond its text fields: the currency combo CmbMoneda, the
// customer line TxtCliente, the description labels LblDesc beside their coded fields, the three
// VAT-exempt boxes and the print destination LblDestinoDefault. They show the form's state
// (Ventas::ControlesEncabezado); mostrar() copies it onto them after each routine.
//
//   auto vista = std::make_unique<EncabezadoVentasVista>(FrmEnc, txtfields, estado);
//   vista->mostrar();

#include "sales/comun/frmmvvadoza_estado.h"

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

class EncabezadoVentasVista {
public:
    // Builds the widgets in the header frame's parent, beside the frame, and the LblDesc labels
    // inside the frame to the right of their fields (which are narrowed for them).
    EncabezadoVentasVista(QWidget *FrmEnc, const std::vector<QLineEdit *> &txtfields,
                          Ventas::EstadoVentas &estado);

    QComboBox *CmbMoneda = nullptr;
    QLineEdit *TxtCliente = nullptr;
    std::array<QLabel *, 7> LblDesc{};
    QCheckBox *ChkInsumosExentos = nullptr;
    QCheckBox *ChkServiciosExentos = nullptr;
    QCheckBox *ChkOtrosExentos = nullptr;
    QLabel *LblDestinoDefault = nullptr;

    // The state onto the widgets.
    void mostrar();
    // A description wider than its label (which shows it cut with an ellipsis) has its whole text
    // as the label's tip.
    static void ajustaDescripcion(QLabel *l);
    // Runs when the operator picks a currency (the combo's Click), after the state took the choice.
    std::function<void()> CmbMoneda_Click;
    // Runs when a description changed its text: the header lays its columns out again.
    std::function<void()> DescripcionesCambiadas;

private:
    Ventas::EstadoVentas &m_estado;
    bool m_mostrando = false;
};

namespace SalesUi {
// The query window of ToziJix2::MuestraConsulta: frmPlanillaDatos through the dialog service.
void instalarVisorConsulta();
} // namespace SalesUi
