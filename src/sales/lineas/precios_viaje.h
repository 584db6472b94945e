#pragma once
// The purchase prices of a trip: a delivery note made from an order note for a trip (delivery run)
// whose goods were bought for it takes, on each article line, the unit price, internal taxes and
// ITC of the same article on the trip's first purchase document (a purchase delivery note "RMC" or
// invoice "FCC" linked to the trip in MV_APLICACION). The price without VAT follows the letter
// (an exempt line keeps the price itself), the line is totalled and its price validated as if it
// had been typed. Lines whose article the purchase document lacks keep their prices.
//
//   Ventas::EntornoPreciosViaje e(area.MSFlexGrid2, *totales);
//   e.reparto = txtReparto->text();          // "0001000000120X": point of sale, number, letter
//   e.condIvaEmpresa = ajustesBlanco.mCondIvaEmpresa;
//   e.condIvaCliente = campo("CONDICIONIVA");
//   e.ValidaPrecio = [&](int fila, const QString &importe) { ... CampoValida on txtEdit2 ... };
//   Ventas::PreciosCompraViaje(e);

#include <functional>
#include <QString>

class GrillaFlex;
class clsTotales;

namespace Ventas {

struct EntornoPreciosViaje {
    EntornoPreciosViaje(GrillaFlex &grilla, clsTotales &motor) : MSFlexGrid2(grilla), totales(motor) {}
    GrillaFlex &MSFlexGrid2;
    clsTotales &totales;
    QString reparto;               // the trip's 13-character key (txtReparto)
    QString condIvaEmpresa;        // the company's VAT condition
    QString condIvaCliente;        // the header field CONDICIONIVA
    bool insumosExentos = false;   // ChkInsumosExentos ticked
    bool mRobaIvaProforma = false; // the setting RobaIvaProforma
    QString tc;                    // the form's base type (FNTC)
    // The line's price validated as typed: txtEdit2 with DataField "ArtImporte" and this text on
    // row fila, through the field validation. Unset: the line is only totalled.
    std::function<void(int fila, const QString &importe)> ValidaPrecio;
};

// Errors (a failing query, a conversion) go to the caller. Keys and codes are bound values.
void PreciosCompraViaje(EntornoPreciosViaje &e);

} // namespace Ventas
