#pragma once
// What the payment line's prompts hand to their forms and get back: the card data of a card payment
// and the rate entry of a payment in foreign currency. The totals dialog fills them through
// ModMediosDePago::PideDatosTarjetaCredito and PideCotizacionMedioDePago; the forms (FrmDatosTarjeta,
// FrmCotiz) show them and leave in them what the operator confirmed.
//
//   ModMediosDePago::DatosCotizacion d{QStringLiteral("2"), QStringLiteral("1025,75"), {}, {}, fecha};
//   mostrarFrmCotiz(d);           // d.Cantidad "40", d.Importe "41030,00"; d.Cancelar after Cancelar

#include <QString>

namespace ModMediosDePago {

// The card data of a payment line: the account's code and description (shown, never changed) and
// the five card values. Cancelar tells that the operator left the form with Cancelar or Esc.
struct DatosTarjeta {
    QString Codigo, Descripcion;
    QString SocioNro, CuponNro, Cuotas, Autorizacion, Observaciones;
    bool Cancelar = false;
};

// The rate entry of a foreign-currency payment: the currency number (position from 1 in TA_MONEDAS
// by CODIGO), the rate, the quantity of foreign currency, the amount in local currency and the
// payment's date ("DD/MM/YYYY"). Cancelar tells that the operator left the form with Cancelar.
struct DatosCotizacion {
    QString Moneda, Cotizacion, Cantidad, Importe, Fecha;
    bool Cancelar = false;
};

} // namespace ModMediosDePago
