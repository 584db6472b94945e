#pragma once
// The routines of other subsystems that the sales header calls, each behind one seam named after
// its subsystem: line pricing (PreciosLineasVentas) and the customers and business look-ups
// (ClientesVentas). The program installs the real routines (hooks "Ventas::preciosLineas" and
// "Ventas::clientesVentas": missing once hooks are required, they are an error; before, the classes'
// defaults below answer); tests install scripted fakes, and the start of every test removes them.
// An empty installation puts the class's default in place.
//
// The warehouse routines of the stock helpers reach the form the same way (hook
// "Ventas::depositosUsuario"): the form takes them when it is made, and keeps its own where none is
// installed (a test), so that a test sets the form's members itself.
//
//   struct Fake : Ventas::PreciosLineasVentas {
//       void TotalizarDetalleArticulos(bool Calcular, int Clase, const QString &Lista) override {...}
//   };
//   auto anterior = Ventas::fijarPreciosLineas(std::make_unique<Fake>());

#include "platform/moneda.h"

#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

namespace Ventas {

// Line pricing, discounts and taxes of the sales form.
class PreciosLineasVentas {
public:
    virtual ~PreciosLineasVentas() = default;
    // Calcular: every article line priced again from the list and class, in the document's
    // currency; else the lines are only totalled. Then the articles grid is totalled and shown.
    // The default (no line pricing installed) tells the operator "Opcion no Implementada!".
    virtual void TotalizarDetalleArticulos(bool Calcular, int ClasePrecio, const QString &Lista);
};
PreciosLineasVentas &preciosLineas();
std::unique_ptr<PreciosLineasVentas> fijarPreciosLineas(std::unique_ptr<PreciosLineasVentas> nuevo);

// Customers and business look-ups.
class ClientesVentas {
public:
    virtual ~ClientesVentas() = default;
    // The rate of a currency at a date (ModGlobal::ObtieneCotizacion of the document core); *SinFila
    // is set when no rate row exists up to the date.
    virtual Moneda ObtieneCotizacion(QString &CodMoneda, QString &FechaHora, bool *SinFila);
};
ClientesVentas &clientesVentas();
std::unique_ptr<ClientesVentas> fijarClientesVentas(std::unique_ptr<ClientesVentas> nuevo);

// The warehouse of the logged-in user's new documents (ModGlobal::ObtieneDepositosUsuario for
// gUsuarioLogeado, its ordinary warehouse) and whether a warehouse belongs to a business unit
// (ModGlobal::DepositoPerteneceUnidadNegocio).
struct DepositosUsuario {
    std::function<QString()> ObtieneDepositosUsuario;
    std::function<bool(const QString &UnidadNegocio, const QString &IdDeposito)>
        DepositoPerteneceUnidadNegocio;
};
// What the program installed; with none, both unset.
const DepositosUsuario &depositosUsuario();
void fijarDepositosUsuario(DepositosUsuario depositos);

// The balance of a customer account (ModGlobal::ObtieneSaldoCuenta, for one seller when Vendedor is
// given), the codes of the special accounts (ModGlobal::CodigosCuentasEspeciales) and the
// release of what a cancelled invoice took from its origins (ModGlobal::LiberaAplicacionesNotaCredito)
// of the customers subsystem, installed by the program (hook "Ventas::cuentasClientes"); with none,
// all unset and the form keeps what it has.
struct CuentasClientes {
    std::function<Moneda(const QString &Cuenta, const QString &Vendedor)> ObtieneSaldoCuenta;
    std::function<QStringList()> CuentasEspeciales;
    std::function<void(const QString &AP_TC, const QString &AP_IdComprobante, Moneda Total,
                       const QString &IdComprobante, const QString &TC)>
        LiberaAplicacionesNotaCredito;
};
const CuentasClientes &cuentasClientes();
void fijarCuentasClientes(CuentasClientes cuentas);

} // namespace Ventas
