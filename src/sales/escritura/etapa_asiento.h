#pragma once
// The accounting stage of a sales document's save: the mutual-society entry, the sale's own entry
// with its balance check, the receipt entry of a cash sale with its own, the links that follow the
// entries, the cost-centre split of the entry lines and the bank-reconciliation lock. The save runs
// it twice: once to prepare, before its transaction opens (every check and the one dialog, the
// cost-centre split, run there), and once to store, with the document's number taken, into the
// script the transaction runs (the entry built again, the already-entered check made again on the
// number taken, the split chosen before written again for the entry's numbers without a dialog).
//
//   Ventas::EtapaAsiento e(venta);            // venta: the sale's entry inputs (asiento_venta_armado.h)
//   e.GeneraAsientoVadoza = true; e.servicios = serviciosDelPrograma;
//   if (const auto p = Ventas::EtapaAsientoVenta(e, borrador, true))   // before the transaction
//       ... show p->mensaje under p->titulo; the save ends
//   ...                                                                 // number taken
//   if (const auto p = Ventas::EtapaAsientoVenta(e, ListaDeSentencias, false))
//       ... roll back
//   // e.SentenciasCCosto: the cost-centre statements for the head of the batch; e.TCNumeracion the type
//
// Nothing is executed here; every stop leaves the database as it was. The header field CONCEPTO is
// never changed: the entry's concept is a value of the save (EstadoAsiento::Concepto).

#include "platform/servicios.h"
#include "sales/escritura/asiento_venta_armado.h"
#include "sales/escritura/recibo_contado.h"

namespace Ventas {

// The rows of an entry that a modification deletes before it writes the document again.
struct AsientoBorrado {
    QString TC, Sucursal, Numero, Letra;
};

// Routines of other subsystems the stage calls; an unset one does nothing (a check passes).
struct ServiciosEtapaAsiento {
    // GeneraAsientoMutuales: appends the entry of the mutual-society amounts; the storing
    // run only (it takes the mutual-aid document's number). A stop of its own ends the save.
    std::function<std::optional<ParadaAsiento>(ADODB::Guion &ListaDeSentencias)> AsientoMutuales;
    // ArmaAsientoCobranza: the receipt entry of a cash sale, through the entry writer (its lines
    // count in the entry totals and the trace); a stop of its own ends the save. Unset: the
    // program's receipt (recibo_contado.h) when EtapaAsiento::recibo names the form, else none.
    std::function<std::optional<ParadaAsiento>(ADODB::Guion &ListaDeSentencias)> ArmaAsientoCobranza;
    // The links appended after the entries: the vouchers of a credit note, invoiced work-order
    // tasks, work-order applications.
    std::function<void(ADODB::Guion &ListaDeSentencias)> Vinculos;
    // ClsCCosto.HayCuentasCC: whether a line uses an account with a cost-centre distribution.
    std::function<bool(const std::vector<LineaAsientoEscrita> &Lineas)> HayCuentasCC;
    // ClsCCosto.SCriptCCosto: shows the cost-centre dialog for the lines (sequences numbered, no
    // current cost centre) and returns the split as cost-centre statements with their values bound,
    // or none when the operator cancelled.
    std::function<std::optional<ADODB::Guion>(const std::vector<LineaAsientoEscrita> &Lineas,
                                              bool NumerarSecuencia, const ADODB::Guion &CCostoActual)>
        SCriptCCosto;
    // The split chosen in the dialog written again for the lines as numbered when storing, without
    // the dialog, as statements with their values bound. Unset: no split is written.
    std::function<ADODB::Guion(const ADODB::Guion &Reparto, const std::vector<LineaAsientoEscrita> &Lineas)>
        ReescribeCCosto;
    // ModConciliaciones.ValidaCuentasConc: false when a line or a delete falls into a finished bank
    // reconciliation of its account; it told the operator which.
    std::function<bool(const std::vector<LineaAsientoEscrita> &Lineas,
                       const std::vector<AsientoBorrado> &Borrados)>
        ValidaCuentasConc;
};
KD_SERVICIOS(ServiciosEtapaAsiento, AsientoMutuales, Vinculos, HayCuentasCC, SCriptCCosto, ValidaCuentasConc)

// The stage's inputs, and what it keeps between its two runs.
struct EtapaAsiento {
    explicit EtapaAsiento(VentaAsiento &v) : venta(v) {}
    VentaAsiento &venta; // the sale's entry; venta.s the entry state, venta.d.f the header

    bool GeneraAsientoVadoza = false;     // the type makes a sales entry
    bool mTienePagos = false;             // paid on the spot: a receipt entry follows
    QString IdComprobante;                // point of sale, number and letter of the document
    ReciboContado recibo;                 // the receipt of a document paid on the spot
    std::vector<AsientoBorrado> Borrados; // a modification's deletes of stored entries
    ServiciosEtapaAsiento servicios;

    // Out: the type of the number sequence, four characters (the save goes on with it).
    QString TCNumeracion;
    // The split the operator chose in the preparing run, as the dialog returned it (none: empty).
    ADODB::Guion ScriptCCosto;
    // Out: the storing run's cost-centre statements for the head of the batch, that split written
    // for the entry's numbers (none without a split).
    ADODB::Guion SentenciasCCosto;
};

// Runs the stage into ListaDeSentencias. Preparando: the run before the transaction, with the
// cost-centre dialog and the reconciliation lock; otherwise the storing run. Returns the stop of
// the save with its message (an unbalanced entry, the cost-centre dialog cancelled, the
// reconciliation lock with an empty text after the lock's own message, any stop of the entry).
std::optional<ParadaAsiento> EtapaAsientoVenta(EtapaAsiento &e, ADODB::Guion &ListaDeSentencias,
                                               bool Preparando);

// One run of the stage as the save runs it (EtapasGrabacion::Asiento): the document's key is the
// number the save holds in the document; the storing run puts the cost-centre statements
// (SentenciasCCosto) at the head of the script.
std::optional<ParadaAsiento> EtapaDeGrabacion(EtapaAsiento &e, ADODB::Guion &ListaDeSentencias,
                                              bool Preparando);

} // namespace Ventas
