/*
 * Builds the reconciliation checks over sales entries and keeps the set installed for the program.
 * ConciliacionesContables only returns a set; it takes effect once fijarConciliaciones stores it,
 * and nullopt there removes it. ConciliacionesDelPrograma returns a copy, so a later change does
 * not reach sets already handed out.
 */
#include "sales/escritura/conciliaciones_venta.h"

#include "platform/estado_global.h"

namespace {

KD_GLOBAL(std::optional<Ventas::ConciliacionesVenta>, g_conciliaciones);
constexpr const char *GanchoConciliaciones = "Ventas::conciliaciones";
KD_GANCHO(GanchoConciliaciones, [] { return g_conciliaciones.has_value(); });

} // namespace

namespace Ventas {

ConciliacionesVenta ConciliacionesContables()
{
    ConciliacionesVenta r;
    r.ValidaCuentasConc = [](const std::vector<LineaAsientoEscrita> &lineas,
                             const std::vector<AsientoBorrado> &borrados) {
        std::vector<ModConciliaciones::LineaConciliable> l;
        l.reserve(lineas.size());
        for (const LineaAsientoEscrita &a : lineas)
            l.push_back({a.Cuenta, a.Fecha, a.Importe, a.DebeHaber});
        std::vector<ModConciliaciones::AsientoQuitado> q;
        for (const AsientoBorrado &b : borrados)
            q.push_back({b.TC, b.Sucursal, b.Numero, b.Letra});
        // The third argument depends on the removed entries: true with none, false as soon as q
        // holds one.
        return ModConciliaciones::ValidaCuentasConc(l, q, q.empty(), true);
    };
    r.ValidaGuion = [](const ADODB::Guion &lista) {
        return ModConciliaciones::ValidaCuentasConcSilencioso(lista, false, true);
    };
    return r;
}

void fijarConciliaciones(std::optional<ConciliacionesVenta> c)
{
    g_conciliaciones = std::move(c);
}

std::optional<ConciliacionesVenta> ConciliacionesDelPrograma()
{
    // The missing hook is reported first; if that call returns, the caller receives an empty
    // optional.
    if (!g_conciliaciones)
        EstadoGlobal::faltaGancho(GanchoConciliaciones);
    return g_conciliaciones;
}

} // namespace Ventas
