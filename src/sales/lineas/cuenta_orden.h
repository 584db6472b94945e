#pragma once
// The invoice on account and order of a supplier. FacturacionXCuentayOrden asks for the period and
// the filters, lays the grids out anew and enters one articles line per article sold in the period
// (the daily sales AC_VADOZADIARIA joined with the article master), through the articles editor as
// the operator does: the code, then the average sale price, then the consumed quantity.
// CalculaComisionConsignacion keeps the other-concepts rows of the sales without VAT and the
// account's consignment commission (MA_CUENTASADIC.CONSIGNACION), a negative concept committed
// through the other-concepts editor so that its amount with VAT comes from the field validation.
//
//   Ventas::EntornoCuentayOrden e(estado, area);
//   e.PideFiltros = [] { ... FrmCuentayOrden shown modally ...; return filtros; };
//   e.Inicializa = ...; e.InicializaGrids = ...; e.SSTab1 = ...; e.CalculaComisionConsignacion = ...;
//   Ventas::FacturacionXCuentayOrden(e);
//
// The dates reach the queries as dates, and the supplier and every category, unit and family as
// bound values.

#include "platform/moneda.h"
#include "platform/servicios.h"
#include "platform/valor.h"
#include "sales/lineas/recargo_tarjeta.h"

#include <functional>
#include <optional>
#include <QList>
#include <QString>
#include <utility>

class AreaLineas;
class clsTotales;

namespace Ventas {

class EstadoVentas;

// The members of the load filters' dialog read after it closes (FDesde and FHasta empty after
// "[Esc] Salir").
struct FiltrosCuentayOrden {
    QString FDesde, FHasta; // the dates as typed, dd/mm/yyyy
    QString Rubros;         // categories, comma-separated
    QString Proveedor;      // the supplier account
    QString UNegocio;       // business units, comma-separated
    QString Familia;        // families, comma-separated, blanks removed
};

// The selection of the filters: the period of the daily sales (its first day and the day after its
// last, as dates), and the conditions on the article master with their values in the order of their
// markers.
struct SeleccionVadoza {
    QList<Valor> periodo;
    QString condiciones;
    QList<Valor> valores;
};

// The selection: articles not suspended, each list filter (a column without its leading blanks among
// the elements split at ",", untrimmed) and the supplier when given. nullopt when either date is not
// a date.
std::optional<SeleccionVadoza> SeleccionCuentayOrden(const FiltrosCuentayOrden &f);

// An article sold in the period: its code as stored, its consumption, and the sums of the absolute
// sale values (S) and consumptions (C) that give its average price.
struct ArticuloVendido {
    Valor codigo;
    Moneda consumo, S, C;
};

// The articles of the selection sold in the period, in code order, one per code.
QList<ArticuloVendido> ArticulosVendidos(const SeleccionVadoza &w);

// What the load needs of the form.
struct EntornoCuentayOrden {
    EntornoCuentayOrden(EstadoVentas &estado, AreaLineas &lineas) : f(estado), area(lineas) {}
    EstadoVentas &f;
    AreaLineas &area;
    // FrmCuentayOrden shown modally; its members once it closed.
    std::function<FiltrosCuentayOrden()> PideFiltros;
    std::function<void()> Inicializa;      // FrmMvVadoza.Inicializa: back to a blank document
    std::function<void()> InicializaGrids; // the grids laid out for the base type, the saved widths
    std::function<void(int tab)> SSTab1;   // the line tabs switched to that tab
    std::function<void()> CalculaComisionConsignacion;
    std::function<void()> EventosPendientes; // unset: nothing
};
KD_SERVICIOS(EntornoCuentayOrden, PideFiltros, Inicializa, InicializaGrids, SSTab1,
             CalculaComisionConsignacion)

// FrmMvVadoza.FacturacionXCuentayOrden. Nothing outside a "Factura por Cuenta y Orden" type or with
// lines already entered (an articles grid of other than 2 rows). An article whose consumption adds
// up to 0 in absolute value gets no line. Cancelling the progress notice keeps the lines entered and
// still computes the commission. Errors go to ModGlobal::ManejaError as "FacturacionXCuentayOrden".
void FacturacionXCuentayOrden(EntornoCuentayOrden &e);

// What the commission needs of the form.
struct EntornoComision {
    EntornoComision(EstadoVentas &estado, AreaLineas &lineas, clsTotales &t, QString condIvaEmpresa)
        : f(estado), area(lineas), totales(t), CondIvaEmpresa(std::move(condIvaEmpresa))
    {
    }
    EstadoVentas &f;
    AreaLineas &area;
    clsTotales &totales;
    QString CondIvaEmpresa; // the company's VAT condition of the blank document
    // cmdRecalComision placed beside row 4 of the other-concepts grid and shown.
    std::function<void()> MuestraRecalcular;
    // clsTotales::Totalizar; unset: the engine's own.
    std::function<void(clsTotales &, LlamadaTotalizar &)> Totalizar;
};
KD_SERVICIOS(EntornoComision, MuestraRecalcular)

// FrmMvVadoza.CalculaComisionConsignacion. Rows 2 and 3 of the other-concepts grid show the sales
// without VAT, row 4 "Comision" the account's percentage of them, negated; a row 4 holding another
// concept is told to the operator and left, with rows 2 to 4, as it was. Traps nothing.
void CalculaComisionConsignacion(EntornoComision &e);

} // namespace Ventas
