#pragma once
// The save of a sales document as one transaction (ActualizarDatos), in two passes so that no
// question waits while a lock is held. The preparation pass, with no transaction open, runs every
// step that may ask or stop (the checks, the entry stage preparing) and writes nothing. The storing
// pass is one transaction on the main connection: the document takes its number under the books'
// lock, the writers collect the save script (header row and its follow-ups, article lines, task
// lines, reservations, the entry, the proforma's retirement, the account balance, the origin
// document's finalisation, the credit row, a reception's status row; in a modification mode the
// deletes of the stored document first), the script runs statement after statement, the number is
// recorded, an electronic document gets its authorisation code (kept in the record of granted
// answers, and its statements run), and everything commits together. The first failure rolls all
// of it back before the operator is told. The passes run on the document kit's save pipeline
// (document/grabacion/grabacion_documento.h). After the commit: the prepared order finished, the
// replay on the point-of-sale server, the central copy and the printing (tras_grabar.h).
//
//   Ventas::GrabacionVentas g;
//   g.documento = Ventas::armaDocumentoVenta(form);  // the document, built once from the form
//   g.reservas = true; g.descarga = &entornoDescarga; g.tras = &estadoTrasGrabar;
//   g.operador = &operador;                          // what the checks and the save ask
//   Ventas::InstalaReglasGrabacion(g.servicios);      // sales/grabacion/reglas_grabacion.h
//   g.armado.servicios = &Ventas::reglasArmado();
//   g.servicios.etapas = &etapas;                    // the entry, reconciliations, reception row
//   const Ventas::ResultadoGrabacion r = Ventas::GrabaVenta(g);
//   if (r.renumerar) ...                           // the number was taken meanwhile: number again
//   else if (!r.grabado) ...                       // not stored; the operator was told why
//   if (r.numeroTomado)                            // the form shows the number taken
//       Ventas::MuestraNumero(estado, r.numero);

#include "accounting/conciliaciones/modconciliaciones.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/documento_venta.h"
#include "sales/escritura/aplicaciones_cpte.h"
#include "sales/escritura/armado_script.h"
#include "sales/escritura/cabecera_cpte.h"
#include "sales/escritura/cuentas_venta.h"
#include "sales/escritura/descarga_stock.h"
#include "sales/escritura/observador_grabacion.h"
#include "sales/escritura/operador_grabacion.h"
#include "sales/escritura/renglones_cpte.h"
#include "sales/escritura/reservas_cpte.h"
#include "sales/escritura/resultado_chequeos.h"
#include "sales/escritura/tras_grabar.h"
#include "sales/lineas/credito_ventas.h"

#include <chrono>
#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

namespace Ventas {

// The form's three line grids, which the save's checks and its other-concept, chequebook and stock
// steps read (the line writers read the document's lines).
struct GrabacionVentas;

// The answer the tax agency gave an electronic document: its type, key, authorisation code (CAE)
// and the code's due date; and what the record of granted answers tells the document by: the
// issuer's CUIT, the agency's voucher type code, point of sale, number, date, total, currency and
// receiver (einvoice/preparacion_fc.h).
struct AutorizacionElectronica {
    QString TC, IdComprobante, CAE, VtoCAE;
    QString Cuit, TipoCbte, Sucursal, Numero, Fecha, Total, Moneda, Receptor;
};

// The currency and rate an electronic request stated for its document; empty code: none stated.
struct MonedaAutorizada {
    QString codigo;
    double cotizacion = 0;
};

// The tax agency as the save asks it for an electronic document: the access ticket before the
// transaction and the document's code inside it. Its one implementation is the program's, the
// e-invoice client's calls on the document being saved (Ventas::agenciaDelPrograma(),
// autorizacion_electronica.h), which the save takes when none is given (ServiciosFacturaElectronica::
// agencia null); tests script the agency with prueba::AgenciaDePrueba (tests/sales/agencia_prueba.h).
//
//   g.servicios.electronica.agencia = &agenciaSimulada;  // null: the program's
//   Ventas::GrabaVenta(g);
class AgenciaElectronica {
public:
    virtual ~AgenciaElectronica() = default;
    // Before the transaction of an electronic document: a valid access ticket stored, so that the
    // request inside the transaction needs no login; the service is the document's (its type and
    // letter: the export one for "E"). Empty, or why this workstation can have no ticket (it lacks
    // the installation key: the text names its file), which stops the save with that message; other
    // failures are passed over (the request inside the transaction reports them).
    virtual QString AseguraTicketAcceso(const DocumentoVenta &d) = 0;
    // PreparaFCElectronica: asks the tax agency for the code of d, just written (its rows are read
    // inside the save's open transaction), giving up after Limite; Aplicado is the invoice a note
    // applies to. Granted: SqleFC holds the statements that record the code and Otorgada the
    // answer. Refused: SqleFC empty and Mensaje the agency's reason ("ERROR EN LA NUMERACION..."
    // when it expects another number). Moneda receives the currency and rate the request stated
    // (left alone when it stated none).
    virtual void PreparaFCElectronica(const DocumentoVenta &d, const QString &Aplicado, ADODB::Guion &SqleFC,
                                      QString &Mensaje, AutorizacionElectronica &Otorgada,
                                      MonedaAutorizada &Moneda, std::chrono::milliseconds Limite) = 0;
    // After the agency refused the number it was asked for: the book counter brought in line with
    // its last authorised number (ModFacturacionElectronica.VerificaNumeracionAFIP), so that the
    // save under a new number asks for the one it expects.
    virtual void VerificaNumeracionAFIP() = 0;
    // After any other refusal: the window of the agency's messages shown (not modal), or hidden in
    // the automatic mode.
    virtual void MuestraMensajes(bool Mostrar) = 0;
    // The record of granted answers, kept outside the save's transaction and written (durably)
    // before its commit: a code the agency granted to a document that then was not stored is never
    // lost, and the next save of that document takes it. A failure to write raises ErrorVB.
    virtual void RegistraAutorizacionOtorgada(const AutorizacionElectronica &Otorgada) = 0;
    // Right after the transaction of an electronic document ended, committed or rolled back: what
    // the e-invoice routines kept for it (an access ticket obtained inside it, on SQLite). Failures
    // are passed over.
    virtual void FinTransaccion() = 0;
};

// The electronic invoicing of the save.
struct ServiciosFacturaElectronica {
    // The agency asked (above); null, as the program leaves it: the program's.
    AgenciaElectronica *agencia = nullptr;
};

// Installation values of the save: whether this is the fiscal-sales edition of the program (where a
// duplicate number of an invoice, ticket or note is an error to show, not a number to take again),
// and how long the electronic authorisation may take before it counts as refused. The program sets
// them at start from its configuration (hook "Ventas::instalacionGrabacion"); where none were set the
// save takes the defaults below, and once hooks are required that is an error naming the hook.
struct InstalacionGrabacion {
    bool EdicionVentasFiscal = false;
    std::chrono::milliseconds LimiteAutorizacion = std::chrono::seconds(120);
};
void fijarInstalacionGrabacion(const InstalacionGrabacion &valores);
const InstalacionGrabacion &instalacionGrabacion();

// The working state of one save, rebuilt by every run: what the checks derive from the form and
// the flags of the document type that decide which statements are written (those the receipt's
// stage reads among them, ResultadoChequeos).
struct EstadoGrabacion : ResultadoChequeos {
    QString IdComprobante; // point of sale, number and letter as the header shows them
    QString FechaCpte;
    QString TC;      // the document type (trimmed code)
    QString CondIVA; // four-character forms of the VAT condition and the sales motive
    QString IdMotivoVta;
    QString Cuenta, CondVta;
    QString AP_IdComprobante;            // the applied document's key (its type: AP_TC)
    ADODB::Sentencia SqlCreditoExcedido; // the credit-limit audit row, stored with the document
    QString gCpteAsociado;               // the invoice an electronic note applies to, for its authorisation
    bool EsDebito = false;
    bool FacturacionRemitos = false, FacturacionPedidos = false, FacturacionOTS = false;
    // The storing pass: the transaction is open; the electronic authorisation's statements, its
    // refusal reason, the answer granted and why the record of granted answers could not be written.
    bool TransaccionAbierta = false;
    ADODB::Guion SqleFC;
    QString Mensaje;
    AutorizacionElectronica Otorgada;
    QString RegistroFallido;
};

// The checks a sales save runs on its inputs before anything is written, each reading the document
// being saved (its customer, sale condition, key, warehouse and applied document), never the form's
// boxes. Their one implementation is the program's rules (Ventas::ReglasGrabacion,
// sales/grabacion/reglas_grabacion.h), which the sales form installs (InstalaReglasGrabacion); a save
// with none (ServiciosGrabacion::chequeos null) lets every check pass and files its entry under
// period 0. Tests script them with prueba::ChequeosDePrueba (tests/sales/chequeos_prueba.h).
//
//   Ventas::InstalaReglasGrabacion(g.servicios);   // g.servicios.chequeos: the program's rules
//   Ventas::GrabaVenta(g);
class ChequeosVenta {
public:
    virtual ~ChequeosVenta() = default;
    // The credit limit on the save's inputs (its document, the customer's balance read through
    // g.credito, and the flags the form handed down with them), the operator told and asked through the
    // save's: false stops the save; SqlCreditoExcedido receives the credit row that is stored with the
    // document; mErrorValidacion is the negation. It leaves what it found in g.mCredito and the
    // authorisation reason in g.documento.motivoAutorizacion.
    virtual bool FiltroCreditoExcedido(GrabacionVentas &g, ADODB::Sentencia &SqlCreditoExcedido,
                                       bool &mErrorValidacion) = 0;
    // The pre-save checks on the same inputs (the authorisation key among them): false stops the
    // save, and Mensaje is shown.
    virtual bool ValidacionesPrevias(const GrabacionVentas &g, QString &Mensaje) = 0;
    // ValidaCondCpraFinal: false (or lHayError) stops the save; it told the operator.
    virtual bool ValidaCondCpraFinal(const DocumentoVenta &d, const QString &TC, const QString &CondVta,
                                     bool &lHayError, OperadorGrabacion &operador) = 0;
    // ValidacionesFactura with SoloValida: the applied invoice of an electronic note exists; false
    // refuses, with Mensaje saying why. By default (the program's): the invoice check's own look-up
    // of the applied key (Ventas::FacturaAplicadaExiste), which reads no line; a save with no checks
    // looks it up the same way.
    virtual bool ValidacionesFactura(QString &Mensaje, const QString &Sucursal, const QString &Numero,
                                     const QString &Letra, ADODB::Recordset &rs, bool SoloValida);
    // ModGlobal.ObtienePeriodoEjercicio: the fiscal period of the document date.
    virtual int ObtienePeriodoEjercicio(const QString &Fecha) = 0;
};

// The stages of other subsystems that a sales save runs as its own steps: the accounting stage,
// the lock of the finalised reconciliations over the whole script, and a reception's status row.
// The program's are the save's entries (Ventas::EntradasGrabacion, sales/grabacion/
// entradas_grabacion.h), which the sales form builds for each save; a save with none
// (ServiciosGrabacion::etapas null) writes no entry, closes no reconciliation and adds no status
// row. Tests script them with prueba::EtapasDePrueba (tests/sales/etapas_prueba.h).
//
//   auto en = std::make_shared<Ventas::EntradasGrabacion>(cmn);  // the program's, for one save
//   en->g.servicios.etapas = en.get();
class EtapasGrabacion {
public:
    virtual ~EtapasGrabacion() = default;
    // The accounting stage (the sale's entry and what follows it, etapa_asiento.h): first with
    // Preparando before the transaction, on a draft script, where it may ask the operator; then,
    // with the number taken, into the save's script after the reservations, when the type makes a
    // sales entry (EstadoGrabacion::GeneraAsientoVadoza) or the document was paid on the spot (its
    // receipt's entry). A stop ends the save; its message is shown once no lock is held.
    virtual std::optional<ParadaAsiento> Asiento(ADODB::Guion &ListaDeSentencias, bool Preparando) = 0;
    // ModConciliaciones.ValidaCuentasConc over the whole script, in the transaction once the script
    // is assembled and before it runs, silently: a refusal rolls back, then its message is shown,
    // and nothing is stored.
    virtual std::optional<ModConciliaciones::Rechazo>
    ValidaCuentasConc(const ADODB::Guion &ListaDeSentencias) = 0;
    // A reception's status row (the reception subsystem), last in the script; nothing when the
    // document comes from no reception.
    virtual void EstadoRecepcion(ADODB::Guion &ListaDeSentencias, const QString &TC,
                                 const QString &SucNroLetra) = 0;
};

// The checks of the sales form and the stages of subsystems built apart, as the save calls them.
struct ServiciosGrabacion {
    // The checks above; null: none (every one passes, period 0).
    ChequeosVenta *chequeos = nullptr;
    // The applied-invoice prompt's form (FrmFiltroOCPend); unset: the installed one.
    MostrarFiltroOCPend mostrarFiltroOCPend;
    // The stages above; null: none.
    EtapasGrabacion *etapas = nullptr;
    // The authorisation of electronic documents.
    ServiciosFacturaElectronica electronica;
};

// What the save reads and leaves: its document, settings and routines, and its outcome.
struct GrabacionVentas {
    // The document being saved, built from the form; the save writes its number into it (and the
    // due date of the document date when it has none).
    DocumentoVenta documento;
    bool reservas = false;                    // the reservations written and a prepared order finished
    EntornoDescargaStock *descarga = nullptr; // the stock decision's settings; null: the program's
    EstadoTrasGrabar *tras = nullptr;         // after the commit; null: nothing after it
    ServiciosGrabacion servicios;
    // The logged-in user's own warehouses (ModGlobal.ObtieneDepositosUsuario), read by the
    // pre-save checks when the default one is not found; unset: none.
    std::function<QString()> ObtieneDepositosUsuario;
    // The customer look-ups the credit rule reads (its row and its balance); unset ones: no
    // customer, balance 0. mLimiteSinCheques: the balance leaves the pending cheques out.
    ServiciosCredito credito;
    bool mLimiteSinCheques = false;
    // Out: what the credit rule found (none: it did not run).
    std::optional<ResultadoCredito> mCredito;

    bool mEnComodato = false;             // a loan launch mode
    bool mModoFacturaElectronica = false; // the electronic-invoice launch mode: every document asks
                                          // for its authorisation
    // Settings and flags of the form that the type rules read.
    bool mUsaFacturaProformaSinRegistracion = false; // a proforma posts no entry
    bool mDesdeRemitoReparto = false;                // made from a delivery-run note: no commitment question
    // What the credit rule reads of the form: the "notice only" setting, a launch mode that modifies
    // a stored delivery note or invoice (no credit checked), and the whole document validated by
    // program (the notices under the key policy are not shown).
    bool mLimiteCreditoSoloAviso = false;
    bool mModificaCpteGrabado = false;
    bool mValidandoDocumento = false;
    // What the pre-save checks read of the form: an electronic type, the default stock reason and
    // the caption of the default destination.
    bool mEsElectronica = false;
    QString mMotivoStockDefault, mLblDestinoDefault;
    // The pending supplier-return note of a returning delivery note: its statements with their values
    // bound, a text value holding "@NNNNNN@" where its number goes and one that is "@AAAAAA@" where its
    // entry number goes (any case), and its point of sale and letter. The save numbers it in its
    // transaction, sets those values in its own copy and leaves number and entry number here (the
    // entry number with a leading blank, " 123"); the script keeps its placeholders.
    ADODB::Guion mScriptNCPE;
    QString mNCPESucursal, mNCPENumero, mNCPELetra, mNCPEAsiento;
    // The script's notes, links and routines of subsystems built apart (armado_script.h).
    ArmadoScript armado;
    // Out: the document's other concepts hold mutual-society vouchers, invoiced with it.
    bool mTieneMutuales = false;
    QString IdCargado; // modification modes: the identifier the document was loaded with
    // The complement of the document picked from the pending documents; cleared after the save.
    QString mIdComplementoOrigen;
    // The receipt of the document's payments, printed after it.
    QString AstSuc, AstNro, AstLetra;

    // Out: the save's outcome, set when the document was not stored (see ActualizarDatos); the
    // checks, the writers and the steps after the commit set it, never the form's header state.
    bool mHayError = false;
    // Out: the number was taken meanwhile (set with mHayError), the form numbers again.
    bool mRenumerar = false;
    // Out: a number was taken from the books and set in documento.numero (it stays taken when a
    // later step failed); the form shows it in its header boxes (MuestraNumero) once the save returns.
    bool mNumeroTomado = false;
    // Out: the article lines with no quantity were left out of the document (its script was
    // assembled); the form blanks them in its grid once the save returns (LimpiarGrid).
    bool mLineasSinCantidadQuitadas = false;
    // A check refused (set by the credit filter); no printing after a save with it set.
    bool mErrorValidacion = false;
    // The currency of the document (multi-currency: the combo's, at its rate of the document date;
    // otherwise "   1" at 1, mMonedaCpte and mCotizacionCpte left as they were).
    Moneda Cotiza = Moneda::desdeTexto(QStringLiteral("1"));
    QString mMonedaCpte, mMonedaCpte4 = QStringLiteral("   1");
    Moneda mCotizacionCpte = Moneda::desdeTexto(QStringLiteral("1"));
    // Out: the currency and rate the electronic authorisation stated for the document (empty: none
    // stated); the form takes them as the document's once the save returns.
    QString mMonedaAutorizada;
    double mCotizacionAutorizada = 0;
    // The type and identifier of the document being saved.
    QString mCpteGrabacionTC, mCpteGrabacionId;
    EstadoGrabacion w; // the working state of the last run
    // The identifier stored, and the batch as it ran (empty when nothing ran).
    QString SucNroLetra;
    QString Lote;
    ADODB::Guion Guion; // the statements of that batch

    // Who watches the save between its steps (observador_grabacion.h); null, as the program
    // leaves it: nobody.
    ObservadorGrabacion *observador = nullptr;

    // Who is asked and told along the save (its checks' refusals, the failures told after the
    // rollback, the electronic refusal); null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;
    OperadorGrabacion &Operador() const { return operador ? *operador : operadorSinFormulario(); }
};

// Saves the document g holds. g.mHayError tells the outcome (the result is its negation): set when
// the document was not stored (a check refused, the numbering, a statement, the authorisation or the commit
// failed; nothing is written then but the AUX_ERR row and action row of the failure) or a step after the
// commit failed; with g.mRenumerar when the number was found taken (the key stored meanwhile, the
// code already granted, the agency expecting another number), to be saved again under a new one.
// The number allocated is set in g.documento.numero, where the writers read it, with
// g.mNumeroTomado (also when a later step failed); the save writes no header box. In a
// modification mode (mModificacionRemitos, -Pedidos, -Facturas, -Recepcion) the key is the
// document's and nothing is allocated or recorded.
bool ActualizarDatos(GrabacionVentas &g);

// What a save gives back to the form, the only thing it takes from it: whether the document was
// stored, whether it must be saved again under a new number, the number it holds (and whether the
// save took it from the books, to be shown), the article lines without quantity it left out (the
// form blanks them), the currency the electronic authorisation stated (empty: none) and the picked
// document's complement as it stands after the save.
struct ResultadoGrabacion {
    bool grabado = false;
    bool renumerar = false;
    NumeroVenta numero;
    bool numeroTomado = false;
    bool lineasSinCantidadQuitadas = false;
    QString monedaAutorizada;
    double cotizacionAutorizada = 0;
    QString idComplementoOrigen;
    // What the credit rule found (none: it did not run) and the authorisation reason it left.
    std::optional<ResultadoCredito> credito;
    QString motivoAutorizacion;
};
// The result of the save that just ran on g.
ResultadoGrabacion ResultadoDe(const GrabacionVentas &g);
// ActualizarDatos and its result.
ResultadoGrabacion GrabaVenta(GrabacionVentas &g);

// FEExisteCpte: the document already has an authorisation row (V_MV_CPTE_ELECTRONICOS),
// looked for with bound values. A failing query raises.
bool FEExisteCpte(const QString &TC, const QString &IdComprobante);

} // namespace Ventas
