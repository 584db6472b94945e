#pragma once
// A stored document's header row copied back into the sales header: customer and address, VAT
// condition and identity document, associated number, e-mail, observations, price class,
// warehouse, sale motive and condition, seller, price list, currency and rate, equipment code, the
// document's current state and its four discount percentages. The customer is validated in the
// middle of the copy, so its current record and defaults come first and the stored values then
// take their place. Each of the 25 steps runs under the data layer's error box
// (DB_Dll::TratamientoErrores, routine "AsignaDatosEncabezadoCpte"): Retry runs the step again,
// Ignore goes on with the next one, anything else leaves the copy with what it holds.
//
//   Ventas::EstadoEncabezadoCpte e;
//   e.mUnidadNegocio = f.mUnidadNegocioUsuario;
//   Ventas::ServiciosEncabezadoCpte s;
//   s.CmbMoneda_Click = [&] { Ventas::CargaMonedaCotizacion(f, v, entorno); };
//   Ventas::AsignaDatosEncabezadoCpte(f, v, e, rs, s);   // rs on the V_MV_CPTE row; not moved
//   // v.mMoneda, e.mMonedaOrigen, f.mMonedaAnterior, v.mPorcDescuento, e.CmbEstado

#include "platform/ado/ado.h"
#include "platform/servicios.h"

#include <functional>
#include <QString>

namespace Ventas {

class EstadoVentas;
struct VariablesDocumento;

// Form state the copy reads and writes besides EstadoVentas and VariablesDocumento.
struct EstadoEncabezadoCpte {
    QString mUnidadNegocio; // the form's business unit (the user's, copied at the load)
    // Currency of the stored document whose header was loaded last; only the copy writes it. The
    // article totals convert list prices by its rate when it is not "1".
    QString mMonedaOrigen;
    bool CmbMonedaEnabled = true; // the currency combo can be changed
    QString CmbEstado;            // the status combo's text
};

// Routines of other subsystems; the default of an unset one is written beside it.
struct ServiciosEncabezadoCpte {
    // The field validation of a header field (its index). Unset: EstadoVentas::seams.CampoValida.
    std::function<void(int campo)> CampoValida;
    // ModGlobal.DepositoPerteneceUnidadNegocio. Unset: every warehouse belongs to the unit.
    std::function<bool(const QString &UnidadNegocio, const QString &IdDeposito)>
        DepositoPerteneceUnidadNegocio;
    // ModGlobal.ObtieneDepositosUsuario for the logged-in user, its ordinary warehouse. Unset: "".
    std::function<QString()> ObtieneDepositosUsuario;
    // The currency combo's click after its index was set (CargaMonedaCotizacion). Unset: nothing.
    std::function<void()> CmbMoneda_Click;
    // ABM_Varios.UltimoEstado. Unset: ABM_Varios::UltimoEstado on the database.
    std::function<QString(const QString &TC, const QString &IdComprobante, const QString &IdTarea,
                          int Secuencia)>
        UltimoEstado;
    // The status combo shows its new text (its change handler runs) and is painted with the
    // status's colour (ABM_Varios.PintaColorEstado). Unset: nothing beyond EstadoEncabezadoCpte.
    std::function<void(const QString &texto)> MuestraEstado;
};
KD_SERVICIOS(ServiciosEncabezadoCpte, CampoValida, DepositoPerteneceUnidadNegocio, CmbMoneda_Click,
             UltimoEstado, MuestraEstado)

// FrmMvVadoza.AsignaDatosEncabezadoCpte: LrcsTemp stays where it is and open; a Null column gives
// an empty text (0 for the numbers), and columns marked so in the steps keep the field as the
// customer's validation left it when they are Null.
void AsignaDatosEncabezadoCpte(EstadoVentas &f, VariablesDocumento &v, EstadoEncabezadoCpte &e,
                               ADODB::Recordset &LrcsTemp, const ServiciosEncabezadoCpte &s);

} // namespace Ventas
