#pragma once
// The save of a sales document as one transaction (ActualizarDatos). The checks that may ask the
// operator run first, with no transaction open; then, in one transaction on the main connection,
// the document takes its number under the books' lock, the writers collect the save script (header
// row and its follow-ups, article lines, task lines, reservations, the proforma's retirement, the
// account balance, the origin document's finalisation, the credit row, a reception's status row;
// in a modification mode the deletes of the stored document first), the script runs statement after
// statement in that transaction, the number is recorded and everything commits together. The first failure
// rolls all of it back. After the commit: the prepared order finished, the replay on the point-of-sale
// server, the central copy and the printing (tras_grabar.h).
//
//   Ventas::GrabacionVentas g;
//   g.cabecera = &estadoCabecera; g.totales = totales.get(); g.renglones = &estadoRenglones;
//   g.reservas = &estadoReservas; g.descarga = &entornoDescarga; g.tras = &estadoTrasGrabar;
//   g.servicios.ValidacionesPrevias = [&](QString &m) { return form.ValidacionesPrevias(m); };
//   Ventas::ActualizarDatos(estado, g);
//   if (estado.mHayError && g.mRenumerar) ...     // the number was taken meanwhile: number again
//   // saved: the header boxes show the stored point of sale, number and letter

#include "platform/ado.h"
#include "platform/moneda.h"
#include "sales/escritura/aplicaciones_cpte.h"
#include "sales/escritura/cabecera_cpte.h"
#include "sales/escritura/cuentas_venta.h"
#include "sales/escritura/descarga_stock.h"
#include "sales/escritura/renglones_cpte.h"
#include "sales/escritura/reservas_cpte.h"
#include "sales/escritura/tras_grabar.h"
#include "sales/frmmvvadoza_estado.h"

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

class clsTotales;

namespace Ventas {

// The working state of one save, rebuilt by every run: what the checks derive from the form and
// the flags of the document type that decide which statements are written.
struct EstadoGrabacion {
    bool ArtExentoaNoGrav = false; // the articles' non-taxed net goes to the exempt VAT-book column
    QString IdComprobante;         // point of sale, number and letter as the header shows them
    QString FechaCpte;
    QString TC;      // the document type (trimmed code)
    QString CondIVA; // four-character forms of the VAT condition and the sales motive
    QString IdMotivoVta;
    QString DescMotivo;
    QString Cuenta, CondVta;
    QString AP_TC, AP_IdComprobante; // the applied document
    QString SqlCreditoExcedido;      // the credit-limit audit row, stored with the document
    int gPeriodoEjercicio = 0;       // fiscal period of the document date
    QString gCpteAsociado;           // the invoice an electronic note applies to, for its authorisation
    bool DescargaStock = true, GeneraAsientoVadoza = false, AfectaLibroDeIVA = true, EsDebito = false;
    bool FacturacionRemitos = false, FacturacionPedidos = false, FacturacionOTS = false;
};

// The checks of the sales form and the writers of subsystems built apart, as the save calls them.
// An unset check lets the save go on; an unset writer appends nothing.
struct ServiciosGrabacion {
    // FrmMvVadoza.FiltroCreditoExcedido: false stops the save; SqlCreditoExcedido receives the
    // credit row that is stored with the document.
    std::function<bool(QString &SqlCreditoExcedido)> FiltroCreditoExcedido;
    // FrmMvVadoza.ValidacionesPrevias: false stops the save, and Mensaje is shown.
    std::function<bool(QString &Mensaje)> ValidacionesPrevias;
    // FrmMvVadoza.ValidaCondCpraFinal: false (or lHayError) stops the save; it told the operator.
    std::function<bool(const QString &TC, const QString &CondVta, bool &lHayError)> ValidaCondCpraFinal;

    // FrmMvVadoza.ValidacionesFactura with SoloValida: the applied invoice of an electronic note
    // exists; it refuses by setting the form's mHayError and writing Mensaje. Unset: the save looks
    // for an invoice-like document (FC, TKFC, TK, FP) of that key itself.
    std::function<void(QString &Mensaje, const QString &Sucursal, const QString &Numero, const QString &Letra,
                       ADODB::Recordset &rs, bool SoloValida)>
        ValidacionesFactura;
    // ModGlobal.ObtienePeriodoEjercicio: the fiscal period of the document date. Unset: 0.
    std::function<int(const QString &Fecha)> ObtienePeriodoEjercicio;
    // The applied-invoice prompt's form (FrmFiltroOCPend); unset: the installed one.
    MostrarFiltroOCPend mostrarFiltroOCPend;
    // The accounting stage (the sale's entry and what follows it, etapa_asiento.h): first with
    // Preparando before the transaction, on a draft script, where it may ask the operator; then,
    // with the number taken and in the header boxes, into the save's script after the reservations, when
    // the type makes a sales entry (EstadoGrabacion::GeneraAsientoVadoza).
    // A stop ends the save; its message is shown once no lock is held. Unset: no entry.
    std::function<std::optional<ParadaAsiento>(QStringList &ListaDeSentencias, bool Preparando)> EtapaAsiento;
    // A reception's status row (the reception subsystem), last in the script.
    std::function<void(QStringList &ListaDeSentencias, const QString &TC, const QString &SucNroLetra)>
        EstadoRecepcion;
};

// What the save reads and leaves besides the form's header state.
struct GrabacionVentas {
    EstadoCabecera *cabecera = nullptr;       // delivery state of the header row (required)
    const clsTotales *totales = nullptr;      // the totals as the last totalling left them (required)
    EstadoRenglones *renglones = nullptr;     // grids of the line writers (required)
    EstadoReservas *reservas = nullptr;       // reservations; null: none written or finished
    EntornoDescargaStock *descarga = nullptr; // the stock decision's settings; null: the program's
    EstadoTrasGrabar *tras = nullptr;         // after the commit; null: nothing after it
    ServiciosGrabacion servicios;

    bool mEnComodato = false; // a loan launch mode
    // Settings and flags of the form that the type rules read.
    bool mUsaFacturaProformaSinRegistracion = false; // a proforma posts no entry
    bool mDesdeRemitoReparto = false;                // made from a delivery-run note: no commitment question
    QString mScriptNCPE; // the pending supplier-return note of a returning delivery note
    QString IdCargado;   // modification modes: the identifier the document was loaded with
    // The complement of the document picked from the pending documents; cleared after the save.
    QString mIdComplementoOrigen;
    // The receipt of the document's payments, printed after it.
    QString AstSuc, AstNro, AstLetra;

    // Out: the number was taken meanwhile (set with mHayError), the form numbers again.
    bool mRenumerar = false;
    // A check refused (set by the credit filter); no printing after a save with it set.
    bool mErrorValidacion = false;
    // The currency of the document (multi-currency: the combo's, at its rate of the document date;
    // otherwise "   1" at 1, mMonedaCpte and mCotizacionCpte left as they were).
    Moneda Cotiza = Moneda::desdeTexto(QStringLiteral("1"));
    QString mMonedaCpte, mMonedaCpte4 = QStringLiteral("   1");
    Moneda mCotizacionCpte = Moneda::desdeTexto(QStringLiteral("1"));
    // The type and identifier of the document being saved.
    QString mCpteGrabacionTC, mCpteGrabacionId;
    EstadoGrabacion w; // the working state of the last run
    // The identifier stored, and the batch as it ran (empty when nothing ran).
    QString SucNroLetra;
    QString Lote;

    // The pending supplier-return note's key and entry number as its dialog left them (mScriptNCPE
    // holds its statements).
    QString mSucNCPE, mNroNCPE, mLetraNCPE, mAsientoNCPE;
};

// Saves the document of the form. f.mHayError tells the outcome: set when a check refused, the
// numbering or a statement failed (nothing is written then but the AUX_ERR row of a failed
// statement), with g.mRenumerar when the key was found taken. The header boxes SUCURSAL, NUMERO and
// LETRA take the number allocated; in a modification mode (mModificacionRemitos, -Pedidos, -Facturas,
// -Recepcion) the key comes from them and nothing is allocated or recorded.
void ActualizarDatos(EstadoVentas &f, GrabacionVentas &g);

} // namespace Ventas
