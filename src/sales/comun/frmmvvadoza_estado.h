#pragma once
// The state of the sales form FrmMvVadoza without its widgets: the header fields (txtfields), the
// document-type combo (CmbTC), the launch flags, the settings the load keeps and the mode flags of
// the selected type. Subsystems 10 to 12 share it; the form (sales_ui) shows it.
//
//   Ventas::EstadoVentas f;
//   f.CmbTC = {Ventas::ItemTC(QStringLiteral("Remito Contado"), QStringLiteral("RM-C"))};
//   f.ListIndex = 0;
//   f.FNTC(); // "RM"; txtfields[f.IndiceCampo("Sucursal")].Text is "9999"

#include "document/grilla/area_lineas.h"
#include "platform/servicios.h"
#include "sales/comun/controles_encabezado.h"
#include "sales/comun/tipos_comprobante.h"

#include <vector>

namespace Ventas {

// One step of a handler that goes on past its own error (run-time errors and any other exception).
template <class F> void sinError(F &&paso)
{
    try {
        paso();
    } catch (const std::exception &) {
        // As said above: the handler goes on past its step's error.
    }
}

// Program-wide values the sales form sets.
extern bool gEsCpteElectronico;
extern bool gEsCpteMiPyme;
extern QString gFechaOperativa; // "DD/MM/YYYY" on a point of sale, else empty
extern std::int32_t gLenDescripcion;
extern QString gUnegocioDestino;
// Automatic e-mail state: 0 at start; the e-mail form's send command sets 1 when "ENVIO AUTOMATICO"
// is ticked and 0 when it is clear, its exit command 2 (as does the sales form's close in "AUTOCptes").
extern int gEnvioMailAutomatico;

// The applied type a caption of lblTC shows: trimmed; "..." (a blank document's: nothing applied
// yet) reads as empty.
QString TipoDeEtiqueta(const QString &lblTC);

// One header text field: its DataField, its Tag (the lookup table, "" for none), its maximum length
// (0 for none) and its text.
struct CampoEncabezado {
    QString DataField;
    QString Tag;
    int MaxLength = 0;
    QString Text;
    bool Enabled = true;
    QString Ayuda; // the box's hint, when the form's rules give it one
};
// The 35 header fields in their fixed order (index 0 is CUENTA, 7 SUCURSAL).
std::vector<CampoEncabezado> CamposEncabezado();

// Names other pieces give to these members: mErrorCampo is mHayError, mRevalidando is
// mValidacionFinal, mIndiceCampoActivo is mIndiceCampoActual, mControlActual is mCampoActivo.
class EstadoVentas : public BanderasLanzamiento,
                     public LadoCuentas,
                     public AjustesVentas,
                     public ControlesEncabezado {
public:
    // Without a line area the entry flags are the state's own; the form passes its line area, whose
    // flags they then are (one flag, read and written by both).
    explicit EstadoVentas(AreaLineas *lineas = nullptr);
    EstadoVentas(const EstadoVentas &) = delete;
    EstadoVentas &operator=(const EstadoVentas &) = delete;

    std::vector<CampoEncabezado> txtfields;
    QStringList CmbTC; // items: caption, 30 blanks, item code
    int ListIndex = -1;
    // The type of the document this one applies (its key in AP_SUCURSAL, AP_NUMERO, AP_LETRA): "..."
    // on a blank document, "" or a type code; set by the code that applies a document, never by the
    // choice of this document's own type.
    QString lblTC;
    QString Caption; // the form's caption

    // Mode flags of the selected type (recomputed by FNTC).
    bool mEsFacturaContado = false;
    bool mEsFacturaYRemito = false;
    bool mEsFacturaAnticipo = false;
    bool mEsRemitoTransporte = false;
    bool mEsRemitoProformaContado = false;

    // Other values of the load.
    bool pLlamadaInterna = false;
    QString gLineaDeComando;
    bool mValidarCuentaAlActivar = true;
    bool mMuestraAyuda = false;
    bool mDetalleBloqueado = false;
    QString mUnidadNegocioUsuario;
    bool mModificaListaPrecios = false;
    bool mCpteEnLineaComando = false;
    // The document in the form as last recorded (type code; point of sale, number and letter as
    // one text); empty until a document is named, validated or saved. The event log shows them.
    QString mTC, mIdComprobante;
    QString mTablaActiva = QStringLiteral("V_MV_CPTE");
    QString mSucursalActual;
    bool mNoFacturaSinStock = false;
    bool mRemitoYaDescargoStock = false;
    bool mTieneImpresoraFiscal = false;
    bool esElectronica = true; // ClsCmnCptes.esElectronica, cleared by FNTC

    // Entry state shared with the line area: mHayError and mValidacionFinal are the line area's
    // members of those names when the state has one. mCampoActivo here is the header field being
    // edited or looked up (its index; 0 the account); the line area's mCampoActivo is the control.
    // The settings the line area also reads (mEditaGrillaArticulos, mTransporteCombustibles,
    // mDetalleBloqueado) are handed to it by the form after the load.
private:
    bool m_hayError = false;
    bool m_validacionFinal = false;

public:
    bool &mHayError;
    bool &mValidacionFinal;
    int mIndiceCampoActual = -1;
    int mCampoActivo = -1;
    // What the account box showed when the operator entered it, before typing over it: what a
    // cancelled quick customer entry puts back.
    QString mCuentaAlEntrar;

    // The text of the selected item ("" with nothing selected).
    QString TextoTC() const;
    // The base code of the selected item; sets the mode flags, the program's electronic and MiPyME
    // flags, and writes "9999" into the Sucursal field for a cash delivery note or proforma.
    QString FNTC();
    // The header field of a DataField (case ignored); -1 when none.
    int IndiceCampo(const QString &dataField) const;
    // The text of the header field of a DataField (case ignored), for the save's writers: a name no
    // field has raises error 340 under the routine's name, as a missing control of the array does.
    const QString &TextoCampo(const char *dataField, const QString &rutina) const;
    // Selects an item as the combo's click does: type, flags and caption follow it (lblTC stays).
    void SeleccionaTC(int indice);

    // Routines of other subsystems that the form's own routines call; empty ones do nothing.
    struct Seams {
        std::function<void()> DetalleAplicacion;
        std::function<bool(int campo)> CampoValida;
        std::function<void(int campo)> CmdConsultar;
        // Stores this computer's default type (ModGlobal::GrabaDfg in the program).
        std::function<void(const QString &clave, const QString &valor)> GrabaDefecto;
        // The electronic point of sale of the selected type (the save command's SucursalEFC).
        std::function<void()> SucursalEFC;
        // Header entry (false) or line entry (true) (DetalleOn of the header and detail switch).
        std::function<void(bool Activar)> DetalleOn;
    } seams;

    // What the type combo's click leaves for the form's widgets.
    struct ClickTC {
        bool ConsultaEnabled = false; // the CONSULTAR item of the command bar is disabled
        int TbarImp1 = 0;             // "Imprimir Comprobante" pressed (1) or not (0)
        int TbarImp5 = 0;             // "Mensaje" pressed (1) or not (0)
    };
    // One key of this workstation's INI file "HB316lk.INI" (section, key); empty when missing.
    using LectorIni = std::function<QString(const QString &seccion, const QString &clave)>;
    // The combo's click after its selection became `indice`: type, flags and caption follow it; an
    // electronic type takes the electronic point of sale; the applied-document panel; the print and
    // message buttons from the INI (sections gSeccionIni + "ImpresionVadoza" and + "MensajeVadoza",
    // key the base code, 0 when missing); header entry. Each step goes on past its own error.
    ClickTC CmbTC_Click(int indice, const LectorAjuste &cfg, const LectorIni &ini,
                        const QString &gSeccionIni);
    // The item this computer's default type selects (BuscaCpteDefault): the stored default, "eFC"
    // with "USAFCELECTRONICA" when none; the first item for an empty code or one no item has. The
    // caller sets the combo's selection to it, which raises the click.
    int BuscaCpteDefault(const LectorAjuste &cfg, const QString &nombreMaquina) const;

    // The type shortcuts: 0 invoice (Ctrl+A), 1 proforma (Ctrl+C), 2 credit note (Ctrl+N). The
    // invoice and proforma choices become this computer's default.
    void MnuComprobante1_Click(int Index, const LectorAjuste &cfg, const QString &nombreMaquina,
                               bool gUsaFacturaProforma);
};
KD_SERVICIOS(EstadoVentas::Seams, DetalleAplicacion, CampoValida, CmdConsultar, GrabaDefecto, SucursalEFC,
             DetalleOn)

} // namespace Ventas
