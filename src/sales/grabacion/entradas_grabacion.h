#pragma once
// What one save transaction takes, as the form hands it down when the operator saves: the sales
// document built once from the form (in GrabacionVentas), the form's grids and stock settings, its
// accounting stage and the save's own settings and routines (GrabacionVentas). The form's save attempts
// build it once per save block (a renumbering and the companion document change what it holds) and
// hand it to the save (Ventas::GrabaVenta): nothing in it calls back into the form.
//
//   auto en = std::make_shared<Ventas::EntradasGrabacion>(cmn);
//   en->g.documento = Ventas::armaDocumentoVenta(form); ...  // the form's one call
//   Ventas::GrabaVenta(en->g);                                // the form's save attempts

#include "sales/escritura/asiento_mutuales.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/grabacion_cpte.h"

#include <functional>
#include <memory>
#include <optional>

namespace Ventas {

struct EntradasGrabacion final : EtapasGrabacion {
    explicit EntradasGrabacion(ClsCmnCptes &comunes)
        : documento(g.documento.banderas.lanzamiento, g.documento, comunes, g.w), venta(asiento, documento),
          etapa(venta)
    {
    }
    EntradasGrabacion(const EntradasGrabacion &) = delete;
    EntradasGrabacion &operator=(const EntradasGrabacion &) = delete;

    EntornoDescargaStock descarga;
    // The save's settings, routines and results; its pointers name the members below, and the
    // accounting stage reads its document.
    GrabacionVentas g;
    // The accounting stage of this save (its routines point at these members).
    EstadoAsiento asiento;
    DocumentoAsiento documento;
    VentaAsiento venta;
    EtapaAsiento etapa;

    // A reception's status row: the status the document records (empty: none), under the
    // customer's account, written by insertaEstado (the form's ABM_Varios.InsertaEstado).
    QString estadoRecepcion, cuentaRecepcion;
    std::function<void(ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &IdComprobante,
                       const QString &IdEstado, const QString &Cuenta)>
        insertaEstado;

    // Joins the accounting stage to the save: the mutual-aid vouchers' entry (under `mutual`, the
    // form's mutual-aid document, which keeps the last one's key) and the save's stages (this
    // object: g.servicios.etapas). Routines a caller already set stay.
    void enlazaAsiento(DocumentoMutual &mutual);

    // The save's stages: the sale's entry and the receipt of a document paid on the spot, its
    // inputs taken from what the save's checks derive and from the document; the program's lock of
    // the finalised reconciliations (ConciliacionesDelPrograma; none installed: nothing refused);
    // the reception's status row.
    std::optional<ParadaAsiento> Asiento(ADODB::Guion &ListaDeSentencias, bool Preparando) override;
    std::optional<ModConciliaciones::Rechazo>
    ValidaCuentasConc(const ADODB::Guion &ListaDeSentencias) override;
    void EstadoRecepcion(ADODB::Guion &ListaDeSentencias, const QString &TC,
                         const QString &SucNroLetra) override;
};

} // namespace Ventas
