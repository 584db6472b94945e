#include "sales/encabezado/servicios_encabezado.h"

#include "document/modglobal_cotizacion.h"
#include "platform/dialogos.h"

namespace Ventas {

namespace {
std::unique_ptr<PreciosLineasVentas> &precios()
{
    static std::unique_ptr<PreciosLineasVentas> p = std::make_unique<PreciosLineasVentas>();
    return p;
}
std::unique_ptr<ClientesVentas> &clientes()
{
    static std::unique_ptr<ClientesVentas> c = std::make_unique<ClientesVentas>();
    return c;
}
} // namespace

void PreciosLineasVentas::TotalizarDetalleArticulos(bool, int, const QString &)
{
    Dialogos::MsgBox(QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"),
                     vbCritical, QStringLiteral("Atención"));
}

PreciosLineasVentas &preciosLineas()
{
    return *precios();
}

std::unique_ptr<PreciosLineasVentas> fijarPreciosLineas(std::unique_ptr<PreciosLineasVentas> nuevo)
{
    if (!nuevo)
        nuevo = std::make_unique<PreciosLineasVentas>();
    std::swap(precios(), nuevo);
    return nuevo;
}

Moneda ClientesVentas::ObtieneCotizacion(QString &CodMoneda, QString &FechaHora, bool *SinFila)
{
    return ModGlobal::ObtieneCotizacion(CodMoneda, FechaHora, SinFila);
}

ClientesVentas &clientesVentas()
{
    return *clientes();
}

std::unique_ptr<ClientesVentas> fijarClientesVentas(std::unique_ptr<ClientesVentas> nuevo)
{
    if (!nuevo)
        nuevo = std::make_unique<ClientesVentas>();
    std::swap(clientes(), nuevo);
    return nuevo;
}

} // namespace Ventas
