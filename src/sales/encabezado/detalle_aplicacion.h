#pragma once
// The associated-document panel of the sales form without its widgets (FrmMvVadoza.DetalleAplicacion):
// what the chosen document type makes of the applied-document title, the default customer of cash
// sales and of the final consumer, the exempt boxes of a proforma, the delivery-run box, order
// taking, the account lookups (customers or suppliers), the deliveries menu, the print destination
// and the credit-note password; then the document is numbered. The form calls it whenever the type
// may have changed and shows the panel afterwards.
//
//   Ventas::PanelAplicacion panel;
//   Ventas::EntornoDetalleAplicacion e;
//   e.cfg = Ventas::LectorCfg();
//   e.gTituloClientes = ModGlobal::gTituloClientes;
//   e.ChkReparto = &ramaCuenta->estado.ChkReparto;
//   e.PideClave = [] { ... FrmInputContrasenia ... };        // nullopt when cancelled
//   e.VuelveAFactura = [&] { form.MnuComprobante1_Click(0); };
//   Ventas::DetalleAplicacion(estado, doc, panel, e);   // "ND": panel.lblTitulo is "Aplicacion"

#include "sales/comun/arranque_ventas.h"

#include <functional>
#include <optional>
#include <QString>

namespace Ventas {

class EstadoVentas;
struct VariablesDocumento;

// The controls of the panel (their state; the form shows it).
struct PanelAplicacion {
    QString lblTitulo = QStringLiteral("Aplic."); // the title of the associated-document field
    bool lblTCVisible = true;                     // the type of the associated documents
    bool ChkMiPymeRechazadoVisible = false;       // "R": the note annuls a rejected MiPyME invoice
    int ChkMiPymeRechazado = 0;
    bool ChkRepartoVisible =
        false; // "&Incluir en Reparto" (its tick is EntornoDetalleAplicacion::ChkReparto)
    bool ChkRepartoEnabled = true;
    bool TomaPedidoEnabled = false; // the orders toolbar's "TomaPedido"
    bool EntregasVisible = false;   // the menu "Entregas" and button 8 of the pending-documents toolbar
    // The type's default customer (final consumer, or the distribution centre): the account box
    // holding it is selected as the customers' title is, so that typing replaces it.
    QString CuentaPorOmision;
};

struct EntornoDetalleAplicacion {
    LectorAjuste cfg;        // group "DATOS", read at every call (a missing key is one blank)
    QString gTituloClientes; // the generic customers account
    QString mCuentaCtroDist; // "CuentaCtroDist" as the blank document read it (trimmed)
    bool mRobaIvaProforma = false;
    QString mClaveCancelarTPV; // "TPV_ClaveCancelar" as the blank document read it (trimmed)
    bool mPedirClaveNC = false;
    bool modoRemitoTR = false; // launch mode "RemitoTR": every type counts as the "RM-O" variant
    QString *mTc = nullptr;    // clsTotales::mTc of the form's totals engine; null: none yet
    int *ChkReparto = nullptr; // the delivery-run box's tick (0 or 1); null: none
    // Whether a type takes goods out of stock (EsEgresoStock). Unset: no type does.
    std::function<bool(const QString &TC)> EsEgresoStock;
    // The default print destination of a type and letter on this workstation
    // (ModGlobal::ObtieneImpresoraComprobante). Unset: empty.
    std::function<QString(const QString &TC, const QString &Letra)> DestinoImpresora;
    // The stored credit-note password, as a salted hash (Ventas::ClaveTPVGuardada: a clear value
    // still found is hashed and written back). Unset: mClaveCancelarTPV.
    std::function<QString()> ClaveGuardada;
    // The password dialog (padlock shown, empty entry): the typed text, nullopt when cancelled.
    // Unset: cancelled.
    std::function<std::optional<QString>()> PideClave;
    // The form switched back to the invoice type (the menu's Index 0, which runs the type change
    // again, and this routine with it).
    std::function<void()> VuelveAFactura;
    std::function<void(bool Reasignar)> AsignarNumeroComprobante;
};

// Errors go to the caller. The typed password is compared by Ventas::ClaveTPVCorrecta and then
// blanked; the document remembers only that the stored password was accepted
// (VariablesDocumento::mClaveNCIngresada holds the stored hash, never the typed text).
void DetalleAplicacion(EstadoVentas &f, VariablesDocumento &v, PanelAplicacion &p,
                       const EntornoDetalleAplicacion &e);

} // namespace Ventas
