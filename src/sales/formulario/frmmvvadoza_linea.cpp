// The article line recalculation joined to the sales form: the price, dimension and quantity cells
// and the article code cell recalculate the current line through it, and a lumber-yard line gets
// its equivalent quantity after each recalculation that stands.
#include "document/stock/stock_precio.h"
#include "document/totales/clstotales.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/lineas/celdas_precios.h"
#include "sales/lineas/linea_articulo.h"
#include "sales/lineas/rama_articulo.h"
#include "startup/carga_configuracion.h"

// Builds the line recalculation and hangs it on the callbacks of the price cells and of the code
// cell, so that both end in the same object. validacion and ramasPrecios are dereferenced
// unchecked and must exist before this call.
void FrmMvVadoza::conectarLineaArticulo(Ventas::RamasArticulo &ramas)
{
    lineaArticulo = std::make_shared<Ventas::LineaArticulo>(*validacion, ramasPrecios->lineas);
    lineaArticulo->servicios.MuestraImporteBarra = [this](const QString &importe) {
        if (!StatB)
            return;
        totales->MuestraImporte(importe, &StatB->barra());
        StatB->refrescar();
    };
    // The callbacks below hold their own copy of this lambda, so it outlives this function; it
    // captures only the form.
    const auto recalcula = [this](bool largo, Ventas::ControlValidado *editor, const QString &campo) {
        lineaArticulo->RecalculaLineaArticulo(largo, editor, campo);
        // With mHayError set, the equivalent quantity keeps its previous value.
        if (ModGlobal::gMaderera && !estado.mHayError)
            lineaArticulo->CalculaCantidadEquivalente(largo);
    };
    ramasPrecios->servicios.RecalculaLineaArticulo = [this, recalcula](bool largo, const QString &texto) {
        // The wrapper lives on the stack for this one call, so the recalculation must not keep its
        // address.
        Ventas::ControlEditor editor(area.txtEdit2);
        recalcula(largo, &editor, texto);
    };
    ramasPrecios->servicios.CalculaImportesLineaArticulo = [this](bool bandera) {
        lineaArticulo->CalculaImportesLineaArticulo(bandera);
    };
    // The code cell has no editor to hand over: it passes a null pointer and an empty field name.
    ramas.servicios.RecalculaLineaArticulo = [recalcula] { recalcula(false, nullptr, QString()); };
    ramas.servicios.CalculaImportesLineaArticulo = [this] {
        lineaArticulo->CalculaImportesLineaArticulo(false);
    };
    ramas.servicios.ConviertePrecioEquivalencia = [](double precio, const QString &operador,
                                                     double coeficiente) {
        return Stock::ConviertePrecioEquivalencia(Moneda::desdeDouble(precio), operador, coeficiente)
            .aDouble();
    };
}
