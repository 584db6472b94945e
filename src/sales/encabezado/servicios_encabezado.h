#pragma once
// The routines of other subsystems that the sales header calls, each behind one seam named after
// its subsystem: line pricing (PreciosLineasVentas) and the customers and business look-ups
// (ClientesVentas). The program installs the real routines (hooks "Ventas::preciosLineas" and
// "Ventas::clientesVentas": missing once hooks are required, they are an error; before, the classes'
// defaults below answer); tests install scripted fakes, and the start of every test removes them.
// An empty installation puts the class's default in place.
//
//   struct Fake : Ventas::PreciosLineasVentas {
//       void TotalizarDetalleArticulos(bool Calcular, int Clase, const QString &Lista) override {...}
//   };
//   auto anterior = Ventas::fijarPreciosLineas(std::make_unique<Fake>());

#include "platform/moneda.h"

#include <memory>
#include <QString>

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

} // namespace Ventas
