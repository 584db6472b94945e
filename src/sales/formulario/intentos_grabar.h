#pragma once
// The form's save command, its last stretch, without its widgets: the form caption every command
// refreshes, the decision to finalise the applied order note, the save attempts with the renumbering
// of a document whose number was taken meanwhile, the save block (the document built by the form once
// per block, its final prices converted on the document itself, handed to the save, Ventas::GrabaVenta,
// whose result the form takes),
// the companion document some types generate on save,
// what follows a successful save (order lock, credit application, printing of electronic
// documents, e-mail, automatic mode, the next blank document, the point-of-sale follow-up, the
// restart after a number of documents) and the common tail every road of the command ends in.
//
//   Ventas::EstadoIntentos e;                 // the form's flags, filled for each run
//   e.pAceptar = &pAceptar; e.mPreciosFinales = ajustes.mPreciosFinales; ...
//   IntentosFormulario si(form);              // the form's routines (Ventas::ServiciosIntentos)
//   Ventas::IntentosGrabar intentos(e, si);   // each block: si.Transaccion on si.Documento's
//   // ServiciosGrabar::Intentos of the form: return intentos.Intentos(cmd); the result's outcome is
//   // the save's own (intentos.mHayError), the command takes it into the form
//   // ServiciosGrabar::ColaComun of the form: intentos.ColaComun(cmd);
//
// The restart starts the program without a shell and never hands it the password; a report of the
// credit application is given its filter as values, never as formula text.

#include "platform/servicios.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/formulario/grabar_ventas.h"
#include "sales/grabacion/entradas_grabacion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

class clsTotales;

namespace Ventas {

// The form caption: "Carga de Comprobantes" ("DEVOLUCION A PROVEEDORES" in that mode,
// "DEBITOS A PROVEEDORES" for a supplier's account, which wins), ten blanks, the selected item
// without its four-character code in capitals, " ** ", the point of sale, "-", the number, "-",
// the letter and " **".
QString CaptionComando(const QString &textoTC, bool mDevolucionProveedores, bool mCuentaProveedor,
                       const QString &Sucursal, const QString &Numero, const QString &Letra);

// What decides whether the save closes the order note the document applies.
struct EntradaFinalizaNP {
    QString lblTC;                         // type of the applied document
    QString claveAplicado;                 // its point of sale, number and letter
    bool mModificacionPedidos = false;     // order notes are being modified
    bool mNPConPendientes = false;         // some line's quantity differs from what is left to apply
    bool mDivisionPorPresentacion = false; // the order split saves by program: no question
    bool mFacturaNPPreparadas = false;     // setting "FacturaNPPreparadas" = SI
    LectorAjuste cfg;                      // unset: ModGlobal::Cfg
    OperadorGrabacion *operador = nullptr; // who is asked; null: operadorSinFormulario()
};
// The decision, or nullopt when it is left as it stands (not an order note with pending lines, or a
// modification of order notes). The order note's CERRADA is read with its type and key bound; an
// open one asks the operator (never during the order split).
std::optional<bool> DecideFinalizaNP(const EntradaFinalizaNP &e);

// The notice of a stored document: its type as the type list names it (without its code), letter,
// point of sale and number ("Comprobante grabado: Factura B 0001-00000001").
QString AvisoComprobanteGrabado(const QString &textoTC, const QString &Sucursal, const QString &Numero,
                                const QString &Letra);

// The line that restarts the program: the form's connection command line without its "@Password"
// key (keys are separated by ";").
QString LineaReinicio(const QString &gLineaDeComando);

// The form's flags and values the steps read and write; the pointers are the form's own members.
struct EstadoIntentos {
    bool *pAceptar = nullptr; // outcome for the form that opened this one
    bool *pCancelar = nullptr;
    bool *mGrabandoCpteGenerado = nullptr; // the companion document is being saved
    bool *mProcesando = nullptr;           // the command bar's busy flag
    bool mLanzadoConCpte = false;          // opened on one stored document
    bool gAutorizacionNP = false;          // opened to authorise a locked order note
    bool mDevolucionProveedores = false;   // launch mode "DevolucionProveedores"
    bool mDivisionPorPresentacion = false; // the order split builds and saves documents
    bool mPreciosFinales = false;          // setting "PreciosFinales" = SI
    double mAlicuotaIVA = 0;               // the company's VAT rate
    bool mModoFacturaElectronica = false;  // the electronic-invoice launch mode
    bool gModoAutomatico = false;          // the automatic document mode
    bool mNCBonos = false;                 // the series of credit notes for received vouchers runs
    // The type the command saves, as the save's inputs were built when it started (its base code and
    // the type list's caption); each save block's document gives the one it saved.
    QString tipoBase, textoTipo;
    bool gDebitosPorLote = false;      // the supplier-debit batch
    QString mCuentasDebitosPendientes; // its accounts still to work
    // The form's credit application and its instalments, read by the follow-up: the totals dialog
    // of this very save registers them (with the card surcharge). Unset: none.
    const bool *mEsSolicitudCredito = nullptr;
    const int *mCuotasSolicitudCredito = nullptr;
    std::int32_t LimiteMemFac = 0;   // saved documents before the program restarts; 0 never
    QString gLineaDeComando;         // the connection command line the form started with
    QString NPP_Cliente, NPP_IDCpte; // the order note with lines still pending after a split
};

// One call of the print road (ModGlobal.GeneraAuxiliarComprobante and ModGlobal.ImprimirComprobante)
// as the follow-up makes it; the options the print layer takes as fixed are not carried.
struct ImpresionElectronica {
    QString TC;          // the base type
    QString SucNroLetra; // 13 characters
    QString Sucursal, Numero, Letra;
    int LineasSeparacion = 3;
    QStringList Formulas; // the extra formula texts (one empty text)
    int Destino = -1;     // the type's default destination
};

// The credit-application report as one call of the report object: the report, its destination
// (the screen), and its filter as two values (the document's type and identifier).
struct InformeSolicitudCredito {
    QString Informe = QStringLiteral("Solicitud_credito");
    QString Destino = QStringLiteral("Pantalla");
    QString TC, IdComprobante;
};

// What the form does once the command has returned, as the attempts left it.
struct TrasComando {
    bool ocultar = false;       // the form closes by itself (the automatic mode): it is hidden
    bool habilitaBarra = false; // the command bar enabled again (after hiding, when both)
    // The program started again (without a shell; the form uses the suite's launcher with the
    // connection environment): its path, empty for no restart, and its arguments.
    QString programa;
    QStringList argumentos;
};

// Which document a save block asks the form for: the one the operator saved (the first block of the
// key), the companion document the form took, or the document under the number a renumbering gave.
enum class PedidoDocumento { Grabar, Acompanante, Renumerado };

// What the save attempts ask of the form that runs them, by its steps: the document of each save
// block and what the form keeps of its result, the save block's screen, the companion document, what
// follows a successful save and the common tail. The sales form is the one implementation
// (IntentosFormulario, sales/formulario/frmmvvadoza_guardado.cpp); tests implement it with scripted
// answers (tests/sales/intentos_prueba.h).
//
//   class MiFormulario : public Ventas::ServiciosIntentos {
//       std::shared_ptr<Ventas::EntradasGrabacion> Documento(Ventas::PedidoDocumento,
//                                                            const QString &recepcion) override
//       { return entradas(recepcion); }
//       ...
//   };
//   MiFormulario formulario;
//   Ventas::IntentosGrabar intentos(estado, formulario);
class ServiciosIntentos {
public:
    virtual ~ServiciosIntentos() = default;

    // A setting of the program ("LineasSeparacionCapitulos", ...): ModGlobal::Cfg or the form's reader.
    virtual QString Ajuste(const QString &clave) = 0;

    // ---- The save block
    // The inputs of one save transaction: the sales document built once from the form as it stands
    // when the block starts (after what changed it: the companion's type and lines, the new number),
    // with the save's settings and routines; estadoRecepcion, a reception's status code, joins the
    // transaction under the number the document is stored with. Null: nothing to save ("Opcion no
    // Implementada!").
    virtual std::shared_ptr<EntradasGrabacion> Documento(PedidoDocumento pedido,
                                                         const QString &estadoRecepcion) = 0;
    // The form's check of its boxes and cells as typed, at every save block before its inputs are
    // asked for (Ventas::ValorDeCampoInvalido): the message of the first value the field validation
    // would refuse, told to the operator, and the block stops with mHayError; "" lets it go on.
    virtual QString ValorDeCampoInvalido() = 0;
    // The transaction run on the inputs and its result: Ventas::GrabaVenta (tests script it).
    virtual ResultadoGrabacion Transaccion(GrabacionVentas &g) = 0;
    // What the form takes of a transaction that ran, its result and nothing else (the number taken
    // shown, the lines without quantity blanked, the authorised currency, the picked document's
    // complement, the pending supplier note used up); false when it could not show the number taken,
    // which fails the save's outcome.
    virtual bool TrasTransaccion(const ResultadoGrabacion &r) = 0;
    // FrmMvVadoza.DatosDevolucionProveedores: the pending supplier-return note.
    virtual void DatosDevolucionProveedores() = 0;
    // The code of the status chosen in CmbEstado (v_ta_status.codigoestado); "" for none.
    virtual QString EstadoRecepcion() = 0;
    // The forced prices and discounts checked; false stops the save.
    virtual bool DatosValidos2() = 0;

    // ---- The save block's screen
    // Locked (false) and unlocked (true) again; its two labels (the message one with a white back
    // colour, or light grey).
    virtual void Pantalla(bool Habilitar) = 0;
    virtual void LblDetalle(const QString &texto) = 0;
    virtual void LblMsj(const QString &texto, bool blanco) = 0;
    virtual void CierraBusquedaCodigo() = 0;
    // The card surcharge rows out of the other-concepts grid after a failed save
    // (clsTotales.EliminaRecargoTjt on the form's engine).
    virtual void EliminaRecargoTjt() = 0;

    // ---- The companion document (DocumentoCompanero)
    // Selects the item with that text (the type click follows) and leaves the whole-document
    // validation: the companion's customer is validated again as typed (CampoValida, whose verdict
    // is the save's outcome until it saves).
    virtual void CambiaTipo(const QString &item) = 0;
    virtual bool CampoValida(const QString &dataField) = 0; // false: refused (it told the operator)
    // The form takes the companion's header (applied key, observations, applied type); for the
    // invoice of a delivery note (applied type "RM") its grids are made again with the saved widths,
    // the note's lines loaded as stored, the quantity of each row with a code entered again in row
    // order and the document totalled without the dialog; a carrier found (`lugarEntrega` not
    // empty) becomes the customer's delivery place. False at the first quantity refused (the
    // companion stops).
    virtual bool TomaCompanero(const DocumentoVenta &companero, const QString &lugarEntrega) = 0;
    virtual int LeeImprimir() = 0; // the print toggle (button 1 of TbarImp): 1 pressed
    virtual void FijaImprimir(int valor) = 0;

    // ---- What follows a save
    virtual void VerificaNPBloqueada() = 0; // the order-lock notice of a saved order note
    // The credit application's count on the document and its vouchers, after the sale's commit.
    virtual void GeneraSolicitudCredito(int Cuotas, const QString &IdComprobante, const QString &TC) = 0;
    // The print road the program gave what follows the commit.
    virtual void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                                           const QString &Letra, int LineasSeparacion) = 0;
    virtual void ImprimeInforme(const InformeSolicitudCredito &informe) = 0;
    virtual void ImprimirComprobante(const ImpresionElectronica &impresion) = 0;
    virtual void VerificaMail() = 0;
    virtual void Inicializa() = 0;
    virtual void Form_Unload() = 0;
    // The point-of-sale follow-up of the blank document: in the point-of-sale work mode with a
    // customer on it, its default document looked up, the application detail, the focus on CUENTA,
    // the customer and its address validated again and the focus on the quick-entry box. The verdict
    // of the last validation (the save's outcome from then on), or nullopt when it did not run.
    virtual std::optional<bool> PuntoDeVenta() = 0;
    // The form's totals engine released (the form's reference, fo.totales, emptied or renewed).
    virtual void LiberaTotales(FormularioGrabar &fo) = 0;

    // ---- The common tail
    virtual void DescargarFormTotales() = 0;
    virtual void CargarBonosNC() = 0;
    virtual void TbrCargaCpte_ButtonClick(int boton) = 0;
};

// The save attempts and what follows them, for one run of the command. The restart counter lives
// in the form's EstadoGrabar (mDocumentosGrabados).
class IntentosGrabar {
public:
    IntentosGrabar(EstadoIntentos &estado, ServiciosIntentos &servicios) : e(estado), s(servicios) {}

    // Steps 15 to 24 (ServiciosGrabar::Intentos); the outcome is mHayError's.
    ResultadoIntentos Intentos(ComandoGrabar &cmd);
    // Step 25 beyond the command's own resets (ServiciosGrabar::ColaComun).
    void ColaComun(ComandoGrabar &cmd);

    // The save block: the screen locked, the save transaction on the document the operator hands
    // down, between the two conversions of final prices, the screen unlocked whatever happened. True
    // when the number must be taken again.
    bool BloqueGrabacion(ComandoGrabar &cmd);

    int mIntentos = 0; // renumberings of this run
    // The save's outcome: nothing saved, or the last save block failed (the companion's customer
    // refused counts as the form's validation leaves it).
    bool mHayError = false;
    QString mAvisoNumero;     // the number a renumbering took, for the notice
    QString mEstadoRecepcion; // a reception's status code for the save
    QString lblTCInicial;     // lblTC as the command found it (the type the lines came from)
    TrasComando mDespues;     // what the form does once the command returns

private:
    // The companion document up to its save; true when it went to the save block.
    bool cpteAsociado(ComandoGrabar &cmd, const DocumentoVenta &companero, bool &renumerar);
    void renumera(ComandoGrabar &cmd);
    void liberaTotales(FormularioGrabar &fo);
    SalidaPaso seguimiento(ComandoGrabar &cmd);
    ResultadoIntentos resultado(SalidaPaso salida) const { return {salida, mHayError, false}; }
    QString cfg(const QString &clave) const;

    EstadoIntentos &e;
    ServiciosIntentos &s;
    bool m_acompanante = false;                    // the block saves the companion document
    bool m_renumerado = false;                     // the block saves under the number a renumbering took
    std::optional<NumeroVenta> m_numeroRenumerado; // that number (DocumentoRenumerado's)
    // The document the last save block built, with the number it was stored under (the follow-up
    // names, prints and applies it); its type is the run's until a block built one.
    std::optional<DocumentoVenta> m_guardado;
    QString tipo() const;      // its base code, trimmed
    QString textoTipo() const; // its type list's caption
    QString clave() const;     // its point of sale, number and letter, trimmed
};

} // namespace Ventas
