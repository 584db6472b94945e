/*
 * Adapts the cost-centre object of the accounting side to the entry lines of a sale, and holds the
 * maker that the program installs. A caller gets its set of routines through the installed maker;
 * the routines convert the sales lines one by one before handing them on. The three routines of a
 * set share one object, so what one call leaves in it is there for the next.
 */
#include "sales/escritura/centros_costo_venta.h"

#include "platform/estado_global.h"

#include <memory>

namespace {

KD_GLOBAL(Ventas::FabricaCentrosDeCosto, g_fabricaCentrosDeCosto, nullptr);
constexpr const char *GanchoCentrosDeCosto = "Ventas::fabricaCentrosDeCosto";
KD_GANCHO(GanchoCentrosDeCosto, [] { return g_fabricaCentrosDeCosto != nullptr; });

std::vector<Contabilidad::LineaCCosto> lineasCCosto(const std::vector<Ventas::LineaAsientoEscrita> &lineas)
{
    std::vector<Contabilidad::LineaCCosto> r;
    r.reserve(lineas.size());
    for (const Ventas::LineaAsientoEscrita &l : lineas)
        r.push_back(Ventas::LineaCCostoDe(l));
    return r;
}

} // namespace

namespace Ventas {

Contabilidad::LineaCCosto LineaCCostoDe(const LineaAsientoEscrita &l)
{
    Contabilidad::LineaCCosto c;
    c.Cuenta = l.Cuenta.trimmed();
    c.Importe = l.Importe;
    c.Periodo = l.Periodo.trimmed();
    // The cast gives plain digits with no decimals or exponent: entry 1500 becomes "1500".
    c.NumeroAsiento = QString::number(qint64(l.NumeroAsiento));
    c.DebeHaber = l.DebeHaber.trimmed();
    c.TipoReg = l.Tipo_Reg.trimmed();
    c.Moneda = l.Moneda;
    // 5 March 2024 becomes "2024-03-05"; an invalid date becomes an empty text.
    c.Fecha = l.Fecha.toString(Qt::ISODate);
    c.TC = l.TC.trimmed();
    c.Sucursal = l.Sucursal.trimmed();
    c.Numero = l.Numero.trimmed();
    c.Letra = l.Letra.trimmed();
    c.Secuencia = QString::number(l.Secuencia);
    return c;
}

CentrosDeCostoVenta CentrosDeCostoContables()
{
    // Each lambda holds its own shared_ptr, so the object lives as long as any routine or copy of
    // the set does.
    auto cc = std::make_shared<Contabilidad::ClsCCosto>();
    CentrosDeCostoVenta r;
    r.HayCuentasCC = [cc](const std::vector<LineaAsientoEscrita> &l) {
        return cc->HayCuentasCC(lineasCCosto(l));
    };
    // The lines are ignored here: the routine works from its two other arguments and what cc
    // already holds.
    r.SCriptCCosto = [cc](const std::vector<LineaAsientoEscrita> &, bool numerar,
                          const ADODB::Guion &actual) { return cc->SCriptCCosto(numerar, actual); };
    r.ReescribeCCosto = [cc](const ADODB::Guion &, const std::vector<LineaAsientoEscrita> &l) {
        return cc->ReescribeCCosto(lineasCCosto(l));
    };
    return r;
}

FabricaCentrosDeCosto fijarFabricaCentrosDeCosto(FabricaCentrosDeCosto fabrica)
{
    // Returns the previous maker, so a caller can put it back later; passing null uninstalls the
    // current one.
    return std::exchange(g_fabricaCentrosDeCosto, fabrica);
}

std::optional<CentrosDeCostoVenta> CentrosDeCostoDelPrograma()
{
    if (!g_fabricaCentrosDeCosto) {
        EstadoGlobal::faltaGancho(GanchoCentrosDeCosto);
        return std::nullopt;
    }
    return g_fabricaCentrosDeCosto();
}

} // namespace Ventas
