#pragma once
// The tab order of the sales form without its widgets: the controls by name, first to last, and
// ObtieneTabIndex's placing of the controls that the "Sec_" settings name. Setting a control's tab
// index moves it to that place and shifts the others, as the TabIndex property does, so a later
// setting wins over an earlier one that asked for the same place.
//
//   Ventas::OrdenTabulacion orden(Ventas::OrdenDeDiseno(f.txtfields));
//   Ventas::AplicaPosicionesTab(posiciones, f.txtfields, orden);
//   orden.TabIndex(QStringLiteral("MSFlexGrid2")); // 4 with only Sec_Articulos = 5

#include "sales/arranque/disposicion_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"

namespace Ventas {

class OrdenTabulacion {
public:
    explicit OrdenTabulacion(QStringList controles) : m_controles(std::move(controles)) {}

    const QStringList &controles() const { return m_controles; }
    // The control's place from 0; -1 for a name the form does not have.
    int TabIndex(const QString &control) const;
    // Moves the control to the place (the last one when the place is beyond it); an unknown name
    // changes nothing.
    void setTabIndex(const QString &control, int indice);

private:
    QStringList m_controles;
};

// The name of header field i in the tab order: "txtfields(i)".
QString NombreCampo(int indice);
// The form's own order: the type combo, the header fields in their fixed order, the delivery-route
// box and the three line grids.
QStringList OrdenDeDiseno(const std::vector<CampoEncabezado> &txtfields);
// The control that position setting i places: "CmbTC", the header field of its DataField (case
// ignored), "txtReparto", "MSFlexGrid1" to "MSFlexGrid3"; empty when no header field has the
// DataField.
QString ControlDePosicion(std::size_t i, const std::vector<CampoEncabezado> &txtfields);
// Each configured position, in the order of the settings, puts its control at place p - 1.
void AplicaPosicionesTab(const PosicionesTab &p, const std::vector<CampoEncabezado> &txtfields,
                         OrdenTabulacion &orden);

} // namespace Ventas
