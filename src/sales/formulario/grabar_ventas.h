#pragma once
// The save command of the sales form (the command bar's "GRABAR") without its widgets: its road in
// execution order, one method per step, with the steps before the totals (grid widths, MiPyME
// transmission system, recommended-by field of an order note, delivery data, key texts, cash-sale
// flag, currency notice, whole-document validation), the totals engine with its dialog, the payment
// checks and the fiscal maximum. The numbering and save attempts, the companion document, the save
// block and what follows it are reached through ServiciosGrabar::Intentos (IntentosGrabar). The
// command is the form's own and reads its header as typed; the save it ends in takes only the document
// the form builds and the operator (Ventas::GrabaVenta, sales/escritura/grabacion_cpte.h).
//
//   Ventas::EstadoGrabar g;                               // kept by the form
//   Ventas::FormularioGrabar fo{estado, doc, g, totales};  // built for each run
//   fo.mLugarEntrega = &ramaCuenta->estado.mLugarEntrega;
//   fo.operador = &operador;                                // who answers its questions
//   Ventas::ComandoGrabar cmd(fo, servicios, dias);        // dias: the sale condition's days
//   cmd.Grabar();   // every way out leaves the bar to the command bar's own exit
//
// Operator texts (recommended-by, delivery place, driver) are kept as typed; the account and the
// customer reach the database only as bound values.

#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/arranque/documento_blanco.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/grabacion/dialogos_grabacion.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>

class clsTotales;

namespace Ventas {

struct LlamadaTotalizar;
class OperadorGrabacion;

// The save command's own members, kept by the form while it is open.
struct EstadoGrabar {
    QString pSistemaDeTransmisionMiPymeFCE; // read by the electronic invoice request
    bool mRecordarCliente = false;          // the next blank document keeps the customer
    // A cash invoice by the totals set-up (no days, no payments yet, a ticket, invoice or proforma);
    // it stays for the rest of the document (FNTC's mEsFacturaContado covers the type "FC-C").
    bool mFacturaContado = false;
    QString mZonaEntrega;                          // delivery zone (trimmed)
    QString mChofer;                               // driver code
    QString mFechaEntrega;                         // delivery date of the delivery data ("dd/mm/yyyy")
    std::shared_ptr<FrmDatosReparto> datosReparto; // the loaded delivery data dialog, if any
    // Documents saved since the form loaded (the restart after "LimiteMemFac" of them); never reset.
    std::int32_t mDocumentosGrabados = 0;
    bool mFinalizaNP = false; // the save closes the applied order note (decided once per command)

    // A new blank document: the delivery zone and driver and the cash-invoice mark are its own.
    void NuevoDocumento()
    {
        mFacturaContado = false;
        mZonaEntrega.clear();
        mChofer.clear();
        mFechaEntrega.clear();
        mFinalizaNP = false;
    }
};

// The form's members the command reads and writes beyond EstadoVentas (mHayError, mValidacionFinal
// as mRevalidandoLineas, the header fields, the type list, the launch flags, the currency list).
struct FormularioGrabar {
    FormularioGrabar(EstadoVentas &estado, VariablesDocumento &variables, EstadoGrabar &grabar,
                     std::shared_ptr<clsTotales> &motor)
        : f(estado), doc(variables), g(grabar), totales(motor)
    {
    }
    EstadoVentas &f;
    VariablesDocumento &doc; // mCodigosAutorizacion (mMotivoAutorizacion), mMoneda, mCotizacion,
                             // mPorcDescuento, mEsCuentaProveedor, mAlicIvaCpteOrigen, mRepartoPorRemito
    EstadoGrabar &g;
    std::shared_ptr<clsTotales> &totales; // made when the form holds none
    QString *mLugarEntrega = nullptr;     // the customer's delivery place (200 characters)
    QString mCuentaPrincipal;
    bool ChkRepartoVisible = false;
    int ChkReparto = 0;
    bool mUsaProformaSinRegistracion = false;
    bool gAutorizacionNP = false, pCerrar = false;
    QString mCondIvaEmpresa;
    QString mImporteAnticipo; // amount without VAT of an applied advance invoice, as text
    // Who answers the road's questions (operador_grabacion.h); null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;
};

// Where the road goes after a step.
enum class SalidaPaso {
    Sigue, // the next step
    Cola,  // the common tail (step 25)
    Deja   // the command ends now (the command bar's exit re-enables it)
};

class ComandoGrabar;

// What the save attempts (steps 15 to 24) give back to the command: where the road goes, the save's
// outcome when they reached one (none: they left at the fiscal maximum, whose step set it) and
// whether the whole-document validation ends with them (forced prices refused). The command takes
// them into the form's state once.
struct ResultadoIntentos {
    SalidaPaso salida = SalidaPaso::Cola;
    std::optional<bool> hayError;
    bool terminaValidacion = false;
};

// What the save command asks of the form that runs it, by its steps. The sales form is the one
// implementation (GrabarFormulario, sales/formulario/frmmvvadoza_grabar.cpp); tests implement it
// with scripted answers (tests/sales/grabar_prueba.h). The two with a body are the program's own
// routines, which a test may replace.
//
//   class MiFormulario : public Ventas::ServiciosGrabar {
//       bool DatosValidos() override { return validacion.DatosValidos(); }
//       ...
//   };
//   MiFormulario formulario;
//   Ventas::ComandoGrabar(fo, formulario, 30).Grabar();
class ServiciosGrabar {
public:
    virtual ~ServiciosGrabar() = default;

    // A setting of the program: ModGlobal::Cfg or the form's reader.
    virtual QString Ajuste(const QString &clave) = 0;
    virtual void GuardaAnchosGrilla() = 0; // the grids' column widths kept
    virtual bool HayArticulos() = 0;       // the document has an article line
    virtual void CargaMonedaCotizacion() = 0;
    // The whole-document validation; false ends the command at the common tail.
    virtual bool DatosValidos() = 0;
    virtual bool EsModoTrabajoTPV() = 0;
    // The consignment commission of an invoice on behalf of a third party.
    virtual void CalculaComisionConsignacion() = 0;
    // The card surcharge line out of a document the save refused, and the footer's total without it.
    virtual void EliminaRecargo() = 0;
    // ModGlobal::CotizacionDelComprobante: the rate of the currency on the date, the applied
    // document's for a note (`aplicado`); sinFila, when given, tells that no rate row was found.
    virtual Moneda ObtieneCotizacion(QString &moneda, QString &fecha, const QString &aplicado, bool *sinFila);
    // ModGlobal::GrabaDfg of a "DATOS" key, trimmed.
    virtual void GrabaDfg(const QString &clave, const QString &valor);
    // Steps 10 and 11: the order-note finalisation decision and the form caption.
    virtual void DecideFinalizaNP(ComandoGrabar &cmd) = 0;
    virtual void CaptionFormulario() = 0;
    // Steps 15 to 24: the supplier-return note, the save attempts with their numbering (each
    // attempt begins with the duplicate-number guard and the reception state, then calls
    // cmd.MaximoFiscal()), the save block, the companion document and what follows a save
    // (IntentosGrabar, intentos_grabar.h). None when the form has no attempts to run: the fiscal
    // maximum, then "Opcion no Implementada!" and mHayError (nothing is saved).
    virtual std::optional<ResultadoIntentos> Intentos(ComandoGrabar &cmd) = 0;
    // Step 25 beyond what the command itself resets (the totals dialog released, closing or going
    // on by mode).
    virtual void ColaComun(ComandoGrabar &cmd) = 0;
};

class ComandoGrabar {
public:
    ComandoGrabar(FormularioGrabar &fo, ServiciosGrabar &s, std::int16_t diasCondicion);

    // The values of this run.
    std::int16_t mDiasCondicion = 0; // days of the sale condition (0: cash)
    bool mVentaContado = false;      // cash sale: the totals dialog takes payments
    QString mClaveCpte;              // SUCURSAL & NUMERO & LETRA, trimmed
    QString mClaveAplicado;          // AP_SUCURSAL & AP_NUMERO & AP_LETRA, trimmed

    // The whole road, steps 1 to 25.
    void Grabar();

    // The steps, in their order.
    void GuardaAnchosYLugar();             // 1
    SalidaPaso SistemaTransmisionMiPyme(); // 2
    SalidaPaso RecomendadoPor();           // 3
    SalidaPaso DatosEntrega();             // 4
    void ClavesComprobante();              // 5
    void VentaContadoPrimerasReglas();     // 6
    SalidaPaso AvisoMoneda();              // 7
    void VentaContadoUltimasReglas();      // 8
    SalidaPaso ValidaDocumento();          // 9
    void FinalizacionNP();                 // 10
    void CaptionFormulario();              // 11
    SalidaPaso AutorizacionNP();           // 12
    SalidaPaso TotalesYDialogo();          // 13
    SalidaPaso ControlPagos();             // 14
    SalidaPaso IntentosDeGrabacion();      // 15 to 24
    void ColaComun();                      // 25
    // Step 18, at the start of every save attempt: over the fiscal maximum of a ticket or credit
    // note the operator is told (both amounts in the program's format), the card surcharge line
    // removed, the totals engine released and Deja returned.
    SalidaPaso MaximoFiscal();

    // The base type code (FNTC).
    QString TipoBase() const;
    // The command's outcome so far: its own checks' and the save attempts' (the form's mHayError).
    bool HayError() const;
    // The form's members this run reads and writes.
    FormularioGrabar &Formulario() { return fo; }
    OperadorGrabacion &Operador(); // the one handed down, or operadorSinFormulario()
    clsTotales &Totales();         // the form's engine, made when it holds none
    // The text of a header box (empty when the form has none), and a box's text set (none: nothing).
    QString campo(const char *dataField) const;
    void fijaCampo(const char *dataField, const QString &texto);

private:
    QString cfg(const QString &clave) const;
    bool monedaExtranjera() const;
    void eliminaRecargo();

    FormularioGrabar &fo;
    ServiciosGrabar &s;
    // The form's launch flags as the command found them (none of its steps changes them, but for
    // mSoloRemitos, which is read from the form).
    const BanderasLanzamiento m_lanzamiento;
    // What else the steps read of the form that none of them changes: the currency list, the
    // delivery-place setting and whether the type is a cash invoice (FNTC's mark, a function of the
    // type chosen). The exempt boxes (the final validation may set them again from the customer), the
    // currency chosen and its rate's tip (the currency's click in step 7) and mSoloRemitos (step 8)
    // are read from the form.
    const QStringList m_monedas;
    const bool m_pideLugarEntrega;
    const bool m_esFacturaContado;
};

// The amount reader of the payment checks: the amount the support library reads from the text.
Moneda LeeImporte(const QString &texto);
inline Moneda LeeImporte(Moneda importe)
{
    return LeeImporte(importe.texto());
}

} // namespace Ventas
