/*
 * Turns settings into tab-order positions, picks the tab to open from them, and computes the
 * layout of the sales form. LeePosicionesTab produces the array that TabInicial reads, with 0
 * standing for "not set". AjustaGeometria is independent of both and works in place on the
 * geometry it is given.
 */
#include "sales/arranque/disposicion_ventas.h"

#include "platform/tozijix2.h"

namespace Ventas {

// Row order matters: row i fills position i of the array, which TabInicial then reads through the
// Pos constants.
const std::array<ClavePosicion, 24> ClavesPosicion{{
    {"Sec_Cpte", ""},
    {"Sec_CUENTA", "CUENTA"},
    {"Sec_SUCURSALCUENTA", "SUCURSALCUENTA"},
    {"Sec_SUCURSAL", "SUCURSAL"},
    {"Sec_NUMERO", "NUMERO"},
    {"Sec_LETRA", "LETRA"},
    {"Sec_AP_SUCURSAL", "AP_SUCURSAL"},
    {"Sec_AP_NUMERO", "AP_NUMERO"},
    {"Sec_AP_LETRA", "AP_LETRA"},
    {"Sec_Fecha", "Fecha"},
    {"Sec_IDCOND_CPRA_VTA", "IDCOND_CPRA_VTA"},
    {"Sec_PorcRecargo", "PorcRecargo"},
    {"Sec_IdMotivoVta", "IdMotivoVta"},
    {"Sec_CLASEPR", "CLASEPR"},
    {"Sec_Devoluciones", "Devoluciones"},
    {"Sec_IDLISTA", "IDLISTA"},
    {"Sec_NroComprobanteAsociado", "NroComprobanteAsociado"},
    {"Sec_IDDEPOSITO", "IDDEPOSITO"},
    {"Sec_IdVendedor", "IdVendedor"},
    {"Sec_CodigoImputacion", "CodigoImputacion"},
    {"Sec_IdReparto", ""},
    {"Sec_Servicios", ""},
    {"Sec_Articulos", ""},
    {"Sec_Otros", ""},
}};

PosicionesTab LeePosicionesTab(const LectorAjuste &cfg)
{
    PosicionesTab p{};
    for (std::size_t i = 0; i < ClavesPosicion.size(); ++i) {
        const qint64 n = ToziJix2::TextoAEntero(cfg(QLatin1String(ClavesPosicion[i].clave)));
        // The range test runs on the 64-bit value, before the narrowing cast; 99999 is kept, while
        // 100000 or a negative becomes 0.
        p[i] = n > 0 && n < 100000 ? static_cast<int>(n) : 0;
    }
    return p;
}

int TabInicial(const PosicionesTab &p, int tabActual)
{
    // Unset positions get high defaults, services lowest, so with nothing configured 97 beats 98
    // and tab 0 opens. If only PosOtros is 3, tab 2 opens.
    const int s = p[PosServicios] > 0 ? p[PosServicios] : 97;
    const int a = p[PosArticulos] > 0 ? p[PosArticulos] : 98;
    const int o = p[PosOtros] > 0 ? p[PosOtros] : 98;
    if (s < a && s < o)
        return 0;
    if (a < s && a < o)
        return 1;
    if (o < s && o < a)
        return 2;
    // A tie for the lowest position has no strict winner, so the current tab stays.
    return tabActual;
}

// Order matters: the frame sizes the tab control, which sizes the grids and places the labels
// below it.
void AjustaGeometria(GeometriaVentas &g)
{
    if (g.formHeight < 8055)
        g.formHeight = 8055;
    if (g.formWidth < 9450)
        g.formWidth = 9450;
    const int reservado = g.sbStatusBarHeight + g.statBHeight + g.frmEncHeight + g.FrmMarca.height + 1000;
    // With height 8055 and 4000 reserved, the frame gets 4055; with 5000 reserved, 3055 is too
    // little and the previous height stays.
    if (g.formHeight - reservado > 3345)
        g.FrmDetalle.height = g.formHeight - reservado;
    g.FrmDetalle.width = g.formWidth - g.utilJix1Width - 300;
    g.SSTab1.width = g.FrmDetalle.width + 20;
    g.SSTab1.height = g.FrmDetalle.height - g.lblDetalle.height - 60;
    g.MSFlexGrid1.height = g.SSTab1.height - 400;
    g.MSFlexGrid1.width = g.SSTab1.width - 20;
    g.MSFlexGrid2.height = g.SSTab1.height - 600;
    g.MSFlexGrid2.width = g.SSTab1.width - 20;
    g.lblStockInfoTop = g.MSFlexGrid2.top + g.MSFlexGrid2.height - 20;
    g.ChkMarca.top = g.SSTab1.top + g.SSTab1.height - (g.ChkMarca.height + 50);
    g.chkTop = g.ChkMarca.top;
    g.LblMsj.left = g.ChkMarca.left + g.ChkMarca.width + 50;
    g.LblMsj.top = g.ChkMarca.top;
    g.lblDetalle.top = g.SSTab1.top + g.SSTab1.height + 80;
    g.Label2.top = g.lblDetalle.top;
    g.LblTotal.top = g.lblDetalle.top;
    g.LblTotal.left = g.SSTab1.width - (g.LblTotal.width + 40);
    // Label2 ends exactly where LblTotal begins.
    g.Label2.left = g.SSTab1.width - (g.LblTotal.width + 40) - g.Label2.width;
    g.lblDetalle.width = g.SSTab1.width - g.Label2.width - g.LblTotal.width + 40;
    g.MSFlexGrid3.height = g.SSTab1.height - 300;
    g.MSFlexGrid3.width = g.SSTab1.width - 20;
    g.FrmCB.top = 520;
    g.FrmCB.left = 840;
    g.FrmMarca.top = 2520;
    g.FrmMarca.left = 840;
    g.Label9.top = g.lblDetalle.top;
    g.Label9.width = g.lblDetalle.width - 300;
    g.CmbEstado.top = g.lblDetalle.top;
    g.CmbEstado.width = g.lblDetalle.width - 1800;
}

} // namespace Ventas
