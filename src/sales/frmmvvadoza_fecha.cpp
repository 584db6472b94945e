// The sales form's date, postal code, delivery trip and equipment fields: the widget-free branches
// joined to the form (the last date accepted and the cached customer balance of the document).
// The fiscal years and the delivery trips are not built yet: the fiscal period stays as loaded and
// only an empty trip box passes.
#include "sales/frmmvvadoza.h"

#include "sales/validacion/campo_valida.h"
#include "sales/validacion/rama_fecha.h"

void FrmMvVadoza::conectarFecha()
{
    ramasFecha = Ventas::RamasFecha::instalar(*validacion);
    ramasFecha->actualizaEstado = [this](Ventas::EstadoFecha &e) {
        e.mFechaAnterior = doc.mFechaAnterior;
        e.mSaldoCliente = doc.mSaldoConValoresPendientesTexto;
    };
    ramasFecha->devuelveEstado = [this](const Ventas::EstadoFecha &e) {
        doc.mFechaAnterior = e.mFechaAnterior;
        doc.mSaldoConValoresPendientesTexto = e.mSaldoCliente;
        mostrarEncabezado();
    };
}
