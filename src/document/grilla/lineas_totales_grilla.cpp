// The totals engine's lines read from a document form's grids.
#include "document/grilla/lineas_totales_grilla.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "util/formato.h"

namespace {

// A cell that a blank line may lack in a narrow grid: the engine reads it only where the grid has the
// column; empty otherwise.
QString siHay(const GrillaFlex &g, int fila, int col)
{
    return col < g.Cols() ? g.TextMatrix(fila, col) : QString();
}

} // namespace

LineaTareaTotales LineaTareaTotalesDeGrilla(const GrillaFlex &g, int fila)
{
    namespace C = ColTarea;
    LineaTareaTotales l;
    l.codigo = g.TextMatrix(fila, C::Codigo);
    // A blank line is no line: only its total counts (in the perceptions' share).
    if (l.codigo.trimmed().isEmpty()) {
        l.total = ToziJix2::TextoAImporte(siHay(g, fila, C::Total));
        return l;
    }
    l.tasaIva = g.Numero(fila, C::TasaIVA);
    l.importeSinIva = g.Importe(fila, C::ImporteSinIVA);
    l.minutos = ModGlobal::HorasAMinutos(g.TextMatrix(fila, C::Cantidad), QStringLiteral("HHHH"),
                                         QStringLiteral("MM"), true);
    l.exenta = g.TextMatrix(fila, C::Exento).trimmed() == u"1";
    l.total = g.Importe(fila, C::Total);
    return l;
}

LineaArticuloTotales LineaArticuloTotalesDeGrilla(const GrillaFlex &g, int fila)
{
    namespace C = ColArticulo;
    LineaArticuloTotales l;
    l.codigo = g.TextMatrix(fila, C::Codigo);
    if (l.codigo.trimmed().isEmpty()) {
        l.total = ToziJix2::TextoAImporte(siHay(g, fila, C::Total));
        return l;
    }
    l.exenta = Valor::Val(g.TextMatrix(fila, C::Exento).trimmed()) != 0;
    l.precioUnitario = g.Importe(fila, C::PrecioUnitario);
    l.precioSinIva = g.Importe(fila, C::PrecioSinIVA);
    l.porcDto = g.Numero(fila, C::PorcDto);
    l.cantidad = g.Importe(fila, C::Cantidad);
    l.impuestos = g.Importe(fila, C::Impuestos);
    l.itc = g.Importe(fila, C::ITC);
    l.tasaIva = g.Numero(fila, C::TasaIVA);
    l.redondeo = g.Importe(fila, C::RedondeoLinea);
    l.m3 = g.Importe(fila, C::CantidadM3);
    l.bultos = g.Importe(fila, C::Bultos);
    l.kg = g.Importe(fila, C::CantidadKg);
    l.total = g.Importe(fila, C::Total);
    return l;
}

LineaOtroConcepto LineaOtroConceptoDeGrilla(const GrillaFlex &g, int fila)
{
    namespace C = ColOtroConcepto;
    LineaOtroConcepto l;
    l.fila = fila;
    l.detalle = g.TextMatrix(fila, C::Detalle);
    l.importeSinIva = g.Importe(fila, C::ImporteSinIVA);
    l.importe = g.Importe(fila, C::Importe);
    l.cuenta = g.TextMatrix(fila, C::Cuenta);
    l.clase = siHay(g, fila, C::Clase);
    l.libre = siHay(g, fila, C::Libre);
    l.tasaIva = siHay(g, fila, C::TasaIVA);
    return l;
}

namespace {

template <typename Linea, typename Lector> std::optional<QList<Linea>> filas(const GrillaFlex *g, Lector leer)
{
    if (!g)
        return std::nullopt;
    QList<Linea> lineas;
    lineas.reserve(g->Rows());
    for (int fila = 1; fila < g->Rows(); ++fila)
        lineas.append(leer(*g, fila));
    return lineas;
}

} // namespace

LineasTotales LineasTotalesDeGrillas(const GrillaFlex *tareas, const GrillaFlex *articulos,
                                     const GrillaFlex *otros)
{
    LineasTotales l;
    l.tareas = filas<LineaTareaTotales>(tareas, LineaTareaTotalesDeGrilla);
    l.articulos = filas<LineaArticuloTotales>(articulos, LineaArticuloTotalesDeGrilla);
    l.otros = filas<LineaOtroConcepto>(otros, LineaOtroConceptoDeGrilla);
    return l;
}
