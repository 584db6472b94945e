/*
 * Keeps what the program installed for four seams in global slots and hands it to the sales header
 * on request. A getter returns the installed object; when the slot is empty it first reports the
 * hook through faltaGancho and then answers with a static default. The setters replace the slot,
 * and the two that take a pointer also hand back the previous object. The hook predicates test the
 * same slots.
 */
#include "sales/encabezado/servicios_encabezado.h"

#include "document/totales/modglobal_cotizacion.h"
#include "platform/estado_global.h"
#include "platform/ui/dialogos.h"

#include <optional>

namespace Ventas {

namespace {
// What the program installed; none at the start (each test's start too).
KD_GLOBAL(std::unique_ptr<PreciosLineasVentas>, g_precios);
KD_GLOBAL(std::unique_ptr<ClientesVentas>, g_clientes);
constexpr const char *GanchoPrecios = "Ventas::preciosLineas";
constexpr const char *GanchoClientes = "Ventas::clientesVentas";
KD_GANCHO(GanchoPrecios, [] { return g_precios != nullptr; });
KD_GANCHO(GanchoClientes, [] { return g_clientes != nullptr; });
KD_GLOBAL(std::optional<DepositosUsuario>, g_depositos);
constexpr const char *GanchoDepositos = "Ventas::depositosUsuario";
KD_GANCHO(GanchoDepositos, [] { return g_depositos.has_value(); });
KD_GLOBAL(std::optional<CuentasClientes>, g_cuentasClientes);
constexpr const char *GanchoCuentasClientes = "Ventas::cuentasClientes";
KD_GANCHO(GanchoCuentasClientes, [] { return g_cuentasClientes.has_value(); });

// The seam's own routine where none is installed: the class's defaults, which keep no state.
template <class T> T &instalado(std::unique_ptr<T> &actual, const char *gancho)
{
    if (actual)
        return *actual;
    EstadoGlobal::faltaGancho(gancho);
    // One default for each type T, built at the first miss and kept until the program ends. A
    // reference to an installed object lasts only as long as that object does.
    static T porDefecto;
    return porDefecto;
}

template <class T> std::unique_ptr<T> cambiar(std::unique_ptr<T> &actual, std::unique_ptr<T> nuevo)
{
    // A null argument still fills the slot, so putting back a null previous value leaves a default
    // object there and the hook counts as installed.
    if (!nuevo)
        nuevo = std::make_unique<T>();
    // After the swap nuevo holds the earlier object, null at the first installation, and the
    // caller owns it.
    std::swap(actual, nuevo);
    return nuevo;
}
} // namespace

void PreciosLineasVentas::TotalizarDetalleArticulos(bool, int, const QString &)
{
    Dialogos::MsgBox(QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"),
                     vbCritical, QStringLiteral("Atención"));
}

PreciosLineasVentas &preciosLineas()
{
    return instalado(g_precios, GanchoPrecios);
}

std::unique_ptr<PreciosLineasVentas> fijarPreciosLineas(std::unique_ptr<PreciosLineasVentas> nuevo)
{
    return cambiar(g_precios, std::move(nuevo));
}

Moneda ClientesVentas::ObtieneCotizacion(QString &CodMoneda, QString &FechaHora, bool *SinFila)
{
    return ModGlobal::ObtieneCotizacion(CodMoneda, FechaHora, SinFila);
}

ClientesVentas &clientesVentas()
{
    return instalado(g_clientes, GanchoClientes);
}

std::unique_ptr<ClientesVentas> fijarClientesVentas(std::unique_ptr<ClientesVentas> nuevo)
{
    return cambiar(g_clientes, std::move(nuevo));
}

const DepositosUsuario &depositosUsuario()
{
    static const DepositosUsuario ninguno;
    if (g_depositos)
        return *g_depositos;
    EstadoGlobal::faltaGancho(GanchoDepositos);
    return ninguno;
}

void fijarDepositosUsuario(DepositosUsuario depositos)
{
    // A structure with unset functions fills the optional too: the hook counts as installed, and
    // callers must still test each function.
    g_depositos = std::move(depositos);
}

const CuentasClientes &cuentasClientes()
{
    static const CuentasClientes ninguno;
    if (g_cuentasClientes)
        return *g_cuentasClientes;
    EstadoGlobal::faltaGancho(GanchoCuentasClientes);
    return ninguno;
}

void fijarCuentasClientes(CuentasClientes cuentas)
{
    g_cuentasClientes = std::move(cuentas);
}

} // namespace Ventas
