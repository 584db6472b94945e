#pragma once
// The payment-means services the totals dialog's payment cells call: whether the logged-in user
// may take payments on an account (MA_CUENTAS_USUARIOS; a user key without rows is not
// restricted), and the three prompts of a payment line: the card data, the exchange rate of a
// foreign currency and the card instalments (FrmCuotas). Showing a prompt's form goes through the
// routine installed for it (the payment means' window, or a test's script). With none installed a
// prompt is cancelled: the values stay as they were and FrmCuotas answers pAceptar False. Each
// routine is a hook of the program ("ModMediosDePago::PideDatosTarjetaCredito",
// "ModMediosDePago::PideCotizacionMedioDePago", "ModMediosDePago::MostrarFrmCuotas"): missing once
// hooks are required, it is an error.
//
//   QString cuenta = QStringLiteral("02");
//   if (!ModGlobal::ValidaCuentaMedioDePago(cuenta)) ...   // cuenta now holds "11020001"
//   ModMediosDePago::FrmCuotas frm;
//   frm.pCuenta = cuenta;
//   ModMediosDePago::MostrarFrmCuotas(frm);                // frm.pAceptar, frm.txtfields[1] ...

#include "payments/datos_medios_pago.h"
#include "platform/moneda.h"

#include <array>
#include <functional>
#include <QString>

namespace ModGlobal {

// Trims Codigo and replaces it with the Codigo of the MA_CUENTAS row whose short code it is
// (empty when none). True when the user's group has no MA_CUENTAS_USUARIOS rows or lists that
// account; false for an empty code or an account the group does not list. Errors reach the caller.
bool ValidaCuentaMedioDePago(QString &Codigo);

} // namespace ModGlobal

namespace ModMediosDePago {

// Shows the card data form with these values and leaves in them what the operator confirmed (after
// Cancelar or Esc the five card values come back empty and the result is false). Errors go to the
// data layer's dialog labelled "PideDatosTarjetaCredito".
bool PideDatosTarjetaCredito(const QString &Codigo, const QString &Descripcion, QString &SocioNro,
                             QString &CuponNro, QString &Cuotas, QString &Autorizacion,
                             QString &Observaciones);

// Shows the exchange-rate form for the currency number Moneda, with the rate ModGlobal::ObtieneCotizacion
// gives for Fecha ("DD/MM/YYYY": the rate of that date, else the latest before it, else 1); gives
// back the currency, rate, quantity and amount confirmed. A cancelled form leaves the four as they
// came. Errors (a currency number beyond the list among them) go to the data layer's dialog labelled
// "PideCotizacionMedioDePago".
void PideCotizacionMedioDePago(QString &Moneda, QString &Cotizacion, QString &Cantidad, QString &Importe,
                               const QString &Fecha);

// The card collection form: members and fields txtfields 0 "CUOTAS", 1 "IMPORTE", 2 "RECARGO",
// 3 "TOTAL", 4 "SOCIO", 5 "CUPONNRO", 6 "AUTORIZACION", 7 "PERCEPCIONES".
struct FrmCuotas {
    QString pCuenta;
    Moneda pTotalTjt;
    Moneda pTotalPer;
    bool pAceptar = false;
    Moneda pRecargoTjt;
    std::array<QString, 8> txtfields;
};
// Shows the form modally.
void MostrarFrmCuotas(FrmCuotas &frm);

// Install the routines that show the prompts (an empty function: none, the prompt is cancelled);
// each returns the one it replaces.
using MuestraDatosTarjeta = std::function<void(DatosTarjeta &)>;
using MuestraCotizacion = std::function<void(DatosCotizacion &)>;
using MuestraCuotas = std::function<void(FrmCuotas &)>;
MuestraDatosTarjeta fijarPideDatosTarjeta(MuestraDatosTarjeta f);
MuestraCotizacion fijarPideCotizacion(MuestraCotizacion f);
MuestraCuotas fijarFrmCuotas(MuestraCuotas f);

} // namespace ModMediosDePago
