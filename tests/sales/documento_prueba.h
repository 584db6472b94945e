#pragma once
// The sales document of a form's state that has no lines, for the tests of the header writers:
//
//   Ventas::ActualizaDetalleComprobante(prueba::documentoDe(f, c, *totales), lista, ...);

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/totales/clstotales.h"
#include "sales/formulario/documento_venta_armado.h"

namespace prueba {

inline Ventas::DocumentoVenta documentoDe(Ventas::EstadoVentas &f, const Ventas::EstadoCabecera &c,
                                          clsTotales &t)
{
    GrillaFlex tareas, articulos, otros;
    tareas.setCols(ColTarea::Columnas);
    articulos.setCols(ColArticulo::Columnas);
    otros.setCols(ColOtroConcepto::Columnas);
    return Ventas::armaDocumentoVenta(f, c, tareas, articulos, otros, t);
}

} // namespace prueba
