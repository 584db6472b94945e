#pragma once
// What one run of clsTotales::Totalizar adds up from the line grids: the working values of the
// document, which the document's members and the totals dialog receive. None survives the run.

#include "platform/moneda.h"

namespace ClsTotalesInterno {

struct AcumuladosTotalizar {
    Moneda subtotal;
    Moneda netoGravado;
    Moneda netoNoGravado;
    Moneda iva;
    Moneda ivaRecargo; // VAT of the customers who bear the surcharge
    Moneda impuestosInternos;
    Moneda impuestoITC;
    Moneda percepcionIVA;     // "RI" lines
    Moneda percepcionIBrutos; // "RB" lines
    Moneda serviciosSinIVA;   // the lines' values per grid
    Moneda repuestosSinIVA;
    Moneda otrosSinIVA;
    Moneda ivaServicios; // VAT, taxed and untaxed net per grid
    Moneda netoGravadoServicios;
    Moneda netoNoGravadoServicios;
    Moneda ivaInsumos;
    Moneda netoGravadoInsumos;
    Moneda netoNoGravadoInsumos;
    Moneda ivaOtros;
    Moneda netoGravadoOtros;
    Moneda netoNoGravadoOtros;
    Moneda lineasRecargo; // other-concept lines booked to the card-surcharge account
    Moneda totalRedondeo; // the article lines' rounding
    // The first three distinct non-zero VAT rates met in the lines (single precision, compared
    // exactly), with the VAT and the taxed net of the lines of each.
    float tasa[3] = {0, 0, 0};
    Moneda ivaTasa[3];
    Moneda netoTasa[3];
    bool variasTasas = false; // at least two rates

    // Books a line under rate r: the rate takes the first free slot unless a slot holds it; its VAT
    // and net go to the slot of the rate. A fourth distinct rate is booked nowhere.
    void reservar(float r, Moneda ivaLinea, Moneda netoLinea)
    {
        if (tasa[0] == 0 && r != 0)
            tasa[0] = r;
        else if (tasa[1] == 0 && r != 0) {
            if (r != tasa[0])
                tasa[1] = r;
        } else if (tasa[2] == 0 && r != 0) {
            if (r != tasa[0] && r != tasa[1])
                tasa[2] = r;
        }
        for (int i = 0; i < 3; ++i)
            if (r == tasa[i]) {
                ivaTasa[i] += ivaLinea;
                netoTasa[i] += netoLinea;
                return;
            }
    }
};

} // namespace ClsTotalesInterno
