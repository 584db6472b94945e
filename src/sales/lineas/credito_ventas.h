#pragma once
// The credit limit check of the sales form (CreditoExcedido) without widgets: the customer's
// balance, its pending cheques and the document's total and collection against the customer's
// limit, then against the limit the customer gives to the document's seller. The customer balance
// with pending values is kept in the document's variables for one customer and one date.
//
//   Ventas::ServiciosCredito s;                  // ExisteCliPro and ObtieneSaldoCuenta installed
//   Ventas::EntradaCredito e{t.mTotal, t.mTotalCobrado, ajustesBlanco.mLimiteSinCheques};
//   QString cuenta = f.txtfields[0].Text;
//   if (Ventas::CreditoExcedido(f, doc, cuenta, CmdSaldo, e, s)) ...   // refused, operator told

#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/arranque/documento_blanco.h"

#include <functional>
#include <QString>

namespace ADODB {
class Recordset;
}

namespace Ventas {

// What the check needs of the customers subsystem and the data layer. The program installs the
// customer look-ups; tests install fakes.
struct ServiciosCredito {
    // ModGlobal::ExisteCliPro: view, code, recordset left on the row, read-only, branch number.
    std::function<bool(const QString &Vista, QString &Codigo, ADODB::Recordset &rs, bool SoloLectura,
                       int Sucursal)>
        ExisteCliPro;
    // ModGlobal::ObtieneSaldoCuenta: the account's balance, for one seller when Vendedor is given.
    std::function<Moneda(QString &Cuenta, const QString &Vendedor)> ObtieneSaldoCuenta;
    // The procedure kd_rp_chequespendiente (customer, "dd/mm/yyyy"); unset: the data layer's routine
    // on the program's connection.
    std::function<void(const QString &Cliente, const QString &Fecha, ADODB::Recordset &rs)> ChequesPendientes;
    // Closes the progress notice; unset: the program's notice.
    std::function<void()> CartelCerrar;
};
KD_SERVICIOS(ServiciosCredito, ExisteCliPro, ObtieneSaldoCuenta)

// The document's figures of the form's totals engine and the setting of the blank document.
struct EntradaCredito {
    Moneda mTotal;        // clsTotales.mTotal
    Moneda mTotalCobrado; // clsTotales.mTotalCobrado
    bool mLimiteSinCheques = false;
};

// True when the customer (or the seller's limit at that customer) would exceed its credit with
// this document and the check refuses: the operator was told and v.mCreditoExcedidoAvisado is set,
// so later checks return True at once. With ModGlobal::gPideClaveLimiteCredito an exceeded limit
// gives False and the motive "02" in v.mCodigosAutorizacion (no message while f.mValidacionFinal).
// The launch modes "ModificacionRemitos" and "ModificacionFacturas" and an unknown customer give
// False and change nothing. CmdSaldo is the caption of the balance button. Traps nothing: a missing
// procedure or view reaches the caller's trap.
bool CreditoExcedido(EstadoVentas &f, VariablesDocumento &v, QString &CodigoCliente, QString &CmdSaldo,
                     const EntradaCredito &e, const ServiciosCredito &s);

} // namespace Ventas
