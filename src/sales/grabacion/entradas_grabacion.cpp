// The accounting stage of a save joined to the save's own working state.
#include "sales/grabacion/entradas_grabacion.h"

#include "sales/escritura/conciliaciones_venta.h"
#include "sales/escritura/recibo_contado.h"

namespace Ventas {

void EntradasGrabacion::enlazaAsiento(DocumentoMutual &mutual)
{
    // The entry of the invoiced mutual-aid vouchers, under a document of their own whose key the
    // document's own lines then name as their origin (read from it as it stands).
    documento.mutual = &mutual;
    if (!etapa.servicios.AsientoMutuales)
        etapa.servicios.AsientoMutuales = [this, &mutual](ADODB::Guion &lista) {
            EntradaAsientoMutuales m{g.documento,
                                     g.documento.totales.total,
                                     documento.chequeos.gPeriodoEjercicio,
                                     asiento.mMonedaCpte4,
                                     asiento.Cotiza,
                                     g.documento.encabezado.tipoBase};
            return GeneraAsientoMutuales(m, mutual, lista);
        };
    if (!g.servicios.etapas)
        g.servicios.etapas = this;
}

std::optional<ParadaAsiento> EntradasGrabacion::Asiento(ADODB::Guion &lista, bool Preparando)
{
    const EstadoGrabacion &w = g.w;
    asiento.AsientoEnCurso.IdMotivo = w.IdMotivoVta;
    documento.FacturaMutuales = g.mTieneMutuales;
    // A modification removes the stored document's entry before writing it again.
    etapa.Borrados.clear();
    if (g.documento.banderas.lanzamiento.mModificacionRemitos ||
        g.documento.banderas.lanzamiento.mModificacionFacturas) {
        const QString k = g.IdCargado.trimmed();
        etapa.Borrados.push_back({w.TC, k.mid(0, 4), k.mid(4, 8), k.mid(12, 1)});
    }
    // The type's entry flag, the currency and rate and the payments come with the stage run for
    // this save (and its receipt).
    return EtapaDeGrabacion(etapa, g, lista, Preparando);
}

std::optional<ModConciliaciones::Rechazo> EntradasGrabacion::ValidaCuentasConc(const ADODB::Guion &lista)
{
    const std::optional<ConciliacionesVenta> c = ConciliacionesDelPrograma();
    return c && c->ValidaGuion ? c->ValidaGuion(lista) : std::nullopt;
}

void EntradasGrabacion::EstadoRecepcion(ADODB::Guion &lista, const QString &TC, const QString &SucNroLetra)
{
    if (!estadoRecepcion.trimmed().isEmpty() && insertaEstado)
        insertaEstado(lista, TC, SucNroLetra, estadoRecepcion.trimmed(), cuentaRecepcion);
}

} // namespace Ventas
