#pragma once
// The shape of the sales form without its widgets: the tab-order positions of the "Sec_" settings
// with the line tab that opens first, and the geometry the form's resize handler gives its parts
// (all in twips).
//
//   Ventas::PosicionesTab p = Ventas::LeePosicionesTab(cfg);
//   int tab = Ventas::TabInicial(p, tabActual); // the line tab whose grid comes first

#include "sales/comun/arranque_ventas.h"

#include <array>

namespace Ventas {

// The 24 settings in the order their positions are applied, with the DataField of the header field
// each one places ("" for the type combo, the delivery-route box and the three grids).
struct ClavePosicion {
    const char *clave;
    const char *dataField;
};
extern const std::array<ClavePosicion, 24> ClavesPosicion;
inline constexpr int PosCpte = 0;
inline constexpr int PosReparto = 20;
inline constexpr int PosServicios = 21;
inline constexpr int PosArticulos = 22;
inline constexpr int PosOtros = 23;

// The 1-based places read; 0 is not configured (blank, missing or a word).
using PosicionesTab = std::array<int, 24>;
PosicionesTab LeePosicionesTab(const LectorAjuste &cfg);
// The tab to open: 0 tasks, 1 articles, 2 other concepts; the current one on a tie for the least.
int TabInicial(const PosicionesTab &p, int tabActual);

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};
// What the resize handler reads and writes.
struct GeometriaVentas {
    int formWidth = 0, formHeight = 0;
    int sbStatusBarHeight = 0, statBHeight = 0, frmEncHeight = 0, utilJix1Width = 0;
    Rect FrmDetalle, SSTab1, MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, lblDetalle, Label2, LblTotal, ChkMarca,
        LblMsj, Label9, CmbEstado, FrmCB, FrmMarca;
    int lblStockInfoTop = 0; // the five stock labels share one top
    int chkTop = 0;          // ChkLote and ChkCodigoBarra take ChkMarca's top
};
// The minimum size, the detail area stretched with the window, the labels under the grids and the two
// quick-entry strips at their fixed places.
void AjustaGeometria(GeometriaVentas &g);

} // namespace Ventas
