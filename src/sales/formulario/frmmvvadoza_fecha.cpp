// The sales form's date, postal code, delivery trip and equipment fields: the widget-free branches
// joined to the form (the last date accepted and the cached customer balance of the document). The
// fiscal period follows the document date from the company's fiscal years, both when the date is
// accepted and when the document is saved (its entry's period). The trip box takes a trip of the
// delivery runs that is in force.
#include "document/contabilidad/modglobal_ejercicio.h"
#include "document/pendientes/repartos.h"
#include "sales/formulario/frmmvvadoza_interno.h"

#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/rama_fecha.h"

void FrmMvVadoza::conectarFecha()
{
    ramasFecha = Ventas::RamasFecha::instalar(*validacion);
    const auto periodo = [](const QString &fecha) { return ModGlobal::ObtienePeriodoEjercicio(fecha); };
    ramasFecha->servicios.ObtienePeriodoEjercicio = periodo;
    ramasFecha->servicios.ValidaReparto = &Repartos::ValidaReparto;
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
