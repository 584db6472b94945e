#pragma once
// ResultadosBusqueda: what the sales form does with a code chosen in its two search boxes, without
// their widgets. BusquedaCodigo1 serves the header fields (txtfields): the chosen code, trimmed,
// goes into the field that opened the box (mIndiceCampoActual), which gets the focus and runs its
// own Enter handling. BusquedaCodigo2 serves the cell editors: the code goes into the editor of the
// tab shown (tab 0 txtEdit, 1 txtEdit2, 2 txtEdit3), which validates it as Enter does; the box
// closed without a choice leaves that editor as Esc in it does (the cell keeps what it held before
// the edit), never an empty code validated over the line. The box is hidden in every case.
//
//   struct Formulario : Ventas::AnfitrionResultados { ... } form;  // tab, focus, header Enter
//   Ventas::ResultadosBusqueda r(form, estado, area, caja1, caja2);
//   r.BusquedaCodigo2_CodigoElegido(); // with tab 1 shown: txtEdit2 validated with the code
//
// Every handler goes on with its next statement after an error.

#include "document/grilla/area_lineas.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <cstdint>
#include <QString>

namespace Ventas {

// A search box as the results read it (the control BusquedaCodigo).
class CajaBusqueda {
public:
    virtual ~CajaBusqueda() = default;
    virtual bool Visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    // The code chosen (its public variable Codigo).
    virtual QString Codigo() const = 0;
    // The box was closed without a choice (Esc or its close button), not confirmed with a text.
    virtual bool CerradaSinElegir() const { return false; }
};

// What the results need of the form.
class AnfitrionResultados {
public:
    virtual ~AnfitrionResultados() = default;
    // The current tab of the detail tab control SSTab1.
    virtual int PestanaActual() = 0;
    // The focus goes to the header field of that index.
    virtual void FocoEnCampo(int Index) { (void)Index; }
    // The key handler of the header fields (txtfields_KeyDown): Enter validates the field and moves on.
    virtual void txtfields_KeyDown(int Index, std::int16_t &KeyCode, std::int16_t Shift) = 0;
};

class ResultadosBusqueda {
public:
    ResultadosBusqueda(AnfitrionResultados &anfitrion, EstadoVentas &estado, AreaLineas &area,
                       CajaBusqueda &BusquedaCodigo1, CajaBusqueda &BusquedaCodigo2);

    void BusquedaCodigo1_CodigoElegido();
    void BusquedaCodigo2_CodigoElegido();
    void BusquedaCodigo1_LostFocus();
    void BusquedaCodigo2_LostFocus();
    // Hides every box that is visible (the command bar and the field validation call it).
    void CierraBusquedaCodigo();

private:
    AnfitrionResultados &m_anfitrion;
    EstadoVentas &m_estado;
    AreaLineas &m_area;
    CajaBusqueda &m_caja1;
    CajaBusqueda &m_caja2;
};

} // namespace Ventas
