#pragma once
// The save command of the sales form (the command bar's "GRABAR") without its widgets: its road in
// execution order, one method per step, with the steps before the totals (grid widths, MiPyME
// transmission system, recommended-by field of an order note, delivery data, key texts, cash-sale
// flag, currency notice, whole-document validation), the totals engine with its dialog, the payment
// checks and the fiscal maximum. The numbering and save attempts, the companion document, the save
// block and what follows it are reached through ServiciosGrabar::Intentos (IntentosGrabar).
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

// FrmSistemaDeTransmisionFacturaDeCredito, the choice of the transmission system of a MiPyME
// credit document: two items, each followed by 100 blanks and its code. A fresh instance has the
// item of the code given selected (its last four characters, trimmed, equal to the code trimmed,
// any case; none when no item has it), or the first one when no code is given. Aceptar takes the
// last four characters of the chosen item (" SCA" or " ADC"); Cancelar leaves the choice as it was.
class FrmSistemaDeTransmisionFacturaDeCredito {
public:
    static QString Titulo() { return QStringLiteral("Tipo de transmision Factura de Credito MiPyme"); }
    explicit FrmSistemaDeTransmisionFacturaDeCredito(const QString &Preseleccion = QString());
    QStringList List;
    int ListIndex = 0;
    QString pSistemaDeTransmisionMiPymeFCE;
    bool pAcepto = false;
    void Aceptar();
    void Cancelar();
};

// FrmDatosReparto, the delivery data dialog "Datos de Entrega": its five text boxes, the driver's
// name beside his code, the field check, the lookups and whether the operator accepted. The instance
// the menu "Datos de Entrega y Zona" leaves loaded is the one the save finds; the save releases it.
// Accept and cancel only hide the window: the texts stay for the caller.
//
//   FrmDatosReparto d;
//   d.TxtFields[FrmDatosReparto::Chofer] = "  7";
//   d.Carga();                                      // texts trimmed; LblChofer "..."
//   d.TeclaEnCampo(FrmDatosReparto::Chofer, 13);    // looked up: LblChofer "PEREZ JUAN"
//   d.CmdAceptar_Click();                           // true: Aceptar, the window may hide
struct FrmDatosReparto {
    static constexpr int FechaEntrega = 0, Lugar1 = 1, Lugar2 = 2, Chofer = 3, Zona = 4;
    static constexpr std::array<int, 5> MaxLength{10, 100, 100, 4, 0};
    static constexpr std::array<const char *, 5> DataField{"FechaEntrega", "Lugar1", "Lugar2", "Chofer",
                                                           "ZONA"};
    static constexpr std::array<const char *, 5> Tag{"FECHA", "", "", "MA_CHOFERES", "ZONA"};
    std::array<QString, 5> TxtFields;
    bool Aceptar = false;
    bool lHayError = false;                    // the last field check refused its value
    QString LblChofer = QStringLiteral("..."); // the driver's surname and names beside his code
    int Actual = Chofer;                       // the current control (the box last entered)

    // The lookups of Consultar and the setting of accept; unset ones take the program's: the date
    // prompt, the zones of the accounts' additional data, the table lookup of the tag, ModGlobal::Cfg.
    struct Consultas {
        std::function<QString()> PideFecha;
        std::function<QString()> Zona;
        std::function<QString(const QString &tabla)> Tabla;
        LectorAjuste cfg;
    } consultas;

    // The load: boxes 0 to 3 trimmed (the zone is not).
    void Carga();
    // The field check of a box by its DataField: a driver in MA_CHOFERES (his name into LblChofer,
    // "..." for none), a delivery date that is a date or empty; a refusal is told and sets lHayError.
    void CampoValida(int indice);
    // A key in a box: the box becomes the current control; a key that leaves a field (Enter, Up,
    // Down) runs the field check. True when the focus may move on.
    bool TeclaEnCampo(int indice, int KeyCode);
    // The lookup of the current control by its tag; true when it wrote a value into the box (the
    // caller then simulates Enter on it). A cancelled lookup leaves the box as it was.
    bool Consultar();
    // Accept: the date, the driver the setting CHOFER_OBLIGATORIO_REPARTO demands and a driver typed
    // without leaving his box are checked; true when accepted (Aceptar set).
    bool CmdAceptar_Click();
    void CmdCancelar_Click() { Aceptar = false; }
};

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

// Routines of the form and of other subsystems. Unset ones do what is written beside them.
struct ServiciosGrabar {
    LectorAjuste cfg;                            // unset: ModGlobal::Cfg
    std::function<void()> GuardaAnchosGrilla;    // unset: nothing
    std::function<bool()> HayArticulos;          // unset: no article line
    std::function<void()> CargaMonedaCotizacion; // unset: nothing
    std::function<bool()> DatosValidos;          // unset: the document is valid
    std::function<bool()> EsModoTrabajoTPV;      // unset: false
    std::function<void()> CalculaComisionConsignacion;
    std::function<void()> EliminaRecargo;
    // ModGlobal::ObtieneCotizacion; unset: that one.
    std::function<Moneda(QString &moneda, QString &fecha)> ObtieneCotizacion;
    // ModGlobal::GrabaDfg of a "DATOS" key, trimmed; unset: that one.
    std::function<void(const QString &clave, const QString &valor)> GrabaDfg;
    // Steps 10 and 11: the order-note finalisation decision and the form caption; unset: nothing.
    std::function<void(ComandoGrabar &cmd)> DecideFinalizaNP;
    std::function<void()> CaptionFormulario;
    // Steps 15 to 24: the supplier-return note, the save attempts with their numbering (each
    // attempt begins with the duplicate-number guard and the reception state, then calls
    // cmd.MaximoFiscal()), the save block, the companion document and what follows a save
    // (IntentosGrabar, intentos_grabar.h). Unset: the fiscal maximum, then "Opcion no
    // Implementada!" and mHayError (nothing is saved).
    std::function<ResultadoIntentos(ComandoGrabar &cmd)> Intentos;
    // Step 25 beyond what the command itself resets (the totals dialog released, closing or going
    // on by mode); unset: nothing.
    std::function<void(ComandoGrabar &cmd)> ColaComun;
};
KD_SERVICIOS(ServiciosGrabar, GuardaAnchosGrilla, HayArticulos, CargaMonedaCotizacion, DatosValidos,
             EsModoTrabajoTPV, CalculaComisionConsignacion, EliminaRecargo, DecideFinalizaNP,
             CaptionFormulario, Intentos, ColaComun)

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
    void AvisoMoneda();                    // 7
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
    // note the operator is told, the totals engine released and Deja returned.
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
