#pragma once
// AsignarDatos: the stored sales document on whose header row the form recordset stands, brought
// into the sales form. The line grids are laid out afresh, the header fields take the row's columns
// (each field the column its DataField names), the point of sale, number and letter come from the
// document identifier, and the stored lines arrive through the document core's loader. Nothing in
// the program calls it: a caller positions the recordset on the header row first.
//
//   Ventas::ServiciosAsignarDatos s;        // grid layout, widths, FNTC and the loader
//   s.InicializaGrids = [&] { cmn.InicializaGrids(...); };
//   s.AsignarDatosComprobante = [&](ClsCmnCptes::ArgumentosCarga &a) { cmn.AsignarDatosComprobante(a); };
//   Ventas::AsignarDatos(rs, f.txtfields, doc.mSaldoConValoresPendientesTexto, g1, g2, g3, s);
//   // "0002", "00000345" and "B" in SUCURSAL, NUMERO and LETRA for the row of 000200000345B
//
// A stored row that names an origin document (ComprobanteOrigen) does not show it: the header has
// no boxes for it.

#include "document/servicios/clscmncptes.h"
#include "platform/servicios.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <functional>
#include <QString>
#include <vector>

namespace ADODB {
class Recordset;
}
class GrillaFlex;

namespace Ventas {

struct ServiciosAsignarDatos {
    // Lays the three line grids out with their columns and no lines (ClsCmnCptes::InicializaGrids
    // with an empty type); unset: nothing.
    std::function<void()> InicializaGrids;
    // The operator's saved widths of the articles grid put back; unset: nothing.
    std::function<void()> RestauraAnchosGrilla;
    // The base type now chosen on the form; unset: "".
    std::function<QString()> FNTC;
    // The document core's loader; unset: nothing is loaded.
    std::function<void(ClsCmnCptes::ArgumentosCarga &)> AsignarDatosComprobante;
};
KD_SERVICIOS(ServiciosAsignarDatos, InicializaGrids, RestauraAnchosGrilla, FNTC, AsignarDatosComprobante)

// The form recordset without a current row (closed, or at its end) leaves the header as it is,
// after the grids were laid out. mSaldoCuenta becomes "No Obtenido" (the credit check reads the
// balance again). A header field whose DataField names no column of the row keeps its text.
// Errors go to DB_Dll::TratamientoErrores under "Asignar Datos": Retry runs the failed step again,
// Ignore goes on with the next step, anything else leaves the routine (the lines come last).
void AsignarDatos(ADODB::Recordset &mLrcsFormulario, std::vector<CampoEncabezado> &txtfields,
                  QString &mSaldoCuenta, GrillaFlex &MSFlexGrid1, GrillaFlex &MSFlexGrid2,
                  GrillaFlex &MSFlexGrid3, const ServiciosAsignarDatos &s);

} // namespace Ventas
