#pragma once
// The rules of the second half of the sales form's load that need no window: the options it keeps,
// the caption it puts before the first type is selected, the currency and lot choices, the launch
// values that leave a single document type, the point-of-sale server's text and mark, and when the
// electronic numbering check runs. The form (sales_ui) runs them as steps of its load.
//
//   Ventas::BanderasLanzamiento b;
//   b.mRemitosReparto = true;
//   Ventas::CaptionCarga(true, b);              // "Carga de Comprobantes - REMITOS PARA REPARTO"
//   Ventas::ItemTipoUnico(QStringLiteral("rec")); // "Recepción de Equipo" + 30 blanks + "REC"

#include "platform/servicios.h"
#include "platform/trampa.h"
#include "sales/comun/arranque_ventas.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <QString>

class DB_Dll;
class QWidget;

namespace Ventas {

// The trap the whole load runs under, label "Form_Load": errors 481 (invalid picture) and 53 (file
// not found) skip their step without a word; any other goes to the general handler (Retry runs the
// step again, Ignore skips it, Abort ends the load with what is done).
ModGlobal::TrampaErrores TrampaFormLoad();

// Routines of other subsystems the second half of the load calls, as the form reaches them. Unset
// ones take the program's (or do nothing where the program has none).
struct ServiciosCarga {
    // ModGlobal.RecuperaConfigForm on the form (control name, empty for all).
    std::function<void(QWidget *form, const QString &control)> RecuperaConfigForm;
    // ModGlobal.CargaComboMonedas on CmbMoneda, and the combo's selection.
    std::function<void()> CargaComboMonedas;
    std::function<void(int ListIndex)> CmbMonedaListIndex;
    // ModGlobal.EsAgenteRetPerc, and the picture box PctPercepciones shown or hidden.
    std::function<bool()> EsAgenteRetPerc;
    std::function<void(bool visible)> PctPercepcionesVisible;
    // The type combo's KeyDown handler.
    std::function<void(std::int16_t &KeyCode, std::int16_t Shift)> CmbTC_KeyDown;
    std::function<void()> CargarBonosRecepcionados;
    // The fifth button of TbrCargaCpte (pick-up of pending credit notes in supplier-debit mode).
    std::function<void()> RecogeNCPendiente;
    // The save command (the command bar's "GRABAR").
    std::function<void()> Grabar;
    std::function<bool()> UsaServidorTPV;
    std::function<void()> VerificaTPVenta;
    std::function<bool(QString &sucursal)> CargarDescUnegocio;
    std::function<void(QString &tipo)> VerificaNumeracionAFIP;
    // The codes the tax agency granted to sales whose document was not stored, told to the operator
    // (once per program start).
    std::function<void()> AvisaAutorizacionesPendientes;
};
KD_SERVICIOS(ServiciosCarga, PctPercepcionesVisible, CargarDescUnegocio, VerificaNumeracionAFIP,
             AvisaAutorizacionesPendientes)

// The options of the load the form keeps for its commands (each read at its own step).
struct OpcionesCarga {
    bool mPreciosFinales = false;
    bool mPreciosFinalesNeto = false;
    bool mMarkUpBase = false;
    std::int16_t mLimiteMemFac = 0;
    bool mFacRMConsDefault = false;
    bool mFacRMConsOpcional = false;
    bool mFacPRConsOpcional = false;
    bool mConfirmaPrecio = false;
    QString mCodPidePrecio = QStringLiteral("A");
    bool mDevolucionEnComodato = false;
};

// The caption of the mode the form runs in; each later row that applies replaces the one before.
QString CaptionCarga(bool PEsModificacionCpte, const BanderasLanzamiento &b);

// The position (0-based) the currency combo takes: with multi-currency on, the leading number of
// "MonedaVadoza" minus 1 when that number is 1 or more. nullopt leaves the combo as it was filled;
// without multi-currency the setting is not read.
std::optional<int> IndiceMonedaCarga(const LectorAjuste &cfg, bool gUsaMultilesMonedas);

// The lot check box after the "UsaNroLote" and "PideSerie" steps.
struct EstadoChkLote {
    bool visible = true;
    bool restaurar = true; // its saved state is restored ("UsaNroLote" is not "NO")
    bool tildar = false;   // "PideSerie" = SI: shown and ticked, whatever "UsaNroLote" says
};
EstadoChkLote ChkLoteCarga(const LectorAjuste &cfg);

// "CodPidePrecio" trimmed; "A" when empty.
QString CodPidePrecio(const QString &ajuste);
// The leading number of a setting as a 16-bit integer (rounded half to even, 0 when none).
std::int16_t EnteroAjuste(const QString &ajuste);

// The one type-combo entry a launch value leaves ("NCFP", "FP", "FC", "NC", "ND", "REC", "PR",
// compared whole without regard to case); nullopt for any other value.
std::optional<QString> ItemTipoUnico(const QString &parametro);

// LblMsj after the point-of-sale set-up: empty without a point-of-sale server; "Servidor: <server>
// Db: <database>" when connected; otherwise "NO CONECTADO Srv: " with "TPV_SERVER" as stored and
// " db: " with "TPV_DBNAME" trimmed.
QString TextoServidorTPV(bool usaServidorTPV, const DB_Dll &servidor, const LectorAjuste &cfg);
// Marks the rows of V_TA_TPV of the connected server (SERVER equal to its gServidor) CONECTADO = 1,
// on that server's own connection. The server's name enters the statement only as a quoted value.
void MarcaServidorTPVConectado(DB_Dll &servidor);

// The electronic numbering check runs at the load: "USAFCELECTRONICA" = SI, none of the
// single-purpose modes and a selected type of base code FC, NC or ND.
bool VerificaNumeracionAlCargar(const LectorAjuste &cfg, const BanderasLanzamiento &b, const QString &fntc);

} // namespace Ventas
