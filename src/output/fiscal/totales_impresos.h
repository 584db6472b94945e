#pragma once
// The document's totals as the fiscal print reads them and as a rounding adjustment leaves them
// (output/fiscal/totales_fiscal.h): the total (checked against the printer's subtotal), the taxed
// and untaxed nets, the VAT at each of the three rates with its rate, the surcharge VAT and the
// internal taxes. The sales save fills it from the document's totals and takes back what the
// printer printed.
//
//   TotalesImpresos t;
//   t.total = Moneda(121); t.netoGravado = Moneda(100); t.iva = Moneda(21); t.alicuotaIva = Moneda(21);
//   Rt_PrnFiscal::IMPRIMIRCPTEFISCAL(..., t, ...);   // t.total: what the printer printed

#include "platform/moneda.h"

struct TotalesImpresos {
    Moneda total, netoGravado, netoNoGravado;
    Moneda iva, iva2, iva3;
    Moneda alicuotaIva, alicuotaIva2, alicuotaIva3;
    Moneda ivaRecargo, impuestoInterno;
};
