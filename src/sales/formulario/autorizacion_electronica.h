#pragma once
// The answer of the tax agency as the e-invoice routines give it (einvoice/preparacion_fc.h) and as
// the sales save keeps it (sales/escritura/grabacion_cpte.h): the same fields, one to one.
//
//   Ventas::AutorizacionElectronica o = Ventas::comoAutorizacionVentas(otorgada);
//   ModFacturacionElectronica::RegistraAutorizacionOtorgada(Ventas::comoAutorizacionFE(o));

#include "einvoice/preparacion_fc.h"
#include "sales/escritura/grabacion_cpte.h"

namespace Ventas {

inline AutorizacionElectronica comoAutorizacionVentas(const ModFacturacionElectronica::AutorizacionFE &a)
{
    return {a.TC,       a.IdComprobante, a.Cae,   a.VtoCae, a.Cuit,   a.TipoCbte,
            a.Sucursal, a.Numero,        a.Fecha, a.Total,  a.Moneda, a.Receptor};
}

inline ModFacturacionElectronica::AutorizacionFE comoAutorizacionFE(const AutorizacionElectronica &a)
{
    return {a.TC,     a.IdComprobante, a.CAE,   a.VtoCAE, a.Cuit,     a.TipoCbte, a.Sucursal,
            a.Numero, a.Fecha,         a.Total, a.Moneda, a.Receptor, QString()};
}

} // namespace Ventas
